// TEMPORARY no-op Win32 backend, to be replaced by the real one (child window,
// GDI+ drawing and decoding). It keeps the Win32 build linking meanwhile:
// frames have no window, and no image decodes.
#include "platform/gui/backend.h"

namespace gui_backend {
namespace {

class CNoWindow : public CFrameBackend {
 public:
  void invalidate(const CRect& /*rect*/) override {}
  void idle() override {}
};

}  // namespace

void start() {}
void stop() {}

bool decodeImage(const void* /*bytes*/, std::size_t /*size*/, CBitmapPixels& out) {
  out = {};
  return false;
}

bool decodeImageFile(const char* /*path*/, CBitmapPixels& out) {
  out = {};
  return false;
}

std::unique_ptr<CFrameBackend> createFrameBackend(CFrame& /*frame*/, void* /*parentWindow*/) {
  return std::make_unique<CNoWindow>();
}

}  // namespace gui_backend
