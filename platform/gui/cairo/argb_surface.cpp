/*
 * Copies pixels into and out of cairo image surfaces, converting each colour between plain and
 * alpha-scaled form. Both directions walk the surface row by row through rowOf, because its stride
 * may exceed the width, while the kit's pixels are packed. Cairo must be told around such direct
 * access: flush before touching the memory, mark dirty after writing it.
 */
#include "platform/gui/cairo/argb_surface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Scales each colour by alpha with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale((argb >> 16) & 0xff) << 16) | (scale((argb >> 8) & 0xff) << 8) |
         scale(argb & 0xff);
}

// The way back is not exact: 100 at alpha 128 gives (25500 + 64) / 128 = 199, not 200. At alpha 0
// the colour is lost and the division impossible, so the pixel becomes 0. The cap at 255 catches a
// colour stored larger than its alpha.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 0) return 0;
  if (a == 255) return pixel;
  const auto scale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (scale((pixel >> 16) & 0xff) << 16) | (scale((pixel >> 8) & 0xff) << 8) |
         scale(pixel & 0xff);
}

// The stride counts bytes, so it is added before the cast to 32-bit pixels.
std::uint32_t* rowOf(unsigned char* data, int stride, int y) {
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

}  // namespace

// The caller owns the result and must destroy it.
cairo_surface_t* surfaceFromPixels(const CBitmapPixels& pixels) {
  if (pixels.empty()) return nullptr;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
  // On failure cairo returns an error surface, not null, so the status has to be asked.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixels.height; ++y) {
    std::uint32_t* row = rowOf(data, stride, y);
    for (int x = 0; x < pixels.width; ++x) row[x] = premultiplied(pixels.at(x, y));
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

bool pixelsFromSurface(cairo_surface_t* surface, CBitmapPixels& out) {
  out = {};
  // Only image surfaces have memory that can be read directly, so the type is checked before the
  // format.
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (width <= 0 || height <= 0) return false;
  // Finishes drawing that cairo may still hold back, so the copy sees it.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  out.width = width;
  out.height = height;
  out.argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  auto pixel = out.argb.begin();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = rowOf(data, stride, y);
    // RGB24 leaves the top byte undefined, so it is set to opaque; its colours were never scaled
    // by alpha.
    for (int x = 0; x < width; ++x, ++pixel)
      *pixel = format == CAIRO_FORMAT_RGB24 ? (row[x] | 0xff000000u) : unpremultiplied(row[x]);
  }
  return true;
}
