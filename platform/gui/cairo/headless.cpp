/*
 * Renders a frame into plain pixels and can save them as a PNG. An image is copied to a cairo
 * surface, the frame paints on that through a draw context, and the surface is read back into the
 * image. A full render starts from zeroed, transparent pixels, while a partial one paints over the
 * image it is given, so that image must still hold the earlier picture at the frame's present
 * size.
 */
#include "platform/gui/cairo/headless.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/cairo/argb_surface.h"
#include "platform/gui/cairo/cairo_draw_context.h"
#include "platform/gui/cframe.h"
#include "platform/gui/offscreen_render.h"

namespace {

// Beyond this a frame is not an editor but a mistake; cairo's own limit is 32767.
constexpr int kLargestSide = 16384;

// Rounds up so that a fractional edge keeps its pixel: 100.2 gives 101. The negated test sends
// not-a-number to 0 along with zero and negative lengths.
int pixelsOf(CCoord length) {
  if (!(length > 0)) return 0;
  return static_cast<int>(std::min<double>(std::ceil(length), kLargestSide));
}

// Paints area of the frame over image (which has the frame's size).
void paintInto(CFrame& frame, CBitmapPixels& image, const CRect& area) {
  cairo_surface_t* surface = surfaceFromPixels(image);
  if (surface == nullptr) return;
  auto* context = new CCairoDrawContext(surface, area);
  frame.paint(context, area);
  context->forget();
  CBitmapPixels painted;
  // The image is replaced only when the read-back works; otherwise the caller keeps the earlier
  // pixels.
  if (pixelsFromSurface(surface, painted)) image = std::move(painted);
  cairo_surface_destroy(surface);
}

CBitmapPixels blankImage(const CFrame& frame) {
  CBitmapPixels image;
  image.width = pixelsOf(frame.getViewSize().getWidth());
  image.height = pixelsOf(frame.getViewSize().getHeight());
  image.argb.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  return image;
}

}  // namespace

CBitmapPixels renderToImage(CFrame& frame) {
  CBitmapPixels image = blankImage(frame);
  if (!image.empty()) paintInto(frame, image, frame.getLocalArea());
  return image;
}

bool renderInvalid(CFrame& frame, CBitmapPixels& image) {
  // Built only for its size, so that the comparison uses the same rounding and upper limit as
  // renderToImage.
  const CBitmapPixels blank = blankImage(frame);
  if (image.width != blank.width || image.height != blank.height || image.empty()) return false;
  const CRect pending = frame.getInvalidRect();
  if (pending.isEmpty()) return false;
  paintInto(frame, image, pending);
  return true;
}

bool writePng(const CBitmapPixels& image, const char* path) {
  if (image.empty() || path == nullptr) return false;
  cairo_surface_t* surface = surfaceFromPixels(image);
  if (surface == nullptr) return false;
  const bool written = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
