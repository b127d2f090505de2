/*
 * Releases cairo's cached data before fontconfig's, because cairo's fonts hold fontconfig objects.
 */
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/gui/offscreen_render.h"

void releaseProcessFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}
