// Drawing through the context the view publishes while onDraw runs; at any
// other time every function here does nothing and answers 0.
#include "adapter/cplux.h"
#include "adapter/plux.h"
#include "adapter/plux_color.h"
#include "platform/gui/cdrawcontext.h"

// The effect names these through the flat interface, which must not need the
// kit; the kit takes them as they come.
static_assert(kPluxCopyMode == kCopyMode && kPluxAntiAliasing == kAntiAliasing);
// Styles are passed to the kit as plain integers with no translation, so a mismatch would draw the
// wrong shape silently; here it stops the build instead.
static_assert(kPluxDrawStroked == kDrawStroked && kPluxDrawFilled == kDrawFilled &&
              kPluxDrawFilledAndStroked == kDrawFilledAndStroked);
static_assert(kPluxLeftText == kLeftText && kPluxCenterText == kCenterText &&
              kPluxRightText == kRightText);

namespace {
// Looked up afresh on each call and not kept, because the pointer is valid only for the paint in
// progress.
CDrawContext* context(CPlux* plux) { return plux ? plux->drawContext : nullptr; }

// The context, when there is one and a text to draw.
CDrawContext* textContext(CPlux* plux, const char* text) { return text ? context(plux) : nullptr; }
}  // namespace

std::int32_t Plux_SetDrawMode(CPlux* plux, std::int32_t mode) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // The mode is handed over unchecked; the named values are kPluxCopyMode and kPluxAntiAliasing.
  dc->setDrawMode(mode);
  return 1;
}

std::int32_t Plux_SetFontColor(CPlux* plux, std::int32_t r, std::int32_t g, std::int32_t b,
                               std::int32_t a) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // Font, fill and frame colours are separate settings of the context, so changing one leaves the
  // other two alone. Each component is cut to its low byte, so 255 is full and 256 wraps to 0.
  dc->setFontColor(packColor(r, g, b, a));
  return 1;
}

std::int32_t Plux_SetFillColor(CPlux* plux, std::int32_t r, std::int32_t g, std::int32_t b,
                               std::int32_t a) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // Used by shapes drawn with kPluxDrawFilled or kPluxDrawFilledAndStroked.
  dc->setFillColor(packColor(r, g, b, a));
  return 1;
}

std::int32_t Plux_SetFrameColor(CPlux* plux, std::int32_t r, std::int32_t g, std::int32_t b,
                                std::int32_t a) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // Used for the outline of shapes drawn with kPluxDrawStroked or kPluxDrawFilledAndStroked.
  dc->setFrameColor(packColor(r, g, b, a));
  return 1;
}

std::int32_t Plux_MoveTo(CPlux* plux, double x, double y) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // The position is kept in the kit's context, not in the adapter, so it has to be set within the
  // same onDraw as the Plux_LineTo calls that rely on it.
  dc->moveTo(CPoint(x, y));
  return 1;
}

std::int32_t Plux_LineTo(CPlux* plux, double x, double y) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // The line starts at the context's current position, so a Plux_MoveTo belongs before the first
  // segment.
  dc->lineTo(CPoint(x, y));
  return 1;
}

std::int32_t Plux_DrawArc(CPlux* plux, double left, double top, double right, double bottom,
                          double startAngle, double endAngle, std::int32_t style) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // The rectangle bounds the ellipse the arc is part of. The angles are only narrowed to float,
  // with no change of unit or direction.
  dc->drawArc(CRect(left, top, right, bottom), static_cast<float>(startAngle),
              static_cast<float>(endAngle), style);
  return 1;
}

std::int32_t Plux_DrawRect(CPlux* plux, double left, double top, double right, double bottom,
                           std::int32_t style) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // Edges are passed as left, top, right and bottom, not as a width and height: a box 30 wide
  // starting at x 10 needs right = 40.
  dc->drawRect(CRect(left, top, right, bottom), style);
  return 1;
}

std::int32_t Plux_DrawEllipse(CPlux* plux, double left, double top, double right, double bottom,
                              std::int32_t style) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  dc->drawEllipse(CRect(left, top, right, bottom), style);
  return 1;
}

std::int32_t Plux_DrawString(CPlux* plux, const char* text, double left, double top, double right,
                             double bottom, bool opaque, std::int32_t align) {
  // A null text is treated like a missing context, so the kit never receives a null string from
  // here.
  CDrawContext* dc = textContext(plux, text);
  if (!dc) return 0;
  // Takes the kit's plain string call, while the two functions below use its UTF-8 calls;
  // non-ASCII text should go through those.
  dc->drawString(text, CRect(left, top, right, bottom), opaque, align);
  return 1;
}

std::int32_t Plux_DrawStringAt(CPlux* plux, const char* text, double x, double y, bool antiAlias) {
  CDrawContext* dc = textContext(plux, text);
  if (!dc) return 0;
  // Placed by a single point, so there is no rectangle to align in and no align argument.
  dc->drawStringUTF8(text, CPoint(x, y), antiAlias);
  return 1;
}

std::int32_t Plux_DrawStringInRect(CPlux* plux, const char* text, double left, double top,
                                   double right, double bottom, std::int32_t align,
                                   bool antiAlias) {
  CDrawContext* dc = textContext(plux, text);
  if (!dc) return 0;
  // The alignment sets only the horizontal placement inside the rectangle, using kPluxLeftText,
  // kPluxCenterText or kPluxRightText.
  dc->drawStringUTF8(text, CRect(left, top, right, bottom), align, antiAlias);
  return 1;
}

std::int32_t Plux_DrawPoint(CPlux* plux, double x, double y, std::int32_t r, std::int32_t g,
                            std::int32_t b, std::int32_t a) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // The colour travels with the call, so no colour has to be set beforehand.
  dc->drawPoint(CPoint(x, y), packColor(r, g, b, a));
  return 1;
}

std::int32_t Plux_GetPoint(CPlux* plux, double x, double y, std::int32_t* r, std::int32_t* g,
                           std::int32_t* b, std::int32_t* a) {
  CDrawContext* dc = context(plux);
  if (!dc) return 0;
  // Each component comes back as 0 to 255. A caller that wants only some of them may pass null for
  // the rest; when the answer is 0, none is written.
  unpackColor(dc->getPoint(CPoint(x, y)), r, g, b, a);
  return 1;
}
