// What the tests play the host with: a top-level window for the frame's
// parent, a view that records what reaches it, and a way to read back what
// the window shows.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "platform/gui/cbitmappixels.h"
#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cframe.h"

class HostWindow {
 public:
  HostWindow(int clientWidth, int clientHeight);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND handle() const { return window; }
  // The first child window: the frame's, once one is open.
  HWND child() const { return GetWindow(window, GW_CHILD); }

 private:
  HWND window = nullptr;
};

// One window for the whole test program: under Wine without a window manager,
// taking a top-level window down waits two seconds for the X server.
HostWindow& sharedHostWindow();

void pumpMessages();

// The client area of window as the screen shows it, 0xffRRGGBB.
CBitmapPixels screenPixels(HWND window);
// What the window paints when asked to print itself (PrintWindow).
CBitmapPixels printedPixels(HWND window);

struct MouseEvent {
  enum Kind { kDown, kUp, kMoved } kind;
  CPoint where;
  int32 buttons;
};

class RecordingView : public CView {
 public:
  using Painter = std::function<void(CDrawContext&)>;
  RecordingView(const CRect& area, Painter paint = {});

  void draw(CDrawContext* context) override;
  CMouseEventResult onMouseDown(CPoint& where, const int32 buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const int32 buttons) override;
  CMouseEventResult onMouseMoved(CPoint& where, const int32 buttons) override;
  int32 onKeyDown(VstKeyCode& keyCode) override;
  int32 onKeyUp(VstKeyCode& keyCode) override;

  Painter painter;
  int draws = 0;
  std::vector<MouseEvent> mouse;
  std::vector<VstKeyCode> keysDown;
  std::vector<VstKeyCode> keysUp;
};

// The fixed picture the window tests paint: filled rectangles, an outline,
// a line and a bitmap-free point, all away from the edges.
void paintPattern(CDrawContext& context);
