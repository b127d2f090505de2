// The cairo backend's platform side: nothing to start, and frames without a
// window. Painting happens when a test or a tool asks (headless.h).
#include "platform/gui/backend.h"

namespace gui_backend {
namespace {

// Invalidation is kept by the portable frame; a headless frame has no window
// to tell, and its expose is renderInvalid().
class CHeadlessWindow : public CFrameBackend {
 public:
  void invalidate(const CRect& /*rect*/) override {}
  void idle() override {}
};

}  // namespace

void start() {}
void stop() {}

// An X11 window of the host would need a drawable of its own that nothing here
// makes; a host that saw an editor would open an area nobody paints.
bool framesInHostWindows() { return false; }

std::unique_ptr<CFrameBackend> createFrameBackend(CFrame& /*frame*/, void* /*parentWindow*/) {
  return std::make_unique<CHeadlessWindow>();
}

}  // namespace gui_backend
