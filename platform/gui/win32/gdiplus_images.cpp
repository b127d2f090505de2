// Image decoding of the Win32 backend: GDI+ reads PNG (and whatever else it
// knows) from the resource bytes or from a file, and the kit keeps a copy of
// the pixels in plain ARGB, so the GDI+ image is disposed at once.
#include <windows.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/gui/backend.h"
#include "platform/gui/backend_use.h"
#include "platform/gui/win32/gdiplus_session.h"
#include "platform/gui/png_completeness.h"
#include "platform/gui/win32/text_win32.h"

namespace gui_backend {
namespace {

using namespace Gdiplus;

// Beyond this a picture is not an editor's image but a mistake, and the copy
// would not fit a 32-bit address space.
constexpr UINT kLargestSide = 16384;

class DecodedImage {
 public:
  DecodedImage() = default;
  ~DecodedImage() {
    if (bitmap) DllExports::GdipDisposeImage(bitmap);
  }
  DecodedImage(const DecodedImage&) = delete;
  DecodedImage& operator=(const DecodedImage&) = delete;

  GpBitmap** out() { return &bitmap; }
  GpBitmap* get() const { return bitmap; }

 private:
  GpBitmap* bitmap = nullptr;
};

bool copyPixels(GpBitmap* bitmap, CBitmapPixels& out) {
  UINT width = 0;
  UINT height = 0;
  if (DllExports::GdipGetImageWidth(bitmap, &width) != Ok ||
      DllExports::GdipGetImageHeight(bitmap, &height) != Ok)
    return false;
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return false;
  GpRect whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  BitmapData data{};
  if (DllExports::GdipBitmapLockBits(bitmap, &whole, ImageLockModeRead, PixelFormat32bppARGB,
                                     &data) != Ok)
    return false;
  out.width = static_cast<int32>(width);
  out.height = static_cast<int32>(height);
  out.argb.resize(static_cast<std::size_t>(width) * height);
  const auto* rows = static_cast<const unsigned char*>(data.Scan0);
  for (UINT y = 0; y < height; ++y)
    std::memcpy(&out.argb[static_cast<std::size_t>(y) * width],
                rows + static_cast<std::ptrdiff_t>(y) * data.Stride, width * 4u);
  DllExports::GdipBitmapUnlockBits(bitmap, &data);
  return true;
}

bool finish(GpStatus status, const DecodedImage& image, CBitmapPixels& out) {
  const bool decoded = status == Ok && image.get() != nullptr && copyPixels(image.get(), out);
  if (!decoded) out = {};
  return decoded;
}

}  // namespace

bool decodeImage(const void* bytes, std::size_t size, CBitmapPixels& out) {
  out = {};
  if (bytes == nullptr || size == 0 || size > UINT_MAX ||
      isCutPng(static_cast<const unsigned char*>(bytes), size))
    return false;
  // The kit's objects keep GDI+ running; a caller without one still gets an answer.
  const CBackendUse use;
  if (!started()) return false;
  IStream* stream = SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size));
  if (stream == nullptr) return false;
  bool decoded = false;
  {
    // GDI+ reads the stream for as long as the image lives: dispose it first.
    DecodedImage image;
    decoded = finish(DllExports::GdipCreateBitmapFromStream(stream, image.out()), image, out);
  }
  stream->Release();
  return decoded;
}

bool decodeImageFile(const char* path, CBitmapPixels& out) {
  out = {};
  if (path == nullptr || *path == '\0') return false;
  const CBackendUse use;
  if (!started()) return false;
  const std::wstring widePath = ansiToWide(path);
  if (widePath.empty()) return false;
  DecodedImage image;
  return finish(DllExports::GdipCreateBitmapFromFile(widePath.c_str(), image.out()), image, out);
}

}  // namespace gui_backend
