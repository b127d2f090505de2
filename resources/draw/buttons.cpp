// The switch buttons: 100 x 20, an indicator lamp and a label naming the
// stage and its state. Lit buttons glow in the stage's colour, dim ones sit
// back in grey so the state reads at a glance.
#include <array>
#include <string_view>

#include "resources/draw/canvas.h"
#include "resources/draw/pictures.h"

namespace {

struct ButtonLook {
  int id;
  std::string_view label;
  bool lit;
  Rgb accent;
};

constexpr Rgb black = rgb255(0, 0, 0);
constexpr Rgb white = rgb255(255, 255, 255);
constexpr Rgb teal = rgb255(0, 170, 155);
constexpr Rgb amber = rgb255(230, 120, 20);

constexpr std::array<ButtonLook, 8> buttonLooks{{
    {2, "PRE-COMP ON", true, teal},
    {3, "PRE-COMP OFF", false, teal},
    {4, "PRE-FILTER ON", true, teal},
    {5, "PRE-FILTER OFF", false, teal},
    {6, "MONO ON", true, teal},
    {7, "MONO OFF", false, teal},
    // Bypass is a warning state, so its lit face is amber.
    {8, "BYPASS ON", true, amber},
    {9, "BYPASS OFF", false, amber},
}};

constexpr double width = 100;
constexpr double height = 20;
constexpr double lampX = 9.5;
constexpr double lampY = 10;

void paintFace(cairo_t* cr, const ButtonLook& look) {
  setColor(cr, rgb255(10, 12, 13));
  cairo_paint(cr);
  const Rgb top = look.lit ? mix(look.accent, white, 0.15) : rgb255(52, 56, 59);
  const Rgb bottom = look.lit ? mix(look.accent, black, 0.45) : rgb255(28, 30, 32);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, height);
  addStop(face, 0, top);
  addStop(face, 1, bottom);
  roundedRect(cr, 0.5, 0.5, width - 1, height - 1, 3);
  fillWith(cr, face);
  roundedRect(cr, 0.5, 0.5, width - 1, height - 1, 3);
  setColor(cr, black, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A one-pixel sheen under the top edge gives the face some relief.
  cairo_rectangle(cr, 3, 1, width - 6, 1);
  setColor(cr, white, look.lit ? 0.35 : 0.12);
  cairo_fill(cr);
}

void paintLamp(cairo_t* cr, const ButtonLook& look) {
  if (look.lit) softSpot(cr, lampX, lampY, 8, mix(look.accent, white, 0.5), 0.7);
  cairo_arc(cr, lampX, lampY, 3.5, 0, 6.283185307179586);
  setColor(cr, black, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke_preserve(cr);
  const Rgb centre = look.lit ? mix(look.accent, white, 0.9) : mix(look.accent, rgb255(20, 20, 20), 0.7);
  const Rgb rim = look.lit ? mix(look.accent, white, 0.3) : mix(look.accent, black, 0.85);
  cairo_pattern_t* glass = cairo_pattern_create_radial(lampX - 0.8, lampY - 0.8, 0, lampX, lampY, 3.5);
  addStop(glass, 0, centre);
  addStop(glass, 1, rim);
  fillWith(cr, glass);
}

void paintLabel(cairo_t* cr, const ButtonLook& look) {
  useSmallTextRendering(cr);
  // The editor shows the right-hand button 3 pixels short, so the label
  // centres between the lamp and a margin that stays visible.
  constexpr double left = 16;
  constexpr double right = 95;
  constexpr double centre = (left + right) / 2;
  constexpr std::string_view face = "Liberation Sans Narrow";
  if (look.lit) {
    setColor(cr, black, 0.4);
    centredLabel(cr, face, look.label, centre + 1, 15, 12, right - left);
  }
  setColor(cr, look.lit ? rgb255(250, 255, 252) : rgb255(140, 148, 152));
  centredLabel(cr, face, look.label, centre, 14, 12, right - left);
}

}  // namespace

void paintButton(cairo_t* cr, int id) {
  for (const ButtonLook& look : buttonLooks) {
    if (look.id != id) continue;
    paintFace(cr, look);
    paintLamp(cr, look);
    paintLabel(cr, look);
  }
}
