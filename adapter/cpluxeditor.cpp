#include "adapter/cpluxeditor.h"

#include <algorithm>

#include "adapter/cplux.h"
#include "adapter/cpluxview.h"
#include "platform/boundary/boundary.h"
#include "platform/gui/cframe.h"

namespace {
// The host reads the size as 16-bit values; outside them the frame and the host
// would disagree about the window.
constexpr std::int32_t kLargestSide = 32767;

std::int32_t editorSide(std::int32_t pixels) { return std::clamp(pixels, 0, kLargestSide); }
}  // namespace

CPluxEditor::CPluxEditor(CPlux* plux, std::int32_t width, std::int32_t height)
    : AEffGUIEditor(plux),
      pPlux(plux),
      editorWidth(editorSide(width)),
      editorHeight(editorSide(height)) {
  rect.top = 0;
  rect.left = 0;
  rect.bottom = static_cast<VstInt16>(editorHeight);
  rect.right = static_cast<VstInt16>(editorWidth);
}

CPluxEditor::~CPluxEditor() { CPluxEditor::close(); }

bool CPluxEditor::open(void* parentWindow) {
  if (frame) close();
  AEffGUIEditor::open(parentWindow);
  const CRect size(0, 0, editorWidth, editorHeight);
  // Out of memory half way, the editor goes back to closed rather than keep a
  // frame without its view.
  const bool built = boundary::guarded([&] {
    frame = new CFrame(size, parentWindow, this);
    view = new CPluxView(size, pPlux);
    frame->addView(view);
  });
  if (!built) close();
  return built;
}

void CPluxEditor::close() {
  view = nullptr;
  if (frame) {
    CFrame* closing = frame;
    frame = nullptr;
    closing->forget();
  }
  AEffGUIEditor::close();
}

void CPluxEditor::idle() {
  const auto onIdle = pPlux->callbacks.onIdle;
  // The frame still paints what is pending when the effect's idle fails.
  if (view && frame && onIdle) boundary::guarded([&] { onIdle(pPlux); });
  AEffGUIEditor::idle();
}
