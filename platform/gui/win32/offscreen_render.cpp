#include "platform/gui/offscreen_render.h"

#include <cmath>

#include "platform/gui/backend_use.h"
#include "platform/gui/cframe.h"
#include "platform/gui/win32/offscreen.h"

namespace {

int32 sideOf(CCoord length) {
  if (!(length > 0) || !std::isfinite(length)) return 0;
  return static_cast<int32>(std::ceil(length));
}

bool sized(COffscreen& buffer, const CFrame& frame) {
  return buffer.ensureSize(sideOf(frame.getViewSize().getWidth()),
                           sideOf(frame.getViewSize().getHeight()));
}

}  // namespace

CBitmapPixels renderToImage(CFrame& frame) {
  const gui_backend::CBackendUse use;
  COffscreen buffer;
  if (!sized(buffer, frame)) return {};
  buffer.paint(frame, frame.getLocalArea());
  return buffer.pixels();
}

bool renderInvalid(CFrame& frame, CBitmapPixels& image) {
  const gui_backend::CBackendUse use;
  COffscreen buffer;
  if (!sized(buffer, frame) || image.width != buffer.getWidth() ||
      image.height != buffer.getHeight())
    return false;
  const CRect pending = frame.getInvalidRect();
  if (pending.isEmpty()) return false;
  buffer.setPixels(image);
  buffer.paint(frame, pending);
  image = buffer.pixels();
  return true;
}

// GDI+ keeps its fonts within its session, which ends with the kit's last
// frame or bitmap: there is nothing process-wide left to free.
void releaseProcessFontCaches() {}
