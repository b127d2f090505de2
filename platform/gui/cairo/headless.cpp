#include "platform/gui/cairo/headless.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/gui/cairo/cairo_draw_context.h"
#include "platform/gui/cframe.h"

namespace {

// Beyond this a frame is not an editor but a mistake; cairo's own limit is 32767.
constexpr int kLargestSide = 16384;

int pixelsOf(CCoord length) {
  if (!(length > 0)) return 0;
  return static_cast<int>(std::min<double>(std::ceil(length), kLargestSide));
}

std::uint32_t unpremultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 0 || a == 255) return a == 0 ? 0 : pixel;
  const auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
         channel(pixel & 0xff);
}

// Image pixels and a cairo surface hold the same layout apart from the
// premultiplication and the row stride.
void surfaceFromImage(cairo_surface_t* surface, const CBitmapPixels& image) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.at(x, y);
      const std::uint32_t a = p >> 24;
      const auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (pm((p >> 16) & 0xff) << 16) | (pm((p >> 8) & 0xff) << 8) | pm(p & 0xff);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void imageFromSurface(cairo_surface_t* surface, CBitmapPixels& image) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x)
      image.argb[static_cast<std::size_t>(y) * image.width + x] = unpremultiply(row[x]);
  }
}

// Paints area of the frame over image (which has the frame's size).
void paintInto(CFrame& frame, CBitmapPixels& image, const CRect& area) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    surfaceFromImage(surface, image);
    auto* context = new CCairoDrawContext(surface, area);
    frame.paint(context, area);
    context->forget();
    imageFromSurface(surface, image);
  }
  cairo_surface_destroy(surface);
}

CBitmapPixels blankImage(const CFrame& frame) {
  CBitmapPixels image;
  image.width = pixelsOf(frame.getViewSize().getWidth());
  image.height = pixelsOf(frame.getViewSize().getHeight());
  image.argb.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  return image;
}

}  // namespace

CBitmapPixels renderToImage(CFrame& frame) {
  CBitmapPixels image = blankImage(frame);
  if (!image.empty()) paintInto(frame, image, frame.getLocalArea());
  return image;
}

bool renderInvalid(CFrame& frame, CBitmapPixels& image) {
  const CBitmapPixels blank = blankImage(frame);
  if (image.width != blank.width || image.height != blank.height || image.empty()) return false;
  const CRect pending = frame.getInvalidRect();
  if (pending.isEmpty()) return false;
  paintInto(frame, image, pending);
  return true;
}

bool writePng(const CBitmapPixels& image, const char* path) {
  if (image.empty() || path == nullptr) return false;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  bool written = false;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    surfaceFromImage(surface, image);
    written = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  }
  cairo_surface_destroy(surface);
  return written;
}
