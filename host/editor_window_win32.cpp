/*
 * Runs a real top-level window for a plug-in's editor, photographs it and clicks in it. The
 * plug-in places its child window inside the one made by create(), so that must succeed before
 * there is anything to capture or click. Nothing here runs a message loop in the background:
 * creation, screenshots, clicks and destruction each pump the queue themselves, and callers pump
 * at other times. Mouse input is posted directly to a child window and does not move the real
 * cursor.
 */
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "host/bmp_file.h"
#include "host/editor_window.h"

namespace {

constexpr const char* kWindowClass = "vsthostEditorWindow";
// A colour no editor is likely to paint, so a picture shows where the plug-in drew.
constexpr COLORREF kBackground = RGB(0x20, 0x40, 0x60);

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Closing is the host's decision, after effEditClose; the user's close box is ignored.
  if (message == WM_CLOSE) return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

bool registerWindowClass() {
  // A class name can be registered only once per module, so success is remembered; after a failure
  // the next call tries again.
  static bool registered = false;
  if (registered) return true;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = CreateSolidBrush(kBackground);
  windowClass.lpszClassName = kWindowClass;
  registered = RegisterClassA(&windowClass) != 0;
  return registered;
}

// Converts a client size to the full window size. The adjusted rectangle has negative left and top
// edges, so the size is the difference and not just right and bottom. The style must be the one
// the window is created with.
SIZE outerSize(DWORD style, int width, int height) {
  RECT rect{0, 0, width, height};
  AdjustWindowRect(&rect, style, FALSE);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The deepest visible child under a client point, and the point in its coordinates.
HWND childAt(HWND parent, POINT& point) {
  HWND found = nullptr;
  HWND current = parent;
  while (HWND child = ChildWindowFromPointEx(current, point, CWP_SKIPINVISIBLE)) {
    // The call returns the parent itself when no child lies under the point, which ends the
    // descent.
    if (child == current) break;
    // Each level measures from its own corner: point (50, 60) over a child at (10, 20) becomes
    // (40, 40) for the next search.
    MapWindowPoints(current, child, &point, 1);
    found = current = child;
  }
  // Null if only the host's own window is there, so a click on bare background is an error.
  return found;
}

// Returns width * height pixels, or an empty vector if a step fails.
std::vector<std::uint32_t> capture(HWND window, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel fills one integer and rows need no padding, so the bitmap can be copied as
  // one array.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels;
  HDC windowDc = GetDC(window);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ previous = SelectObject(memoryDc, bitmap);
    if (BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY)) {
      // GDI may batch drawing calls; the copy must be finished before its memory is read directly.
      GdiFlush();
      const auto* source = static_cast<const std::uint32_t*>(bits);
      pixels.assign(source, source + static_cast<std::size_t>(width) * height);
      // The top byte is unused in this format and can hold anything, while writeBmp expects it to
      // be zero.
      for (auto& pixel : pixels) pixel &= 0xffffff;
    }
    // A bitmap must be deselected before it can be deleted.
    SelectObject(memoryDc, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memoryDc);
  ReleaseDC(window, windowDc);
  return pixels;
}

}  // namespace

struct EditorWindow::Native {
  HWND window = nullptr;
  // There is no sizing border, so the user cannot change the client size. WS_CLIPCHILDREN keeps
  // the background from being painted over the plug-in's child window.
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
};

bool EditorWindow::supported() { return true; }

EditorWindow::EditorWindow() : native_(std::make_unique<Native>()) {}
EditorWindow::~EditorWindow() { destroy(); }

bool EditorWindow::create(int width, int height, std::string& error) {
  // An existing window is kept as it is, and the requested size is then ignored.
  if (native_->window) return true;
  if (!registerWindowClass()) {
    error = "cannot register the window class";
    return false;
  }
  SIZE size = outerSize(native_->style, width, height);
  native_->window = CreateWindowExA(0, kWindowClass, "vsthost", native_->style, 40, 40, size.cx,
                                    size.cy, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!native_->window) {
    error = "cannot create the editor window";
    return false;
  }
  ShowWindow(native_->window, SW_SHOWNORMAL);
  UpdateWindow(native_->window);
  pumpMessages();
  return true;
}

// Null until create() has succeeded and again after destroy().
void* EditorWindow::parentHandle() const { return native_->window; }

bool EditorWindow::resize(int width, int height) {
  if (!native_->window || width <= 0 || height <= 0) return false;
  SIZE size = outerSize(native_->style, width, height);
  // The flags keep position, stacking order and focus, so the zero coordinates are ignored.
  return SetWindowPos(native_->window, nullptr, 0, 0, size.cx, size.cy,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}

void EditorWindow::pumpMessages() {
  MSG message;
  // No window filter, so messages for the plug-in's windows on this thread are handled too. It
  // returns as soon as the queue is empty instead of waiting.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool EditorWindow::saveScreenshot(const std::string& path, std::string& error) {
  if (!native_->window) {
    error = "no editor window";
    return false;
  }
  // Forces the window and its children to repaint now, so the picture shows the current state; the
  // pump then handles messages that the painting posted.
  RedrawWindow(native_->window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  pumpMessages();
  RECT client;
  GetClientRect(native_->window, &client);
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  std::vector<std::uint32_t> pixels = capture(native_->window, width, height);
  if (pixels.empty()) {
    error = "cannot copy the window's picture";
    return false;
  }
  return writeBmp(path, width, height, pixels, error);
}

namespace {
struct MouseMessage {
  UINT message;
  WPARAM keys;
};

// Posts the messages to the deepest child window at (x, y), in the child's own
// coordinates, and lets them arrive.
bool postMouse(EditorWindow& window, HWND top, int x, int y,
               std::initializer_list<MouseMessage> messages, std::string& error) {
  POINT point{x, y};
  // The search also rewrites the point into the target's own coordinates, which the messages need.
  HWND target = top ? childAt(top, point) : nullptr;
  if (!target) {
    error = "no plug-in window at the click";
    return false;
  }
  LPARAM where = MAKELPARAM(point.x, point.y);
  // Posted messages wait in the queue in order, and the pump below delivers them before this
  // returns.
  for (const MouseMessage& m : messages) PostMessageA(target, m.message, m.keys, where);
  window.pumpMessages();
  return true;
}
}  // namespace

// The move comes first, as with a real mouse, so the control sees the pointer arrive before the
// button goes down.
bool EditorWindow::click(int x, int y, std::string& error) {
  return postMouse(*this, native_->window, x, y,
                   {{WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}}, error);
}

bool EditorWindow::press(int x, int y, std::string& error) {
  return postMouse(*this, native_->window, x, y,
                   {{WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}}, error);
}

// Looks up the child again at its own point, so a release elsewhere than the press can reach a
// different window.
bool EditorWindow::release(int x, int y, std::string& error) {
  return postMouse(*this, native_->window, x, y, {{WM_LBUTTONUP, 0}}, error);
}

void EditorWindow::destroy() {
  if (!native_ || !native_->window) return;
  DestroyWindow(native_->window);
  // Cleared so that a second destroy(), such as the destructor's, does nothing and create() can
  // make a new window.
  native_->window = nullptr;
  pumpMessages();
}
