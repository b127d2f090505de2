// Small cairo helpers shared by the pictures of the drawing program.
#pragma once

#include <cairo.h>

#include <string_view>

struct Rgb {
  double r;
  double g;
  double b;
};

// 0..255 components, the way colours are picked from a swatch.
constexpr Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t);
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Fills the current path with a pattern and releases the pattern.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern);

// A soft disc that fades to nothing at its rim: bokeh, light pools, shadows.
void softSpot(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha);

// Strokes the current path as a glowing line: wide faint halos under a bright core.
void strokeGlow(cairo_t* cr, Rgb glow, Rgb core, double coreWidth);

// Grey antialiasing with slight hinting: crisp stems at small sizes without
// the colour fringes of subpixel rendering, which would show on any screen.
void useSmallTextRendering(cairo_t* cr);

// Text in a bold face, centred on (cx, baseline), shrunk until it fits maxWidth.
void centredLabel(cairo_t* cr, std::string_view face, std::string_view text, double cx, double baseline,
                  double size, double maxWidth);

// Sensor noise over the whole surface, from a fixed seed so runs are repeatable.
void addGrain(cairo_surface_t* surface, double amount, unsigned seed);
