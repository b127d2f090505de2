// The maker's mark, 99 x 99: a teal ring around a "Z" whose stroke breaks
// into a waveform, glowing on near-black, the name underneath.
#include "resources/draw/canvas.h"
#include "resources/draw/pictures.h"

namespace {

constexpr double size = 99;
constexpr double cx = 49.5;
constexpr double cy = 42;
constexpr Rgb glowTeal = rgb255(0, 200, 180);
constexpr Rgb coreTeal = rgb255(150, 255, 235);

void paintBackdrop(cairo_t* cr) {
  cairo_pattern_t* dark = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 70);
  addStop(dark, 0, rgb255(14, 30, 32));
  addStop(dark, 1, rgb255(4, 6, 7));
  cairo_rectangle(cr, 0, 0, size, size);
  fillWith(cr, dark);
  softSpot(cr, cx, cy, 40, glowTeal, 0.12);
}

void paintRing(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 31, 0, 6.283185307179586);
  strokeGlow(cr, glowTeal, coreTeal, 2.2);
}

// The diagonal of the Z is a short burst of signal, the product's subject.
void paintMonogram(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 15, cy - 16);
  cairo_line_to(cr, cx + 15, cy - 16);
  cairo_line_to(cr, cx + 5, cy - 5);
  cairo_line_to(cr, cx + 1, cy - 9);
  cairo_line_to(cr, cx - 3, cy + 7);
  cairo_line_to(cr, cx - 6, cy + 3);
  cairo_line_to(cr, cx - 15, cy + 16);
  cairo_line_to(cr, cx + 15, cy + 16);
  strokeGlow(cr, glowTeal, coreTeal, 3);
}

void paintName(cairo_t* cr) {
  useSmallTextRendering(cr);
  softSpot(cr, cx, 87, 30, glowTeal, 0.10);
  setColor(cr, glowTeal, 0.35);
  centredLabel(cr, "Liberation Sans", "ZORVANTIC", cx, 91.5, 11, 86);
  setColor(cr, coreTeal);
  centredLabel(cr, "Liberation Sans", "ZORVANTIC", cx, 91, 11, 86);
}

}  // namespace

void paintLogo(cairo_t* cr) {
  paintBackdrop(cr);
  paintRing(cr);
  paintMonogram(cr);
  paintName(cr);
}
