// Owners for the GDI+ flat API's objects, so that every early return of a
// drawing operation gives its brush or path back.
#pragma once

#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "platform/gui/ccolor.h"

namespace gdiplus_objects {

using namespace Gdiplus;

// unique_ptr skips its deleter for a null pointer, so these stateless deleters see only real
// objects. GDI+ must still be running when an owner goes, because the delete calls belong to its
// session.
struct BrushDeleter {
  void operator()(GpSolidFill* brush) const { DllExports::GdipDeleteBrush(brush); }
};
struct PathDeleter {
  void operator()(GpPath* path) const { DllExports::GdipDeletePath(path); }
};
// Disposing frees the bitmap object but not pixel memory the caller supplied when creating it over
// an existing buffer.
struct ImageDeleter {
  void operator()(GpBitmap* image) const { DllExports::GdipDisposeImage(image); }
};
struct GraphicsDeleter {
  void operator()(GpGraphics* graphics) const { DllExports::GdipDeleteGraphics(graphics); }
};
struct FamilyDeleter {
  void operator()(GpFontFamily* family) const { DllExports::GdipDeleteFontFamily(family); }
};
struct FontDeleter {
  void operator()(GpFont* font) const { DllExports::GdipDeleteFont(font); }
};
struct FormatDeleter {
  void operator()(GpStringFormat* format) const { DllExports::GdipDeleteStringFormat(format); }
};

using Brush = std::unique_ptr<GpSolidFill, BrushDeleter>;
using Path = std::unique_ptr<GpPath, PathDeleter>;
using Image = std::unique_ptr<GpBitmap, ImageDeleter>;
using Graphics = std::unique_ptr<GpGraphics, GraphicsDeleter>;
using Family = std::unique_ptr<GpFontFamily, FamilyDeleter>;
using Font = std::unique_ptr<GpFont, FontDeleter>;
using Format = std::unique_ptr<GpStringFormat, FormatDeleter>;

// Packs straight, not premultiplied, alpha: alpha 255, red 16, green 32, blue 48 gives 0xFF102030.
// Widening to ARGB first keeps alpha's shift out of the sign bit of an int.
inline ARGB argbOf(const CColor& color) {
  return (static_cast<ARGB>(color.alpha) << 24) | (static_cast<ARGB>(color.red) << 16) |
         (static_cast<ARGB>(color.green) << 8) | color.blue;
}

// Null when GDI+ refuses the brush, so test the result before filling with it.
inline Brush solidBrush(const CColor& color) {
  GpSolidFill* brush = nullptr;
  if (DllExports::GdipCreateSolidFill(argbOf(color), &brush) != Ok) return nullptr;
  return Brush(brush);
}

}  // namespace gdiplus_objects
