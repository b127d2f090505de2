// Image decoding of the cairo backend: PNG through cairo's own reader.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/cairo/argb_surface.h"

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

// Windows paths reach us too; the system here wants '/'.
std::string systemPath(const char* path) {
  std::string result(path);
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return false;
  unsigned char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
    bytes.insert(bytes.end(), buffer, buffer + count);
  return std::ferror(file.get()) == 0;
}

}  // namespace

bool decodeImage(const void* bytes, std::size_t size, CBitmapPixels& out) {
  out = {};
  if (bytes == nullptr || size == 0) return false;
  ByteReader reader{static_cast<const unsigned char*>(bytes), size};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  bool decoded = false;
  try {
    decoded =
        cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && pixelsFromSurface(surface, out);
  } catch (const std::bad_alloc&) {
    // An image too large for memory counts as one that does not decode.
  }
  cairo_surface_destroy(surface);
  if (!decoded) out = {};
  return decoded;
}

bool decodeImageFile(const char* path, CBitmapPixels& out) {
  out = {};
  if (path == nullptr || *path == '\0') return false;
  std::vector<unsigned char> bytes;
  try {
    if (!readFile(systemPath(path), bytes)) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return decodeImage(bytes.data(), bytes.size(), out);
}

}  // namespace gui_backend
