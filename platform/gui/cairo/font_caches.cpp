#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/gui/cairo/headless.h"

void releaseProcessFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}
