// The libFuzzer entry: the product's own entry point, linked in, so every
// library of the plug-in reports its coverage to the fuzzer. The editor gets
// the kit's windowless frame, painted and clicked as a window system would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "adapter/cplux.h"
#include "platform/gui/aeffguieditor.h"
#include "platform/gui/cairo/headless.h"
#include "platform/gui/cframe.h"
#include "tests/fuzz/fuzz_session.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback host);

namespace {

class HeadlessWindow : public FuzzWindow {
 public:
  void opened(AEffect* effect) override {
    closing();
    // Only a window system's reach into the editor, which this one stands in for.
    auto* plux = static_cast<CPlux*>(static_cast<AudioEffect*>(effect->object));
    auto* editor = dynamic_cast<AEffGUIEditor*>(plux->getEditor());
    frame_ = editor ? editor->getFrame() : nullptr;
    if (!frame_) return;
    image_ = renderToImage(*frame_);
    pointer_ = std::make_unique<CHeadlessPointer>(*frame_);
  }
  void closing() override {
    pointer_.reset();
    frame_ = nullptr;
  }
  void pump() override {
    if (frame_) renderInvalid(*frame_, image_);
  }
  void pointer(FuzzPointer what, int x, int y) override {
    if (!pointer_) return;
    const CPoint where(x, y);
    switch (what) {
      case FuzzPointer::press: pointer_->press(where, CHeadlessButton::kLeft); break;
      case FuzzPointer::release: pointer_->release(where, CHeadlessButton::kLeft); break;
      case FuzzPointer::move: pointer_->move(where); break;
    }
  }

 private:
  CFrame* frame_ = nullptr;
  CBitmapPixels image_;
  std::unique_ptr<CHeadlessPointer> pointer_;
};

}  // namespace

// The fuzzer owns this process, so at its end it may free what cairo and
// fontconfig keep for the whole process, which the leak check would count.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::atexit(releaseProcessFontCaches);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeadlessWindow window;
  runFuzzSession(VSTPluginMain, data, size, window);
  return 0;
}
