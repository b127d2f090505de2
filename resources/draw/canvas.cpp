/*
 * Wraps cairo's path, source and pattern calls for the painters, which build a path and then fill
 * or stroke it. Fills and strokes here consume the current path, and colours, line widths and
 * fonts stay set on the context afterwards. Grain is the exception: it bypasses the context and
 * edits the surface's pixels, so it belongs after the drawing.
 */
#include "resources/draw/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

Rgb mix(Rgb a, Rgb b, double t) {
  // t = 0 gives a and t = 1 gives b; t isn't clamped. From 0.2 to 1.0 at t = 0.5 gives 0.6.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  constexpr double quarter = 1.5707963267948966;
  // Without a fresh sub-path, the first arc would be joined by a line to the previous current
  // point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -quarter, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, quarter);
  cairo_arc(cr, x + radius, y + h - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  // Drops the caller's reference, so the pattern must not be used after this call; the context
  // keeps its own while it is the source.
  cairo_pattern_destroy(pattern);
}

void softSpot(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha) {
  cairo_pattern_t* spot = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  addStop(spot, 0, c, alpha);
  addStop(spot, 0.55, c, alpha * 0.55);
  addStop(spot, 1, c, 0);
  cairo_arc(cr, x, y, radius, 0, 6.283185307179586);
  fillWith(cr, spot);
}

void strokeGlow(cairo_t* cr, Rgb glow, Rgb core, double coreWidth) {
  // Each stroke consumes the path, so a copy is kept to replay for every pass.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Four passes, halo 6, 4.5, 3 and 1.5, go from wide and faint to narrow and stronger. With
  // coreWidth 2.2 the first is about 18 wide at alpha 0.027, the last about 6.2 at 0.107.
  for (double halo = 6.0; halo >= 1.5; halo -= 1.5) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColor(cr, glow, 0.16 / halo);
    cairo_set_line_width(cr, coreWidth * (1 + halo * 1.2));
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  setColor(cr, core);
  cairo_set_line_width(cr, coreWidth);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void useSmallTextRendering(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void centredLabel(cairo_t* cr, std::string_view face, std::string_view text, double cx, double baseline,
                  double size, double maxWidth) {
  const std::string label(text);
  const std::string family(face);
  cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_text_extents_t extents{};
  // The starting size must exceed 6, or no size is set or measured. The last size tried is above
  // 6, and text still too wide then is drawn overflowing.
  for (; size > 6; size -= 0.25) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, label.c_str(), &extents);
    if (extents.x_advance <= maxWidth) break;
  }
  // A whole-pixel start keeps the hinted stems crisp at button size.
  cairo_move_to(cr, std::round(cx - extents.x_advance / 2), baseline);
  cairo_show_text(cr, label.c_str());
}

void addGrain(cairo_surface_t* surface, double amount, unsigned seed) {
  // Pending drawing must reach the pixels before they are edited directly; marking the surface
  // dirty afterwards tells cairo they changed.
  cairo_surface_flush(surface);
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0.0, amount);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      // One shift serves all three channels, so the grain varies brightness rather than hue,
      // except where clamping cuts a channel.
      const double shift = noise(random);
      std::uint32_t pixel = 0;
      for (int channel = 0; channel < 3; ++channel) {
        const int value = static_cast<int>((row[x] >> (8 * channel)) & 0xff);
        const int grained = std::clamp(static_cast<int>(std::lround(value + shift)), 0, 255);
        pixel |= static_cast<std::uint32_t>(grained) << (8 * channel);
      }
      // The top byte becomes 0, which RGB24 ignores; a surface with alpha would turn transparent.
      row[x] = pixel;
    }
  }
  cairo_surface_mark_dirty(surface);
}
