// Image decoding of the cairo backend: PNG through cairo's own reader.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gui/backend.h"

namespace gui_backend {
namespace {

struct ByteReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t position = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* reader = static_cast<ByteReader*>(closure);
  if (reader->size - reader->position < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, reader->data + reader->position, length);
  reader->position += length;
  return CAIRO_STATUS_SUCCESS;
}

std::uint32_t unpremultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 0) return 0;
  if (a == 255) return pixel;
  const auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
         channel(pixel & 0xff);
}

// Copies an image surface (premultiplied ARGB32 or RGB24) into plain ARGB.
bool copyPixels(cairo_surface_t* surface, CBitmapPixels& out) {
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (width <= 0 || height <= 0) return false;
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  out.width = width;
  out.height = height;
  out.argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];
      out.argb[static_cast<std::size_t>(y) * width + x] =
          format == CAIRO_FORMAT_RGB24 ? (pixel | 0xff000000u) : unpremultiply(pixel);
    }
  }
  return true;
}

// Windows paths reach us too; the system here wants '/'.
std::string systemPath(const char* path) {
  std::string result(path);
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  unsigned char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

}  // namespace

bool decodeImage(const void* bytes, std::size_t size, CBitmapPixels& out) {
  out = {};
  if (bytes == nullptr || size == 0) return false;
  ByteReader reader{static_cast<const unsigned char*>(bytes), size};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  const bool decoded =
      cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && copyPixels(surface, out);
  cairo_surface_destroy(surface);
  if (!decoded) out = {};
  return decoded;
}

bool decodeImageFile(const char* path, CBitmapPixels& out) {
  out = {};
  if (path == nullptr || *path == '\0') return false;
  std::vector<unsigned char> bytes;
  if (!readFile(systemPath(path), bytes)) return false;
  return decodeImage(bytes.data(), bytes.size(), out);
}

}  // namespace gui_backend
