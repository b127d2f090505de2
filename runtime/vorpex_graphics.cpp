#include "runtime/vorpex_graphics.h"

#include "adapter/plux.h"
#include "runtime/debug_log.h"
#include "runtime/module_paths.h"

namespace {
void freshBitmap(ImageRecord& image) {
  if (image.bitmap != nullptr) Plux_BitmapDelete(image.bitmap);
  image.width = 0.0;
  image.height = 0.0;
  image.bitmap = Plux_BitmapNew();
}

void takeSize(ImageRecord& image) {
  image.width = Plux_BitmapGetWidth(image.bitmap);
  image.height = Plux_BitmapGetHeight(image.bitmap);
}

// The embedded image is chosen by the index alone; the data-file name only
// names the fallback file.
void loadImage(ImageRecord& image, std::int32_t index, const std::string& fileName) {
  freshBitmap(image);
  if (Plux_BitmapLoadResource(image.bitmap, index) != 0) {
    takeSize(image);
    return;
  }
  freshBitmap(image);
  const std::string path = getDataFilePath(fileName);
  if (Plux_BitmapLoadFile(image.bitmap, path.c_str()) != 0) {
    takeSize(image);
    return;
  }
  debugLog("Unable to load: " + path);
}
}  // namespace

ImageRecord& CVorpexGraphics::getImage(std::int32_t index) {
  ImageRecord& image = images[index];
  // A bitmap handle, loaded or not, means the one attempt has been made.
  if (image.bitmap != nullptr) return image;
  const auto name = dataFileNames.find(index);
  if (name == dataFileNames.end()) return image;
  loadImage(image, index, name->second);
  return image;
}

CVorpexGraphics::~CVorpexGraphics() {
  for (auto& [index, image] : images)
    if (image.bitmap != nullptr) Plux_BitmapDelete(image.bitmap);
}
