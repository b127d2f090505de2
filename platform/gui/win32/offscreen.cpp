/*
 * Keeps one DIB section reachable in two ways: GDI through the memory DC it is selected into, and
 * GDI+ or plain code through its bits. ensureSize must succeed before paint, pixels or setPixels
 * have any effect. The stored pixels are premultiplied, so pixels and setPixels convert to and
 * from straight ARGB, and each path flushes GDI before touching the bits directly.
 */
#include "platform/gui/win32/offscreen.h"

#include <gdiplus.h>

#include <algorithm>

#include "platform/gui/cframe.h"
#include "platform/gui/win32/gdiplus_draw_context.h"
#include "platform/gui/win32/gdiplus_objects.h"
#include "platform/gui/win32/gdiplus_session.h"

namespace {

using namespace Gdiplus;
namespace gpo = gdiplus_objects;

// Beyond this a frame is not an editor but a mistake.
constexpr int32 kLargestSide = 16384;

// Rounds to nearest: alpha 128 with channel 64 gives (16320 + 64) / 128 = 128. The cap at 255
// stops a channel larger than its alpha from spilling into its neighbour.
std::uint32_t unpremultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 0 || a == 255) return a == 0 ? 0 : pixel;
  const auto channel = [a](std::uint32_t c) {
    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
  };
  return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
         channel(pixel & 0xff);
}

// Alpha 128 with channel 128 gives (16384 + 127) / 255 = 64, which unpremultiply turns back into
// 128.
std::uint32_t premultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  const auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
         channel(pixel & 0xff);
}

}  // namespace

COffscreen::~COffscreen() { release(); }

// GDI will not delete a bitmap that is still selected into a DC, so the previous one goes back
// first. The null checks let this also clear up a half-built buffer.
void COffscreen::release() {
  if (dc && previous) SelectObject(dc, previous);
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
  dc = nullptr;
  bitmap = nullptr;
  previous = nullptr;
  bits = nullptr;
  width = height = 0;
}

bool COffscreen::ensureSize(int32 newWidth, int32 newHeight) {
  // A refused size leaves the existing buffer and its pixels as they were.
  if (newWidth <= 0 || newHeight <= 0 || newWidth > kLargestSide || newHeight > kLargestSide)
    return false;
  if (bits && newWidth == width && newHeight == height) return true;
  release();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = newWidth;
  info.bmiHeader.biHeight = -newHeight;  // top row first, as GDI+ expects its scan lines
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  dc = CreateCompatibleDC(nullptr);
  if (dc) bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    release();
    return false;
  }
  previous = SelectObject(dc, bitmap);
  width = newWidth;
  height = newHeight;
  return true;
}

// Rows of 32-bit pixels need no padding, so a row is exactly width elements long.
std::uint32_t* COffscreen::bitsAt(int32 y) const {
  return static_cast<std::uint32_t*>(bits) + static_cast<std::ptrdiff_t>(y) * width;
}

void COffscreen::paint(CFrame& frame, const CRect& area) {
  if (!bits || !gui_backend::started()) return;
  // GDI may still hold queued work on the DIB; GDI+ writes its bits directly.
  GdiFlush();
  GpBitmap* surface = nullptr;
  if (DllExports::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppPARGB,
                                            static_cast<BYTE*>(bits), &surface) != Ok)
    return;
  // Declared before ownedGraphics and so destroyed after it: the graphics never outlives the
  // bitmap it draws on.
  const gpo::Image ownedSurface(surface);
  GpGraphics* graphics = nullptr;
  if (DllExports::GdipGetImageGraphicsContext(surface, &graphics) != Ok) return;
  const gpo::Graphics ownedGraphics(graphics);
  auto* context = new CGdiplusDrawContext(graphics, area);
  frame.paint(context, area);
  context->forget();
  // Waits for GDI+ to finish, so the pixels are in the DIB before anyone reads or blits it.
  DllExports::GdipFlush(graphics, FlushIntentionSync);
}

CBitmapPixels COffscreen::pixels() const {
  CBitmapPixels image;
  if (!bits) return image;
  GdiFlush();
  image.width = width;
  image.height = height;
  image.argb.reserve(static_cast<std::size_t>(width) * height);
  for (int32 y = 0; y < height; ++y)
    for (int32 x = 0; x < width; ++x) image.argb.push_back(unpremultiply(bitsAt(y)[x]));
  return image;
}

void COffscreen::setPixels(const CBitmapPixels& image) {
  if (!bits || image.width != width || image.height != height) return;
  GdiFlush();
  for (int32 y = 0; y < height; ++y)
    for (int32 x = 0; x < width; ++x) bitsAt(y)[x] = premultiply(image.at(x, y));
}
