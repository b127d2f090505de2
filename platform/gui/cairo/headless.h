// The headless frame of the cairo backend, for tests and for rendering the
// editor to a file: a frame has no window here, paints when asked (see
// platform/gui/offscreen_render.h), and takes mouse events the way a window
// system would deliver them.
#pragma once

#include "platform/gui/cbitmappixels.h"
#include "platform/gui/cpoint.h"
#include "platform/gui/guitypes.h"

class CFrame;

// Writes an image as an 8-bit RGBA PNG; false when it cannot.
bool writePng(const CBitmapPixels& image, const char* path);

enum class CHeadlessButton { kLeft, kMiddle, kRight, kFourth, kFifth };

// A pointer over one frame. It keeps which buttons are held, as a window
// system does, and hands the frame the kit's button bits. Outside the frame
// only a captured pointer is heard of, as under a pointer grab.
class CHeadlessPointer {
 public:
  explicit CHeadlessPointer(CFrame& target) : frame(target) {}

  // modifiers are kShift, kControl and kAlt bits.
  CMouseEventResult press(const CPoint& where, CHeadlessButton button, int32 modifiers = 0,
                          bool doubleClick = false);
  CMouseEventResult release(const CPoint& where, CHeadlessButton button, int32 modifiers = 0);
  CMouseEventResult move(const CPoint& where, int32 modifiers = 0);

  int32 heldButtons() const { return held; }

 private:
  bool heard(const CPoint& where) const;

  CFrame& frame;
  int32 held = 0;
};
