// The painters of the ten pictures; each paints its whole surface.
#pragma once

#include <cairo.h>

void paintLogo(cairo_t* cr);
void paintMicrophone(cairo_t* cr);

// Ids 2..9: the four switch buttons, each lit and dim.
void paintButton(cairo_t* cr, int id);
