/*
 * Keeps the drawing state and prepares each request before a backend primitive sees it:
 * coordinates are checked and clamped, corners ordered, empty shapes dropped, angles turned into a
 * sweep, and text into a baseline origin with a clip. Shapes and lines are not cut to the paint's
 * clip here, which leaves that to the backend, while points and text are tested against it first.
 * The context owns one reference to its current font from construction to destruction.
 */
#include "platform/gui/cdrawcontext.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/cfontdesc.h"

namespace {

constexpr CCoord kDefaultFontSize = 12;

bool isEmptyText(const char* text) { return text == nullptr || *text == '\0'; }

// Backends turn coordinates into fixed-point or integer pixels; far beyond any
// screen that conversion overflows, so coordinates are held to a range that
// still reaches past every real surface. Not-a-number draws nothing.
constexpr CCoord kFarthest = 1e7;

CCoord held(CCoord value) { return std::clamp(value, -kFarthest, kFarthest); }

bool usable(const CPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool usable(const CRect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
         std::isfinite(r.bottom);
}

CPoint held(const CPoint& p) { return CPoint(held(p.x), held(p.y)); }

// Corners in order and within reach; empty when unusable.
CRect prepared(const CRect& rect) {
  // Callers take the empty result as nothing to draw; as the paint's clip, it stops all text.
  if (!usable(rect)) return CRect();
  CRect result(held(rect.left), held(rect.top), held(rect.right), held(rect.bottom));
  return result.normalize();
}

// Sweep from start clockwise to end, in (0, 360]; equal angles make a full turn.
double clockwiseSweep(double start, double end) {
  // fmod keeps the sign of the difference: 350 to 10 gives -340, which becomes 20. Equal angles
  // give 0, which becomes 360.
  double sweep = std::fmod(end - start, 360.0);
  if (sweep <= 0) sweep += 360.0;
  return sweep;
}

}  // namespace

CDrawContext::CDrawContext(const CRect& clip)
    : font(new CFontDesc("Arial", kDefaultFontSize)), clipRect(prepared(clip)) {}

CDrawContext::~CDrawContext() { font->forget(); }

void CDrawContext::setFont(CFontDesc* newFont, CCoord size, int32 style) {
  if (newFont == nullptr) return;
  CFontDesc* chosen = newFont;
  // The description passed in may be shared, so it is not altered. A derived one arrives with its
  // creation reference, and the other branch takes one, so the context owns exactly one either
  // way.
  if (size != newFont->getSize() || style != newFont->getStyle())
    chosen = new CFontDesc(newFont->getName(), size, style);
  else
    chosen->remember();
  // Dropped only now, because newFont may be the current font, and letting go earlier could delete
  // it while its name is still needed.
  font->forget();
  font = chosen;
}

void CDrawContext::setFont(CFontDesc* newFont) {
  if (newFont) setFont(newFont, newFont->getSize(), newFont->getStyle());
}

CCoord CDrawContext::getFontSize() const { return font->getSize(); }

void CDrawContext::setClipRect(const CRect& clip) { clipRect = prepared(clip); }

void CDrawContext::lineTo(const CPoint& point) {
  if (usable(penLocation) && usable(point)) strokeLine(held(penLocation), held(point));
  // The pen moves even when nothing was drawn. After a point that is not finite, the next line is
  // skipped as well, since it would start there.
  penLocation = point;
}

void CDrawContext::drawRect(const CRect& rect, int32 style) {
  const CRect ordered = prepared(rect);
  if (ordered.isEmpty()) return;
  if (style == kDrawFilled || style == kDrawFilledAndStroked) fillRect(ordered);
  // Any style other than kDrawFilled gets an outline. It follows the fill, which would otherwise
  // cover it.
  if (style != kDrawFilled) strokeRect(ordered);
}

void CDrawContext::drawEllipse(const CRect& rect, int32 style) {
  const CRect ordered = prepared(rect);
  if (ordered.isEmpty()) return;
  if (style == kDrawFilled || style == kDrawFilledAndStroked) fillEllipse(ordered);
  if (style != kDrawFilled) strokeEllipse(ordered);
}

void CDrawContext::drawArc(const CRect& rect, float startAngle, float endAngle, int32 style) {
  const CRect ordered = prepared(rect);
  if (ordered.isEmpty() || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
  const double start = startAngle;
  const double sweep = clockwiseSweep(start, endAngle);
  if (style == kDrawFilled || style == kDrawFilledAndStroked) fillArc(ordered, start, sweep);
  if (style != kDrawFilled) strokeArc(ordered, start, sweep);
}

void CDrawContext::drawPoint(const CPoint& point, const CColor& color) {
  if (!usable(point)) return;
  // The point is reduced to its pixel, whose centre is tested against the clip: (3.7, 2.2) tests
  // (3.5, 2.5) and sets pixel (3, 2).
  const double x = std::floor(point.x);
  const double y = std::floor(point.y);
  // Checked before the conversion, which far-off points would overflow.
  if (!clipRect.pointInside(CPoint(x + 0.5, y + 0.5))) return;
  setPixel(static_cast<int32>(x), static_cast<int32>(y), color);
}

CColor CDrawContext::getPoint(const CPoint& /*point*/) const { return kBlackCColor; }

double CDrawContext::getStringWidth(const char* text) {
  if (isEmptyText(text)) return 0;
  return measureText(text, CTextEncoding::kAnsi);
}

void CDrawContext::drawString(const char* text, const CRect& rect, bool opaque, int32 align) {
  const CRect ordered = prepared(rect);
  // Filled before the text is looked at, so an empty string still paints the background.
  if (opaque && !ordered.isEmpty()) fillRect(ordered);
  drawText(text, CTextEncoding::kAnsi, ordered, align, true);
}

void CDrawContext::drawStringUTF8(const char* text, const CPoint& where, bool antialias) {
  if (isEmptyText(text) || !usable(where) || clipRect.isEmpty()) return;
  showText(text, CTextEncoding::kUtf8, held(where), clipRect, antialias);
}

void CDrawContext::drawStringUTF8(const char* text, const CRect& rect, int32 align,
                                  bool antialias) {
  drawText(text, CTextEncoding::kUtf8, prepared(rect), align, antialias);
}

void CDrawContext::drawText(const char* text, CTextEncoding encoding, const CRect& rect,
                            int32 align, bool antialias) {
  if (isEmptyText(text) || rect.isEmpty()) return;
  CRect clip = rect;
  // Only the clip is narrowed. Placement below uses the whole rectangle, so a partial repaint puts
  // the text in the same spot.
  clip.bound(clipRect);
  if (clip.isEmpty()) return;
  const double width = measureText(text, encoding);
  double x = rect.left;
  // Text wider than the rectangle sticks out equally on both sides: 120 in a width of 100 starts
  // 10 left of the edge, and the clip cuts it. An alignment matching neither test starts at the
  // left.
  if (align == kCenterText) x = rect.left + (rect.getWidth() - width) / 2;
  if (align == kRightText) x = rect.right - width;
  const CFontMetrics metrics = fontMetrics();
  // With top 0, height 20, ascent 11 and descent 3 the baseline is at 14, leaving 3 pixels above
  // the text and 3 below.
  const double y = rect.top + (rect.getHeight() + metrics.ascent - metrics.descent) / 2;
  showText(text, encoding, CPoint(x, y), clip, antialias);
}
