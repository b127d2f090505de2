// A kit font description made into a GDI+ font, with what the draw context
// needs of it: the width of a text, the ascent and descent, and drawing a text
// with its baseline's start at a point.
#pragma once

#include <string>

#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cfontdesc.h"
#include "platform/gui/win32/gdiplus_objects.h"

class CGdiplusFont {
 public:
  // A face the system lacks falls back to a sans-serif face it has; a size of
  // 0 or less (or not finite) makes a font that draws nothing.
  explicit CGdiplusFont(const CFontDesc& desc);

  bool describes(const CFontDesc& desc) const;
  bool usable() const { return font != nullptr; }

  double measure(Gdiplus::GpGraphics* graphics, const std::wstring& text) const;
  CFontMetrics metrics() const { return fontMetrics; }
  void draw(Gdiplus::GpGraphics* graphics, const std::wstring& text, const CPoint& origin,
            const CColor& color) const;

 private:
  std::string name;
  CCoord size;
  int32 style;
  gdiplus_objects::Family family;
  gdiplus_objects::Font font;
  gdiplus_objects::Format format;
  CFontMetrics fontMetrics;
};
