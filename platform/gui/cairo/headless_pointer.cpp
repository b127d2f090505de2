/*
 * Turns presses, releases and moves at a point into the frame's mouse calls, packing buttons and
 * modifiers into one set of bits. The held buttons are updated before the event is tested for
 * being heard, so a button that changes outside the frame is still tracked for later moves.
 */
#include "platform/gui/cairo/headless.h"
#include "platform/gui/cframe.h"

namespace {

// Masks the modifiers argument, so that stray button bits in it do not reach the frame.
constexpr int32 kModifierBits = kShift | kControl | kAlt;

int32 bitOf(CHeadlessButton button) {
  switch (button) {
    case CHeadlessButton::kLeft: return kLButton;
    case CHeadlessButton::kMiddle: return kMButton;
    case CHeadlessButton::kRight: return kRButton;
    case CHeadlessButton::kFourth: return kButton4;
    case CHeadlessButton::kFifth: return kButton5;
  }
  return 0;
}

}  // namespace

bool CHeadlessPointer::heard(const CPoint& where) const {
  return frame.hasMouseCapture() || frame.getLocalArea().pointInside(where);
}

CMouseEventResult CHeadlessPointer::press(const CPoint& where, CHeadlessButton button,
                                          int32 modifiers, bool doubleClick) {
  held |= bitOf(button);
  if (!heard(where)) return kMouseEventNotHandled;
  CPoint point = where;
  // Pressing the right button with shift while the left is held passes kLButton | kRButton |
  // kShift.
  const int32 buttons = held | (modifiers & kModifierBits) | (doubleClick ? kDoubleClick : 0);
  return frame.onMouseDown(point, buttons);
}

// The release reports the button that went up, as the kit's Windows frame
// does, so a view can tell which one it was.
CMouseEventResult CHeadlessPointer::release(const CPoint& where, CHeadlessButton button,
                                            int32 modifiers) {
  held &= ~bitOf(button);
  if (!heard(where)) return kMouseEventNotHandled;
  CPoint point = where;
  return frame.onMouseUp(point, bitOf(button) | (modifiers & kModifierBits));
}

CMouseEventResult CHeadlessPointer::move(const CPoint& where, int32 modifiers) {
  if (!heard(where)) return kMouseEventNotHandled;
  CPoint point = where;
  return frame.onMouseMoved(point, held | (modifiers & kModifierBits));
}
