// The photograph, 280 x 400: a vintage studio condenser microphone on a
// table stand in a dim exhibition room. The room is kept soft (out of focus)
// and the metal sharp; the middle of the body is where the editor lays the
// logo, like a maker's badge.
#include <random>

#include "resources/draw/canvas.h"
#include "resources/draw/pictures.h"

namespace {

constexpr double width = 280;
constexpr double height = 400;
// The microphone's vertical axis, 3 pixels left of the picture's middle at 140. Its parts are
// placed as offsets from here, so changing it moves them together.
constexpr double cx = 137;
constexpr double tableEdge = 330;
constexpr double fullTurn = 6.283185307179586;

constexpr Rgb black = rgb255(0, 0, 0);
constexpr Rgb white = rgb255(255, 255, 255);
constexpr Rgb nickel = rgb255(214, 208, 194);

// Horizontal shading of a metal cylinder lit from the upper right, with a
// faint rim light on the left from the wall behind.
cairo_pattern_t* cylinderShade(double x0, double x1, Rgb metal) {
  // The gradient varies only with x, so one shade suits a part of any height. The caller owns the
  // returned pattern: fillCylinder passes it to fillWith, which releases it, while paintMesh
  // releases it itself.
  cairo_pattern_t* shade = cairo_pattern_create_linear(x0, 0, x1, 0);
  addStop(shade, 0.00, mix(metal, black, 0.85));
  addStop(shade, 0.08, mix(metal, black, 0.55));
  addStop(shade, 0.14, mix(metal, black, 0.35));
  addStop(shade, 0.30, mix(metal, black, 0.40));
  addStop(shade, 0.52, mix(metal, black, 0.18));
  // The highlight sits right of centre. Across the body, from x = 79 to 195, it falls at about x =
  // 152.
  addStop(shade, 0.63, mix(metal, white, 0.55));
  addStop(shade, 0.70, mix(metal, black, 0.08));
  addStop(shade, 0.88, mix(metal, black, 0.62));
  addStop(shade, 1.00, mix(metal, black, 0.88));
  return shade;
}

void fillCylinder(cairo_t* cr, double x0, double x1, Rgb metal) { fillWith(cr, cylinderShade(x0, x1, metal)); }

void paintWall(cairo_t* cr) {
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, tableEdge);
  addStop(wall, 0, rgb255(34, 31, 30));
  addStop(wall, 0.55, rgb255(66, 58, 52));
  addStop(wall, 1, rgb255(48, 42, 38));
  cairo_rectangle(cr, 0, 0, width, tableEdge);
  fillWith(cr, wall);
  softSpot(cr, 200, 110, 190, rgb255(170, 140, 105), 0.30);
}

// Out-of-focus lights of the room behind: discs with a brighter rim, as a lens renders them.
void paintBokeh(cairo_t* cr) {
  std::mt19937 random(1961);
  std::uniform_real_distribution<double> across(0, width);
  // Centres stop at y = 300, so even the largest disc, radius 22, ends above the table edge at
  // 330.
  std::uniform_real_distribution<double> down(20, tableEdge - 30);
  std::uniform_real_distribution<double> radius(6, 22);
  std::uniform_real_distribution<double> strength(0.05, 0.16);
  std::uniform_real_distribution<double> warmth(0, 1);
  for (int spot = 0; spot < 22; ++spot) {
    // The draws share one generator, so adding, removing or reordering any of them changes the
    // spots that follow.
    const double x = across(random);
    const double y = down(random);
    const double r = radius(random);
    const Rgb tint = mix(rgb255(120, 170, 190), rgb255(255, 190, 110), warmth(random));
    const double alpha = strength(random);
    cairo_arc(cr, x, y, r, 0, fullTurn);
    setColor(cr, tint, alpha);
    // Keeps the circle for the stroke below, whose inner half lies over the fill and makes the rim
    // stand out.
    cairo_fill_preserve(cr);
    setColor(cr, tint, alpha * 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void paintTable(cairo_t* cr) {
  cairo_pattern_t* top = cairo_pattern_create_linear(0, tableEdge, 0, height);
  addStop(top, 0, rgb255(58, 42, 30));
  addStop(top, 1, rgb255(98, 70, 48));
  cairo_rectangle(cr, 0, tableEdge, width, height - tableEdge);
  fillWith(cr, top);
  // Long, blurred grain of a polished top, running away from the viewer.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> shade(0.02, 0.07);
  // The spacing grows towards the viewer to suggest perspective: about 2.6 pixels at y = 332, but
  // about 4.6 at y = 382.
  for (double y = tableEdge + 2; y < height; y += 2.5 + (y - tableEdge) / 25) {
    cairo_rectangle(cr, 0, y, width, 1);
    setColor(cr, black, shade(random));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, tableEdge, width, 1.5);
  setColor(cr, rgb255(190, 150, 110), 0.45);
  cairo_fill(cr);
  softSpot(cr, 190, tableEdge + 30, 110, rgb255(220, 170, 120), 0.18);
}

void paintPlacard(cairo_t* cr) {
  // The shadow is the card's own size, shifted 2 right and 3 down. Painted first, it shows only
  // along the right and bottom edges.
  cairo_rectangle(cr, 198, 363, 62, 22);
  setColor(cr, black, 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, 196, 360, 62, 22);
  setColor(cr, rgb255(214, 204, 182));
  cairo_fill(cr);
  // Unreadable small print at this distance, as on any museum label.
  for (int line = 0; line < 4; ++line) {
    // The first line is a short, thick heading of 36; the rest shrink to 47, 42 and 37.
    const double length = line == 0 ? 36 : 52 - line * 5;
    cairo_rectangle(cr, 200, 364 + line * 4.5, length, line == 0 ? 2 : 1.3);
    setColor(cr, rgb255(70, 62, 56), line == 0 ? 0.85 : 0.55);
    cairo_fill(cr);
  }
}

void headPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 58, 104);
  cairo_save(cr);
  cairo_translate(cr, cx, 64);
  cairo_scale(cr, 58, 38);
  // Under the scale, the unit half circle becomes a dome 116 wide and 38 high, topping out at y =
  // 26. The arc also draws the left side, joining the starting point to its own start. The path
  // survives the restore, so later strokes keep an even line width.
  cairo_arc(cr, 0, 0, 1, fullTurn / 2, fullTurn);
  cairo_restore(cr);
  cairo_line_to(cr, cx + 58, 104);
  cairo_close_path(cr);
}

void bodyPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 58, 106);
  cairo_line_to(cr, cx + 58, 106);
  // The sides taper from 116 wide at the top to 100 at y = 290, and the bottom curve sags to y =
  // 297.5.
  cairo_curve_to(cr, cx + 56, 200, cx + 52, 260, cx + 50, 290);
  cairo_curve_to(cr, cx + 30, 300, cx - 30, 300, cx - 50, 290);
  cairo_curve_to(cr, cx - 52, 260, cx - 56, 200, cx - 58, 106);
  cairo_close_path(cr);
}

// The microphone's own shadow on the wall: the silhouette laid down many times,
// slightly displaced, stands in for a blur.
void paintWallShadow(cairo_t* cr) {
  // The 25 copies are spaced 3 pixels apart, around an offset of 24 left and 10 down. Where all
  // overlap, the faint layers add up to a little over a third black; towards the outline fewer
  // overlap, which softens the edge.
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      cairo_save(cr);
      cairo_translate(cr, -24 + dx * 3, 10 + dy * 3);
      headPath(cr);
      setColor(cr, black, 0.018);
      cairo_fill(cr);
      bodyPath(cr);
      setColor(cr, black, 0.018);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

void paintBase(cairo_t* cr) {
  softSpot(cr, cx - 6, 362, 80, black, 0.55);
  cairo_save(cr);
  cairo_translate(cr, cx, 360);
  cairo_scale(cr, 58, 12);
  // With y growing downwards, this half turn runs along the front of the base, from right to left.
  // The lines up to y = 354 close the side wall, and the full ellipse painted next covers its
  // straight top edge.
  cairo_arc(cr, 0, 0, 1, 0, fullTurn / 2);
  cairo_restore(cr);
  cairo_line_to(cr, cx - 58, 354);
  cairo_line_to(cr, cx + 58, 354);
  cairo_close_path(cr);
  fillCylinder(cr, cx - 58, cx + 58, rgb255(70, 70, 74));
  cairo_save(cr);
  cairo_translate(cr, cx, 354);
  cairo_scale(cr, 58, 11);
  cairo_arc(cr, 0, 0, 1, 0, fullTurn);
  cairo_restore(cr);
  cairo_pattern_t* top = cairo_pattern_create_linear(cx - 58, 343, cx + 58, 365);
  addStop(top, 0, rgb255(38, 38, 42));
  addStop(top, 0.6, rgb255(92, 92, 98));
  addStop(top, 1, rgb255(30, 30, 34));
  fillWith(cr, top);
}

void paintStand(cairo_t* cr) {
  // The rod comes first, with its foot over the base's top face. The knuckle then covers its upper
  // end, and the threaded collar overlaps the knuckle.
  cairo_rectangle(cr, cx - 4, 310, 8, 46);
  fillCylinder(cr, cx - 4, cx + 4, rgb255(150, 150, 155));
  // Swivel knuckle with its wing screw, seen end-on.
  roundedRect(cr, cx - 24, 300, 48, 14, 5);
  fillCylinder(cr, cx - 24, cx + 24, rgb255(90, 90, 96));
  roundedRect(cr, cx + 22, 302, 14, 10, 3);
  fillCylinder(cr, cx + 22, cx + 36, rgb255(120, 120, 126));
  cairo_rectangle(cr, cx - 18, 290, 36, 11);
  fillCylinder(cr, cx - 18, cx + 18, nickel);
  for (double y = 292; y < 300; y += 2) {
    cairo_rectangle(cr, cx - 18, y, 36, 0.8);
    setColor(cr, black, 0.25);
    cairo_fill(cr);
  }
}

// Fine vertical streaks of a brushed finish, and the blurred reflection of the
// lit wall that a polished cylinder carries.
void paintBrushedFinish(cairo_t* cr) {
  cairo_save(cr);
  bodyPath(cr);
  // The streaks and the reflection are plain rectangles reaching y = 306, beyond the tapering
  // body; the clip trims them to its outline until the restore.
  cairo_clip(cr);
  std::mt19937 random(47);
  std::uniform_real_distribution<double> strength(0, 0.07);
  std::bernoulli_distribution light(0.5);
  for (double x = cx - 58; x < cx + 58; x += 1) {
    cairo_rectangle(cr, x, 106, 1, 200);
    setColor(cr, light(random) ? white : black, strength(random));
    cairo_fill(cr);
  }
  // Alpha is 0 at both ends, which match the 26-pixel strip's sides, so the reflection has no hard
  // edge.
  cairo_pattern_t* reflection = cairo_pattern_create_linear(cx - 40, 0, cx - 14, 0);
  addStop(reflection, 0, rgb255(255, 220, 170), 0);
  addStop(reflection, 0.5, rgb255(255, 220, 170), 0.16);
  addStop(reflection, 1, rgb255(255, 220, 170), 0);
  cairo_rectangle(cr, cx - 40, 106, 26, 200);
  fillWith(cr, reflection);
  cairo_restore(cr);
}

// Pattern selector below the badge: a recessed round knob with its pointer.
void paintSelector(cairo_t* cr) {
  const double y = 248;
  cairo_arc(cr, cx, y, 9, 0, fullTurn);
  setColor(cr, black, 0.45);
  cairo_fill(cr);
  // The knob is 1.5 smaller in radius than the dark disc beneath, leaving a ring that reads as the
  // recess.
  cairo_arc(cr, cx, y, 7.5, 0, fullTurn);
  fillCylinder(cr, cx - 7.5, cx + 7.5, rgb255(70, 68, 66));
  cairo_move_to(cr, cx, y);
  cairo_line_to(cr, cx + 4, y - 5);
  setColor(cr, rgb255(235, 232, 222));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int mark = -1; mark <= 1; ++mark) {
    // The middle dot sits 2 pixels higher, at y = 233 against 235, so the three marks follow the
    // knob's curve.
    cairo_arc(cr, cx + mark * 9, y - 13 + (mark == 0 ? -2 : 0), 1, 0, fullTurn);
    setColor(cr, rgb255(40, 38, 36), 0.8);
    cairo_fill(cr);
  }
}

void paintBody(cairo_t* cr) {
  bodyPath(cr);
  fillCylinder(cr, cx - 58, cx + 58, nickel);
  paintBrushedFinish(cr);
  // The earlier fill used up the outline, so it is laid again for each layer.
  bodyPath(cr);
  cairo_pattern_t* fall = cairo_pattern_create_linear(0, 106, 0, 300);
  addStop(fall, 0, black, 0);
  addStop(fall, 0.75, black, 0.10);
  // The last quarter turns from faint black to warm brown, in keeping with the table below.
  addStop(fall, 1, rgb255(120, 80, 50), 0.30);
  fillWith(cr, fall);
  bodyPath(cr);
  setColor(cr, black, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Seam of the two body shells.
  cairo_rectangle(cr, cx - 56, 214, 112, 1);
  setColor(cr, black, 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 56, 215, 112, 1);
  setColor(cr, white, 0.12);
  cairo_fill(cr);
  paintSelector(cr);
}

void paintCapsule(cairo_t* cr) {
  headPath(cr);
  setColor(cr, rgb255(26, 26, 28));
  cairo_fill(cr);
  // The inner circle is offset 8 right and 8 up, which pulls the bright spot towards the light.
  // The outer radius is 1 more than the disc's, so its rim is almost the darkest tone.
  cairo_pattern_t* membrane = cairo_pattern_create_radial(cx + 8, 58, 2, cx, 66, 34);
  addStop(membrane, 0, rgb255(190, 150, 80));
  addStop(membrane, 0.7, rgb255(110, 82, 40));
  addStop(membrane, 1, rgb255(40, 32, 22));
  cairo_arc(cr, cx, 66, 33, 0, fullTurn);
  fillWith(cr, membrane);
}

void paintMesh(cairo_t* cr) {
  cairo_save(cr);
  headPath(cr);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.7);
  setColor(cr, rgb255(215, 212, 204), 0.55);
  // Each step adds two crossing diagonals, 90 across and 90 down. All go into one path with a
  // single stroke, so the half-transparent wires don't double up in strength where they cross.
  for (double d = -120; d < 120; d += 2.6) {
    cairo_move_to(cr, cx + d - 60, 20);
    cairo_line_to(cr, cx + d + 30, 110);
    cairo_move_to(cr, cx + d + 60, 20);
    cairo_line_to(cr, cx + d - 30, 110);
  }
  cairo_stroke(cr);
  headPath(cr);
  // Overlay darkens under dark greys and brightens under light ones, so this neutral shade rounds
  // the mesh and capsule together without tinting them.
  cairo_pattern_t* round = cylinderShade(cx - 58, cx + 58, rgb255(128, 128, 128));
  cairo_set_source(cr, round);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVERLAY);
  cairo_fill(cr);
  cairo_pattern_destroy(round);
  // The normal operator must be back before the highlight, or the spot would be overlaid too
  // instead of laid on top.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  softSpot(cr, cx + 16, 40, 26, white, 0.22);
  cairo_restore(cr);
}

void paintHeadRims(cairo_t* cr) {
  headPath(cr);
  setColor(cr, mix(nickel, black, 0.3));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // This ring spans y = 100 to 110 and hides the gap between the head's flat bottom at 104 and the
  // body's top at 106, so it must follow both.
  cairo_rectangle(cr, cx - 60, 100, 120, 10);
  fillCylinder(cr, cx - 60, cx + 60, nickel);
  cairo_rectangle(cr, cx - 60, 109, 120, 1);
  setColor(cr, black, 0.45);
  cairo_fill(cr);
  // The ring's overhang keeps light off the top of the body.
  cairo_pattern_t* occlusion = cairo_pattern_create_linear(0, 110, 0, 120);
  addStop(occlusion, 0, black, 0.35);
  addStop(occlusion, 1, black, 0);
  cairo_rectangle(cr, cx - 58, 110, 116, 10);
  fillWith(cr, occlusion);
}

void paintVignette(cairo_t* cr) {
  // Nothing darkens within 120 pixels of the centre. The full 0.6 lies outside the picture: the
  // farthest corner, bottom right, is about 254 away and gets about 0.45.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(cx, 190, 120, cx, 190, 300);
  addStop(vignette, 0, black, 0);
  addStop(vignette, 1, black, 0.6);
  cairo_rectangle(cr, 0, 0, width, height);
  fillWith(cr, vignette);
}

}  // namespace

// Paints from back to front, each layer covering the ones before: room, shadow, stand, body, then
// head. The capsule must precede the mesh that is drawn over it. The vignette darkens the finished
// scene, and the grain comes last so that it is not dimmed with it. The grain step edits pixels
// directly, so the context must target an image surface.
void paintMicrophone(cairo_t* cr) {
  paintWall(cr);
  paintBokeh(cr);
  paintTable(cr);
  paintPlacard(cr);
  paintWallShadow(cr);
  paintBase(cr);
  paintStand(cr);
  paintBody(cr);
  paintCapsule(cr);
  paintMesh(cr);
  paintHeadRims(cr);
  paintVignette(cr);
  addGrain(cairo_get_target(cr), 2.2, 2018);
}
