// Draws the module's ten embedded pictures into the folder given as argument,
// under the data-file names the effect asks for.
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

#include "resources/draw/pictures.h"
#include "resources/image_set.h"

namespace {

void paintImage(cairo_t* cr, int id) {
  if (id == 0) {
    paintLogo(cr);
  } else if (id == 1) {
    paintMicrophone(cr);
  } else {
    paintButton(cr, id);
  }
}

// RGB24 surfaces come out as 8-bit RGB PNGs without alpha, which is what the
// editor's image loaders on both platforms expect.
bool writeImage(const EmbeddedImage& image, const std::string& folder) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  paintImage(cr, image.id);
  cairo_destroy(cr);
  const std::string path = folder + "/" + std::string(image.fileName);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  bool written = true;
  for (const EmbeddedImage& image : embeddedImages) written = writeImage(image, argv[1]) && written;
  // Lets a sanitizer build of the program end without the font caches of
  // cairo and fontconfig reported as leaks.
  cairo_debug_reset_static_data();
  FcFini();
  return written ? 0 : 1;
}
