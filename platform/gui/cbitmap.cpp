/*
 * Decodes images into ARGB pixels and draws parts of them. The public draw calls differ only in
 * opacity and colour key and meet in drawWith, which cuts the requested area to the bitmap, works
 * out each pixel's final alpha and hands the finished block to the context. A bitmap that did not
 * load has no pixels, and drawing it does nothing.
 */
#include "platform/gui/cbitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/backend.h"
#include "platform/gui/backend_use.h"
#include "platform/gui/cdrawcontext.h"
#include "platform/os/resources.h"

namespace {

constexpr const char* kResourceType = "DATA";

ResourceBytes lookUp(const CResourceDescription& desc) {
  if (desc.getType() == CResourceDescription::kIntegerType)
    return findResource(kResourceType, desc.getId());
  return findResource(kResourceType, desc.getName());
}

bool sameColour(std::uint32_t argb, const CColor& key) {
  return ((argb >> 16) & 0xffu) == key.red && ((argb >> 8) & 0xffu) == key.green &&
         (argb & 0xffu) == key.blue;
}

// Far beyond any surface, and still inside the range of a pixel index.
constexpr double kFarthest = 1e7;

int32 pixelIndex(double coordinate) {
  // Clamping first keeps the cast within int32. floor, unlike a plain cast, sends -0.5 to -1, so
  // pixels left of zero are not shifted.
  return static_cast<int32>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest)));
}

// Clamping does not remove not-a-number, and converting that to an integer is undefined, so such
// input is turned away beforehand.
bool usable(const CRect& r, const CPoint& p) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
         std::isfinite(r.bottom) && std::isfinite(p.x) && std::isfinite(p.y);
}

std::uint32_t withAlpha(std::uint32_t argb, std::uint32_t alpha) {
  return (argb & 0x00ffffffu) | (alpha << 24);
}

}  // namespace

CBitmap::CBitmap(const CResourceDescription& desc) {
  const ResourceBytes bytes = lookUp(desc);
  if (bytes && !gui_backend::decodeImage(bytes.data, bytes.size, pixels)) pixels = {};
}

CBitmap::CBitmap(CBitmapPixels pixels_) : pixels(std::move(pixels_)) {
  // A negative side counts as 0 here; cast directly, it would become a huge size.
  const auto count = static_cast<std::size_t>(std::max(pixels.width, 0)) *
                     static_cast<std::size_t>(std::max(pixels.height, 0));
  // Sizes that disagree with the data would make drawing read past it.
  if (pixels.empty() || pixels.argb.size() < count) pixels = {};
}

CBitmap::~CBitmap() = default;

CBitmap* CBitmap::createFromFile(const char* path) {
  if (path == nullptr || *path == '\0') return nullptr;
  // No CBitmap exists yet to hold a backend use of its own, so this one covers the decoding.
  gui_backend::CBackendUse use;
  CBitmapPixels decoded;
  if (!gui_backend::decodeImageFile(path, decoded)) return nullptr;
  return new CBitmap(std::move(decoded));
}

void CBitmap::draw(CDrawContext* context, const CRect& dest, const CPoint& srcOffset) {
  drawWith(context, dest, srcOffset, 255, false);
}

void CBitmap::drawTransparent(CDrawContext* context, const CRect& dest, const CPoint& srcOffset) {
  drawWith(context, dest, srcOffset, 255, true);
}

void CBitmap::drawAlphaBlend(CDrawContext* context, const CRect& dest, const CPoint& srcOffset,
                             std::uint8_t opacity) {
  drawWith(context, dest, srcOffset, opacity, false);
}

// Cuts out the part to draw, with the key, the no-alpha flag and the opacity
// already applied, so that a backend only blends a block of pixels.
void CBitmap::drawWith(CDrawContext* context, const CRect& dest, const CPoint& srcOffset,
                       std::uint8_t opacity, bool keyed) {
  if (context == nullptr || pixels.empty() || opacity == 0 || !usable(dest, srcOffset)) return;
  CRect place = dest;
  place.normalize();
  const int32 destX = pixelIndex(place.left);
  const int32 destY = pixelIndex(place.top);
  int32 srcX = pixelIndex(srcOffset.x);
  int32 srcY = pixelIndex(srcOffset.y);
  // Both edges are floored, not the width, so neighbours meet without gap or overlap: 0.5 to 10.5
  // covers pixels 0 to 9, and a rectangle starting at 10.5 begins at 10.
  int32 width = pixelIndex(place.right) - destX;
  int32 height = pixelIndex(place.bottom) - destY;
  int32 skipX = 0;
  int32 skipY = 0;
  // A negative offset starts before the bitmap: that part has nothing to show.
  if (srcX < 0) {
    skipX = -srcX;
    srcX = 0;
  }
  if (srcY < 0) {
    skipY = -srcY;
    srcY = 0;
  }
  // With srcOffset.x at -3, a destination 10 wide and a bitmap 20 wide, skipX is 3 and the width
  // is min(10 - 3, 20 - 0) = 7, drawn 3 pixels in from the left edge.
  width = std::min(width - skipX, pixels.width - srcX);
  height = std::min(height - skipY, pixels.height - srcY);
  if (width <= 0 || height <= 0) return;

  CBitmapPixels part;
  part.width = width;
  part.height = height;
  part.argb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int32 y = 0; y < height; ++y) {
    for (int32 x = 0; x < width; ++x) {
      std::uint32_t argb = pixels.at(srcX + x, srcY + y);
      std::uint32_t alpha = noAlpha ? 255u : argb >> 24;
      // Comes after the no-alpha choice, so key-coloured pixels vanish even from a bitmap drawn as
      // opaque.
      if (keyed && sameColour(argb, transparentColor)) alpha = 0;
      // The 127 rounds to nearest: alpha 128 at opacity 128 gives 64. Opacity 255 leaves alpha
      // unchanged.
      alpha = (alpha * opacity + 127u) / 255u;
      part.argb.push_back(withAlpha(argb, alpha));
    }
  }
  context->drawPixels(part, CPoint(destX + skipX, destY + skipY));
}
