/*
 * Gives the GUI tests a real top-level window, reads pixels back through GDI and records the
 * events that reach a view. Both readers, one taking the window's own DC and one going through
 * PrintWindow, end in copyOut, which turns a DC into opaque top-down 32-bit pixels. Posted
 * messages wait in the queue until pumpMessages runs; the window's constructor and destructor each
 * pump once themselves, and later changes need another call.
 */
#include "tests/win32gui/host_window.h"

namespace {

constexpr const wchar_t* kHostClass = L"Win32GuiTestHost";

// The function-local static runs the registration once and keeps its result, since registering the
// same class name a second time in the process would fail.
bool registerHostClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = kHostClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  return registered;
}

CBitmapPixels copyOut(HDC source, int width, int height) {
  CBitmapPixels image;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so pixel (x, y) sits at index y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC memory = CreateCompatibleDC(source);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  if (BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY)) {
    // GDI may batch drawing calls; the flush completes the blit before the bits are read directly
    // from memory.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    image.width = width;
    image.height = height;
    // Rows of 32-bit pixels need no padding, so the image is one contiguous run. The cast widens
    // the product before it can overflow an int.
    image.argb.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
    // BI_RGB leaves the top byte without meaning, so it is forced opaque: 0x00c81e28 becomes
    // 0xffc81e28.
    for (auto& pixel : image.argb) pixel |= 0xff000000u;
  }
  // The bitmap has to leave the DC before it is deleted, because GDI does not delete one that is
  // still selected.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return image;
}

SIZE clientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

}  // namespace

HostWindow::HostWindow(int clientWidth, int clientHeight) {
  if (!registerHostClass()) return;
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT outer{0, 0, clientWidth, clientHeight};
  // Grows the wanted client area by the borders and caption, which moves left and top below zero;
  // hence the differences used for the size. With borders of 8 and a top of 31, 200 x 150 becomes
  // (-8, -31, 208, 158), a window of 216 x 189.
  AdjustWindowRect(&outer, style, FALSE);
  window = CreateWindowExW(0, kHostClass, L"win32gui test", style, 20, 20, outer.right - outer.left,
                           outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  pumpMessages();
}

HostWindow::~HostWindow() {
  if (window) DestroyWindow(window);
  pumpMessages();
}

// Created on the first call and destroyed at program exit, so tests share its state.
HostWindow& sharedHostWindow() {
  static HostWindow window(200, 150);
  return window;
}

void pumpMessages() {
  MSG message;
  // Peeking returns as soon as the queue is empty, where GetMessageW would block the test.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

CBitmapPixels screenPixels(HWND window) {
  const SIZE size = clientSize(window);
  HDC screen = GetDC(window);
  CBitmapPixels image = copyOut(screen, size.cx, size.cy);
  ReleaseDC(window, screen);
  return image;
}

CBitmapPixels printedPixels(HWND window) {
  const SIZE size = clientSize(window);
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the window's DC, because a fresh memory DC holds a monochrome bitmap and would yield
  // a monochrome one here.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  CBitmapPixels image;
  if (PrintWindow(window, memory, PW_CLIENTONLY)) image = copyOut(memory, size.cx, size.cy);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return image;
}

RecordingView::RecordingView(const CRect& area, Painter paint)
    : CView(area), painter(std::move(paint)) {}

void RecordingView::draw(CDrawContext* context) {
  // Counted before the check, so a view without a painter still reports its draws.
  ++draws;
  if (painter && context) painter(*context);
}

CMouseEventResult RecordingView::onMouseDown(CPoint& where, const int32 buttons) {
  mouse.push_back({MouseEvent::kDown, where, buttons});
  return kMouseEventHandled;
}

CMouseEventResult RecordingView::onMouseUp(CPoint& where, const int32 buttons) {
  mouse.push_back({MouseEvent::kUp, where, buttons});
  return kMouseEventHandled;
}

CMouseEventResult RecordingView::onMouseMoved(CPoint& where, const int32 buttons) {
  mouse.push_back({MouseEvent::kMoved, where, buttons});
  return kMouseEventHandled;
}

int32 RecordingView::onKeyDown(VstKeyCode& keyCode) {
  keysDown.push_back(keyCode);
  return 1;
}

int32 RecordingView::onKeyUp(VstKeyCode& keyCode) {
  keysUp.push_back(keyCode);
  return 1;
}

// The outline and the line share the green frame colour, while the point brings its own and leaves
// the context's colours out of it.
void paintPattern(CDrawContext& context) {
  context.setFillColor(CColor{200, 30, 40, 255});
  context.drawRect(CRect(10, 10, 50, 30), kDrawFilled);
  context.setFrameColor(CColor{20, 220, 60, 255});
  context.drawRect(CRect(60, 10, 90, 40), kDrawStroked);
  context.moveTo(CPoint(10, 50));
  context.lineTo(CPoint(80, 50));
  context.drawPoint(CPoint(100, 60), CColor{250, 250, 0, 255});
}
