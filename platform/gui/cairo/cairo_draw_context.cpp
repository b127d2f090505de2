/*
 * Draws the kit's shapes, text and bitmaps on a cairo surface. A drawing call opens a Scope, which
 * saves the cairo state, applies the clip and picks the antialiasing; its destructor puts all of
 * it back, so colours, line widths and fonts do not leak into the next call. Paths are built
 * inside the Scope and then filled or stroked. Measuring text needs no clip and uses a bare save
 * and restore.
 */
#include "platform/gui/cairo/cairo_draw_context.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/gui/cairo/argb_surface.h"
#include "platform/gui/cairo/text_utf8.h"
#include "platform/gui/cfontdesc.h"
#include "platform/gui/pixel_area.h"

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

void rectanglePath(cairo_t* cr, const CRect& rect) {
  cairo_rectangle(cr, rect.left, rect.top, rect.getWidth(), rect.getHeight());
}

// The clip follows the pixel-centre rule whatever the draw mode, so that text
// and shapes never bleed a partly covered pixel past it.
void clipTo(cairo_t* cr, const CRect& rect) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  rectanglePath(cr, rect);
  cairo_clip(cr);
}

std::string toUtf8(const char* text, CTextEncoding encoding) {
  return encoding == CTextEncoding::kAnsi ? ansiToUtf8(text) : sanitizeUtf8(text);
}

}  // namespace

// The order matters: saving first lets the destructor undo the clips, and antialiasing is set last
// because clipTo turns it off. A second clip narrows the first, so text stays inside both.
CCairoDrawContext::Scope::Scope(CCairoDrawContext& owner, const CRect* extra) : cr(owner.cr) {
  cairo_save(cr);
  clipTo(cr, owner.getClipRect());
  if (extra) clipTo(cr, *extra);
  cairo_set_antialias(cr, owner.isAntiAliased() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

CCairoDrawContext::Scope::~Scope() { cairo_restore(cr); }

// The context takes its own reference to the surface, released with it in the destructor.
CCairoDrawContext::CCairoDrawContext(cairo_surface_t* surface, const CRect& clip)
    : CDrawContext(clip), cr(cairo_create(surface)) {}

CCairoDrawContext::~CCairoDrawContext() { cairo_destroy(cr); }

void CCairoDrawContext::setSource(const CColor& color) {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha / 255.0);
}

void CCairoDrawContext::fillRect(const CRect& rect) {
  Scope scope(*this);
  setSource(getFillColor());
  rectanglePath(cr, rect);
  cairo_fill(cr);
}

// The ring is filled rather than stroked, so that it covers exactly the
// border pixels of the filled area in both draw modes.
void CCairoDrawContext::strokeRect(const CRect& rect) {
  Scope scope(*this);
  setSource(getFrameColor());
  rectanglePath(cr, rect);
  CRect inner = rect;
  inner.inset(1, 1);
  // With the even-odd rule the inner rectangle becomes a hole: a 10 by 6 area keeps a ring around
  // 8 by 4. When too thin for a hole, the area is filled whole.
  if (!inner.isEmpty()) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rectanglePath(cr, inner);
  }
  cairo_fill(cr);
}

// Adds a unit circle under a scaled matrix. The matrix is restored before the caller strokes, so
// the path keeps its stretched shape while the pen stays evenly one pixel wide. With no radius
// left nothing is added, and the caller draws nothing.
void CCairoDrawContext::ellipsePath(const CRect& rect, double inset) {
  const double rx = rect.getWidth() / 2 - inset;
  const double ry = rect.getHeight() / 2 - inset;
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, rect.left + rect.getWidth() / 2, rect.top + rect.getHeight() / 2);
  cairo_scale(cr, rx, ry);
  // Starts afresh, so that no line joins an earlier point to the circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

void CCairoDrawContext::fillEllipse(const CRect& rect) {
  Scope scope(*this);
  setSource(getFillColor());
  ellipsePath(rect, 0);
  cairo_fill(cr);
}

void CCairoDrawContext::strokeEllipse(const CRect& rect) {
  Scope scope(*this);
  setSource(getFrameColor());
  cairo_set_line_width(cr, 1);
  // The pen is centred on the path, so half a pixel inwards puts its outer edge on the rectangle:
  // 10 wide gives radius 4.5, covered from 4 to 5.
  ellipsePath(rect, 0.5);
  cairo_stroke(cr);
}

void CCairoDrawContext::fillArc(const CRect& rect, double startDegrees, double sweepDegrees) {
  const double rx = rect.getWidth() / 2;
  const double ry = rect.getHeight() / 2;
  Scope scope(*this);
  setSource(getFillColor());
  cairo_save(cr);
  cairo_translate(cr, rect.left + rx, rect.top + ry);
  cairo_scale(cr, rx, ry);
  // Starting at the centre makes cairo_arc add the line to the arc's first point; closing the path
  // adds the other side of the slice.
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 1, radians(startDegrees), radians(startDegrees + sweepDegrees));
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_fill(cr);
}

void CCairoDrawContext::strokeArc(const CRect& rect, double startDegrees, double sweepDegrees) {
  const double rx = rect.getWidth() / 2 - 0.5;
  const double ry = rect.getHeight() / 2 - 0.5;
  // Too small for a pen inside the rectangle; this also keeps a zero scale, which cairo treats as
  // an error, away from the context.
  if (rx <= 0 || ry <= 0) return;
  Scope scope(*this);
  setSource(getFrameColor());
  cairo_set_line_width(cr, 1);
  cairo_save(cr);
  cairo_translate(cr, rect.left + rect.getWidth() / 2, rect.top + rect.getHeight() / 2);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  // The angles are measured on the circle before it is stretched, so in a flat ellipse 45 degrees
  // does not look like 45.
  cairo_arc(cr, 0, 0, 1, radians(startDegrees), radians(startDegrees + sweepDegrees));
  cairo_restore(cr);
  cairo_stroke(cr);
}

void CCairoDrawContext::strokeLine(const CPoint& from, const CPoint& to) {
  const bool exact = !isAntiAliased();
  // Half a pixel moves the line onto pixel centres: at y = 3 the pen then covers 3 to 4, one full
  // row, instead of half of two rows.
  const CPoint a = exact ? pixelCentre(from) : CPoint(from.x + 0.5, from.y + 0.5);
  const CPoint b = exact ? pixelCentre(to) : CPoint(to.x + 0.5, to.y + 0.5);
  Scope scope(*this);
  setSource(getFrameColor());
  cairo_set_line_width(cr, 1);
  // Square caps add half a pixel at each end, so a line from x = 2 to 5 covers pixels 2 to 5, both
  // ends included.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

void CCairoDrawContext::setPixel(int32 x, int32 y, const CColor& color) {
  Scope scope(*this);
  // Overrides the mode set by the Scope, so that the pixel is covered fully or not at all.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  setSource(color);
  cairo_rectangle(cr, x, y, 1, 1);
  cairo_fill(cr);
}

void CCairoDrawContext::blendPixels(const CBitmapPixels& pixels, const CPoint& topLeft) {
  cairo_surface_t* image = surfaceFromPixels(pixels);
  if (image == nullptr) return;
  Scope scope(*this);
  // Whole coordinates keep image pixels on surface pixels without blending neighbours. Flooring
  // also goes down below zero: 2.7 becomes 2 and -0.3 becomes -1.
  cairo_set_source_surface(cr, image, std::floor(topLeft.x), std::floor(topLeft.y));
  cairo_paint(cr);
  // Drops only our reference; the context holds its own while the image is its source.
  cairo_surface_destroy(image);
}

// False for a size that is zero, negative, NaN or infinite, before cairo sees it. It changes the
// font of the current state, so callers save that state first.
bool CCairoDrawContext::selectFont() {
  const CFontDesc* selected = getFont();
  if (!(selected->getSize() > 0) || !std::isfinite(selected->getSize())) return false;
  const int32 style = selected->getStyle();
  cairo_select_font_face(cr, selected->getName(),
                         style & kItalicFace ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         style & kBoldFace ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, selected->getSize());
  return true;
}

double CCairoDrawContext::measureText(const char* text, CTextEncoding encoding) {
  cairo_save(cr);
  double width = 0;
  if (selectFont()) {
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, toUtf8(text, encoding).c_str(), &extents);
    // The advance, unlike the width of the ink, counts leading and trailing spaces.
    width = extents.x_advance;
  }
  cairo_restore(cr);
  return width;
}

CFontMetrics CCairoDrawContext::fontMetrics() {
  cairo_save(cr);
  // These defaults are returned when no font can be selected.
  CFontMetrics metrics;
  if (selectFont()) {
    cairo_font_extents_t extents{};
    cairo_font_extents(cr, &extents);
    metrics = {extents.ascent, extents.descent};
  }
  cairo_restore(cr);
  return metrics;
}

void CCairoDrawContext::showText(const char* text, CTextEncoding encoding, const CPoint& origin,
                                 const CRect& clip, bool antialias) {
  Scope scope(*this, &clip);
  // Leaving here still restores the state, through the Scope's destructor.
  if (!selectFont()) return;
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options,
                                   antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(cr, options);
  // The context has copied the options, so they can go at once.
  cairo_font_options_destroy(options);
  setSource(getFontColor());
  // Cairo takes this point as the left end of the baseline, not as the top of the text.
  cairo_move_to(cr, origin.x, origin.y);
  cairo_show_text(cr, toUtf8(text, encoding).c_str());
}
