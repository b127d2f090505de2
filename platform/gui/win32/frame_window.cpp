// The Win32 frame: a child window of the host's window. It paints the frame
// through the off-screen buffer and hands mouse and key messages to the kit's
// portable dispatch with the kit's button bits.
#include <windows.h>
#include <windowsx.h>

#include <cmath>

#include "platform/boundary/boundary.h"
#include "platform/gui/backend.h"
#include "platform/gui/cframe.h"
#include "platform/gui/win32/offscreen.h"
#include "platform/gui/win32/win32_input.h"
#include "platform/gui/win32/window_class.h"

namespace gui_backend {
namespace {

LRESULT CALLBACK frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Far beyond any window; keeps the conversions to int defined.
constexpr double kFarEdge = 1 << 28;

LONG edgeOf(double value, bool roundUp) {
  if (std::isnan(value)) return 0;
  const double edge = roundUp ? std::ceil(value) : std::floor(value);
  return static_cast<LONG>(edge < -kFarEdge ? -kFarEdge : edge > kFarEdge ? kFarEdge : edge);
}

RECT windowRect(const CRect& rect) {
  return {edgeOf(rect.left, false), edgeOf(rect.top, false), edgeOf(rect.right, true),
          edgeOf(rect.bottom, true)};
}

CPoint pointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

class CWin32Window : public CFrameBackend {
 public:
  CWin32Window(CFrame& frame, HWND parent);
  ~CWin32Window() override;

  void invalidate(const CRect& rect) override;
  void idle() override;

  // Windows sends messages while CreateWindowEx runs, before it answers.
  void attach(HWND created) { window = created; }
  // A host may destroy its window, and ours with it, before it closes the
  // editor; the frame then lives on without one.
  void detach() { window = nullptr; }
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void paint();
  void printClient(HDC target);
  bool paintBuffer(const RECT& area);
  void mouseDown(UINT message, WPARAM wParam, LPARAM lParam);
  void mouseUp(UINT message, WPARAM wParam, LPARAM lParam);
  void captureLost(HWND newOwner);
  bool key(bool down, WPARAM wParam, LPARAM lParam);

  CFrame& frame;
  HWND window = nullptr;
  bool classHeld = false;
  COffscreen buffer;
  bool painting = false;
  // The button whose press took the mouse.
  int32 captureButton = 0;
};

CWin32Window::CWin32Window(CFrame& frame_, HWND parent) : frame(frame_) {
  if (parent == nullptr || !IsWindow(parent)) return;
  const wchar_t* className = acquireFrameClass(frameProcedure);
  if (className == nullptr) return;
  classHeld = true;
  const RECT place = windowRect(frame.getViewSize());
  window = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, parent,
                           nullptr, frameModule(), this);
}

CWin32Window::~CWin32Window() {
  if (window) {
    // A press still held when the editor closes gets its release now, or the
    // effect would take the button for held when the editor opens again.
    captureLost(nullptr);
    // Messages sent while the window goes away must not reach a frame that
    // is being deleted.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (GetCapture() == window) ReleaseCapture();
    DestroyWindow(window);
  }
  if (classHeld) releaseFrameClass();
}

void CWin32Window::invalidate(const CRect& rect) {
  if (window == nullptr) return;
  const RECT area = windowRect(rect);
  InvalidateRect(window, &area, FALSE);
}

void CWin32Window::idle() {
  if (window && GetUpdateRect(window, nullptr, FALSE)) UpdateWindow(window);
}

bool CWin32Window::paintBuffer(const RECT& area) {
  RECT client{};
  GetClientRect(window, &client);
  if (IsRectEmpty(&area) || !buffer.ensureSize(client.right, client.bottom)) return false;
  painting = true;
  buffer.paint(frame, CRect(area.left, area.top, area.right, area.bottom));
  painting = false;
  return true;
}

void CWin32Window::paint() {
  PAINTSTRUCT paintInfo{};
  HDC target = BeginPaint(window, &paintInfo);
  // A paint asked for from inside onDraw would run the effect's drawing
  // within itself; the outer paint covers it.
  const RECT area = paintInfo.rcPaint;
  if (target && !painting && paintBuffer(area))
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
           buffer.deviceContext(), area.left, area.top, SRCCOPY);
  EndPaint(window, &paintInfo);
}

// PrintWindow and WM_PRINT ask for the whole picture on a device context of
// their own.
void CWin32Window::printClient(HDC target) {
  RECT client{};
  GetClientRect(window, &client);
  if (target && !painting && paintBuffer(client))
    BitBlt(target, 0, 0, client.right, client.bottom, buffer.deviceContext(), 0, 0, SRCCOPY);
}

void CWin32Window::mouseDown(UINT message, WPARAM wParam, LPARAM lParam) {
  CPoint where = pointOf(lParam);
  int32 buttons = heldButtons(GET_KEYSTATE_WPARAM(wParam)) | buttonOfMessage(message, wParam);
  if (isDoubleClick(message)) buttons |= kDoubleClick;
  // The view that took the press keeps the mouse until the release, even
  // when the pointer leaves the window.
  if (frame.onMouseDown(where, buttons) == kMouseEventHandled && frame.hasMouseCapture()) {
    captureButton = buttonOfMessage(message, wParam);
    SetCapture(window);
  }
}

// The release reports the button that went up, so a view can tell which.
void CWin32Window::mouseUp(UINT message, WPARAM wParam, LPARAM lParam) {
  CPoint where = pointOf(lParam);
  const int32 buttons =
      buttonOfMessage(message, wParam) | modifierButtons(GET_KEYSTATE_WPARAM(wParam));
  frame.onMouseUp(where, buttons);
  if (!frame.hasMouseCapture() && GetCapture() == window) ReleaseCapture();
}

// Another window took the mouse (a host's menu, a dialog) while a view held
// it: the release will never come here, so the view gets it now, or it would
// take the button for held until the next press.
void CWin32Window::captureLost(HWND newOwner) {
  if (newOwner == window || !frame.hasMouseCapture()) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(window, &cursor);
  CPoint where(cursor.x, cursor.y);
  frame.onMouseUp(where, captureButton | modifierButtons(keyStateNow()));
}

bool CWin32Window::key(bool down, WPARAM wParam, LPARAM lParam) {
  VstKeyCode code = keyCodeOf(wParam, lParam);
  return (down ? frame.onKeyDown(code) : frame.onKeyUp(code)) == 1;
}

LRESULT CWin32Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint();
      return 0;
    case WM_PRINTCLIENT:
      printClient(reinterpret_cast<HDC>(wParam));
      return 0;
    // Every paint covers its area whole; erasing first would only flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      mouseDown(message, wParam, lParam);
      return 0;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
      mouseDown(message, wParam, lParam);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
      mouseUp(message, wParam, lParam);
      return 0;
    case WM_XBUTTONUP:
      mouseUp(message, wParam, lParam);
      return TRUE;
    case WM_CAPTURECHANGED:
      captureLost(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_MOUSEMOVE: {
      CPoint where = pointOf(lParam);
      frame.onMouseMoved(where, heldButtons(GET_KEYSTATE_WPARAM(wParam)));
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (key(true, wParam, lParam)) return 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (key(false, wParam, lParam)) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* created = static_cast<CWin32Window*>(creation->lpCreateParams);
    if (created) created->attach(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* owner = reinterpret_cast<CWin32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (owner == nullptr || message == WM_NCCREATE)
    return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    owner->detach();
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // Windows calls us from its own code: nothing may be thrown back into it.
  LRESULT result = 0;
  if (boundary::guarded([&] { result = owner->handle(message, wParam, lParam); })) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool framesInHostWindows() { return true; }

std::unique_ptr<CFrameBackend> createFrameBackend(CFrame& frame, void* parentWindow) {
  return std::make_unique<CWin32Window>(frame, static_cast<HWND>(parentWindow));
}

}  // namespace gui_backend
