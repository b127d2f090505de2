// Image decoding of the cairo backend: PNG through cairo's own reader.
#include <cairo.h>

#include <cstring>
#include <vector>

#include "platform/boundary/boundary.h"
#include "platform/gui/backend.h"
#include "platform/gui/cairo/argb_surface.h"
#include "platform/os/file_open.h"

namespace gui_backend {
namespace {

// A cursor over a buffer it does not own. position never passes size, so size - position cannot
// wrap around.
struct ByteReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t position = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* reader = static_cast<ByteReader*>(closure);
  // A request for more than is left fails whole, with nothing copied: with 10 bytes remaining, a
  // read of 11 is an error and not a short read.
  if (reader->size - reader->position < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, reader->data + reader->position, length);
  reader->position += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool decodeImage(const void* bytes, std::size_t size, CBitmapPixels& out) {
  out = {};
  if (bytes == nullptr || size == 0) return false;
  ByteReader reader{static_cast<const unsigned char*>(bytes), size};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  // An image too large for memory counts as one that does not decode.
  const bool decoded = boundary::guarded(false, [&] {
    return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && pixelsFromSurface(surface, out);
  });
  // Cairo answers a failed read with an error surface rather than null, so the surface is released
  // on both outcomes.
  cairo_surface_destroy(surface);
  // A failed decode leaves out empty, whatever the attempt had already put there.
  if (!decoded) out = {};
  return decoded;
}

bool decodeImageFile(const char* path, CBitmapPixels& out) {
  out = {};
  if (path == nullptr || *path == '\0') return false;
  std::vector<unsigned char> bytes;
  if (!boundary::guarded(false, [&] { return readFileBytes(path, bytes); })) return false;
  // If the file held no bytes, the size check in decodeImage turns it down.
  return decodeImage(bytes.data(), bytes.size(), out);
}

}  // namespace gui_backend
