/*
 * Builds the GDI+ family, string format and font for one kit font description in the constructor,
 * then measures and draws text with them. The face lookup works through ever looser matches, and
 * its family feeds both the font and the metrics. The font is created only once family and format
 * exist, so a font that is not null vouches for all three. Measuring and drawing test that one
 * pointer and otherwise answer 0 or draw nothing.
 */
#include "platform/gui/win32/gdiplus_font.h"

#include <climits>
#include <cmath>

#include "platform/gui/win32/text_win32.h"

namespace {

using namespace Gdiplus;
namespace gpo = gdiplus_objects;

// Faces every Windows (and Wine) has, tried when the asked one is missing.
constexpr const wchar_t* kFallbackFaces[] = {L"Arial", L"Tahoma", L"Microsoft Sans Serif"};

gpo::Family familyNamed(const wchar_t* face) {
  GpFontFamily* family = nullptr;
  if (DllExports::GdipCreateFontFamilyFromName(face, nullptr, &family) != Ok) return nullptr;
  return gpo::Family(family);
}

// The generic family belongs to GDI+; a clone is ours to delete.
gpo::Family genericFamily() {
  GpFontFamily* generic = nullptr;
  GpFontFamily* clone = nullptr;
  if (DllExports::GdipGetGenericFontFamilySansSerif(&generic) != Ok) return nullptr;
  if (DllExports::GdipCloneFontFamily(generic, &clone) != Ok) return nullptr;
  return gpo::Family(clone);
}

// GDI's font mapper finds a stand-in for any face (a substitute the system
// names, or the closest it has); GDI+ by name finds only exact faces.
gpo::Family familyMappedFrom(const std::wstring& face) {
  LOGFONTW description{};
  // The height only serves to get a font from the mapper: the family alone is kept, so 12 has no
  // bearing on the size of drawn text.
  description.lfHeight = -12;
  description.lfCharSet = DEFAULT_CHARSET;
  // copy() writes no terminator; the zeroed structure and the limit one short of the array keep a
  // long name terminated.
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  HDC screen = CreateCompatibleDC(nullptr);
  if (screen == nullptr) return nullptr;
  GpFont* font = nullptr;
  GpFontFamily* family = nullptr;
  if (DllExports::GdipCreateFontFromLogfontW(screen, &description, &font) == Ok) {
    // The family is an object of its own and outlives the font deleted next. If either call fails
    // it stays null, and the search goes on.
    DllExports::GdipGetFamily(font, &family);
    DllExports::GdipDeleteFont(font);
  }
  DeleteDC(screen);
  return gpo::Family(family);
}

gpo::Family findFamily(const std::string& name) {
  const std::wstring face = ansiToWide(name.c_str());
  if (!face.empty()) {
    if (gpo::Family family = familyNamed(face.c_str())) return family;
    if (gpo::Family family = familyMappedFrom(face)) return family;
  }
  for (const wchar_t* fallback : kFallbackFaces)
    if (gpo::Family family = familyNamed(fallback)) return family;
  return genericFamily();
}

INT gdiplusStyle(int32 style) {
  INT result = FontStyleRegular;
  if (style & kBoldFace) result |= FontStyleBold;
  if (style & kItalicFace) result |= FontStyleItalic;
  if (style & kUnderlineFace) result |= FontStyleUnderline;
  return result;
}

// A face without the asked style (no bold cut, say) still draws, plainly.
gpo::Font createFont(GpFontFamily* family, double size, INT style) {
  GpFont* font = nullptr;
  const auto em = static_cast<REAL>(size);
  if (DllExports::GdipCreateFont(family, em, style, UnitPixel, &font) == Ok) return gpo::Font(font);
  if (style != FontStyleRegular &&
      DllExports::GdipCreateFont(family, em, FontStyleRegular, UnitPixel, &font) == Ok)
    return gpo::Font(font);
  return nullptr;
}

// Typographic: no padding around the text, so widths are advances, as the
// cairo backend measures them; trailing spaces count.
gpo::Format typographicFormat() {
  GpStringFormat* generic = nullptr;
  GpStringFormat* format = nullptr;
  if (DllExports::GdipStringFormatGetGenericTypographic(&generic) != Ok) return nullptr;
  if (DllExports::GdipCloneStringFormat(generic, &format) != Ok) return nullptr;
  // The flags go on the clone, because the generic format is shared by all of GDI+.
  DllExports::GdipSetStringFormatFlags(format, StringFormatFlagsNoWrap | StringFormatFlagsNoClip |
                                                   StringFormatFlagsMeasureTrailingSpaces);
  return gpo::Format(format);
}

// The font gives its heights in design units, em of them to the font size. With em 2048, ascent
// 1854 and size 12, the ascent is 12 * 1854 / 2048, about 10.86 pixels. An em of 0 would divide by
// zero, so it yields empty metrics.
CFontMetrics metricsOf(GpFontFamily* family, INT style, double size) {
  UINT16 em = 0;
  UINT16 ascent = 0;
  UINT16 descent = 0;
  if (DllExports::GdipGetEmHeight(family, style, &em) != Ok || em == 0) return {};
  DllExports::GdipGetCellAscent(family, style, &ascent);
  DllExports::GdipGetCellDescent(family, style, &descent);
  return {size * ascent / em, size * descent / em};
}

int textLength(const std::wstring& text) {
  return text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size());
}

}  // namespace

CGdiplusFont::CGdiplusFont(const CFontDesc& desc)
    : name(desc.getName()), size(desc.getSize()), style(desc.getStyle()) {
  // Written as a negation so that NaN is turned away too. The description is already stored by
  // now.
  if (!(size > 0) || !std::isfinite(size)) return;
  family = findFamily(name);
  format = typographicFormat();
  if (!family || !format) return;
  const INT gdiStyle = gdiplusStyle(style);
  font = createFont(family.get(), size, gdiStyle);
  if (font) fontMetrics = metricsOf(family.get(), gdiStyle, size);
}

// Compares what was asked for, not the face that was found, so a font on a fallback face still
// matches and is not rebuilt for each text.
bool CGdiplusFont::describes(const CFontDesc& desc) const {
  return name == desc.getName() && size == desc.getSize() && style == desc.getStyle();
}

double CGdiplusFont::measure(GpGraphics* graphics, const std::wstring& text) const {
  if (!font || text.empty()) return 0;
  // A layout of zero width and height sets no bounds, so the text is measured at its full length.
  const RectF layout(0, 0, 0, 0);
  RectF bounds(0, 0, 0, 0);
  if (DllExports::GdipMeasureString(graphics, text.c_str(), textLength(text), font.get(), &layout,
                                    format.get(), &bounds, nullptr, nullptr) != Ok)
    return 0;
  return bounds.Width;
}

void CGdiplusFont::draw(GpGraphics* graphics, const std::wstring& text, const CPoint& origin,
                        const CColor& color) const {
  if (!font || text.empty()) return;
  gpo::Brush brush = gpo::solidBrush(color);
  if (!brush) return;
  // GDI+ places a line by its top; the kit gives the baseline.
  const RectF layout(static_cast<REAL>(origin.x), static_cast<REAL>(origin.y - fontMetrics.ascent),
                     0, 0);
  DllExports::GdipDrawString(graphics, text.c_str(), textLength(text), font.get(), &layout,
                             format.get(), brush.get());
}
