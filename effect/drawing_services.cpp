// The shapes, images and the prologue of the drawing section: pen moves, lines,
// filled rectangles and images, turned into the adapter's drawing calls with
// the current colour converted to bytes on the way.
#include <cmath>
#include <cstdint>

#include "adapter/plux.h"
#include "effect/tvorpex_effect.h"

using values::finiteOrZero;
using values::isTrue;
using values::toInt;
using values::toColorByte;

namespace {
constexpr double kAntiAliasThreshold = 0.5;
constexpr double kByteScale = 255.0;

struct Bytes {
  std::int32_t red, green, blue, alpha;
};

Bytes colorBytes(const TVorpexEffect::DrawingVariables& d) {
  return {toColorByte(d.colorRed), toColorByte(d.colorGreen), toColorByte(d.colorBlue),
          toColorByte(d.colorAlpha)};
}

// Not a number asks for anti-aliasing: only a clear "no" turns it off.
std::int32_t lineDrawMode(double antiAlias) {
  return antiAlias < kAntiAliasThreshold ? kPluxCopyMode : kPluxAntiAliasing;
}

// The pen is the caller's: a line may start elsewhere than where the pen stands.
void strokeLine(CPlux* plux, const Bytes& c, std::int32_t mode, double fromX, double fromY,
                double toX, double toY) {
  Plux_SetFrameColor(plux, c.red, c.green, c.blue, c.alpha);
  Plux_SetDrawMode(plux, mode);
  Plux_MoveTo(plux, fromX, fromY);
  Plux_LineTo(plux, toX, toY);
}

// Rectangles are filled pixel-exact between floored corners, in either order.
void fillBetween(CPlux* plux, const Bytes& c, double x1, double y1, double x2, double y2) {
  Plux_SetFillColor(plux, c.red, c.green, c.blue, c.alpha);
  Plux_SetDrawMode(plux, kPluxCopyMode);
  Plux_DrawRect(plux, std::floor(x1), std::floor(y1), std::floor(x2), std::floor(y2),
                kPluxDrawFilled);
}

// The clear colour is cut toward zero without the usual nudge; a value beyond
// any integer packs no colour at all rather than an arbitrary one.
std::int64_t packedColor(double value) {
  constexpr double limit = 9.2e18;
  if (!(std::fabs(value) < limit)) return 0;
  return static_cast<std::int64_t>(value);
}

double colorChannel(std::int64_t packed, int shift) {
  return static_cast<double>((packed >> shift) & 0xff) / kByteScale;
}

double finiteSize(double size) { return std::isfinite(size) ? size : 0.0; }
}  // namespace

void TVorpexEffect::setColor(double red, double green, double blue, double alpha) {
  drawing.colorRed = finiteOrZero(red);
  drawing.colorGreen = finiteOrZero(green);
  drawing.colorBlue = finiteOrZero(blue);
  drawing.colorAlpha = finiteOrZero(alpha);
}

void TVorpexEffect::drawPrologue() {
  std::int32_t width = 0;
  std::int32_t height = 0;
  if (Plux_GetEditorSize(pPlux, &width, &height) != 0) {
    drawing.drawWidth = static_cast<double>(width);
    drawing.drawHeight = static_cast<double>(height);
  }
  drawing.drawMouseButtons = finiteOrZero(mouseButtons);
  drawing.drawMouseX = finiteOrZero(mouseX);
  drawing.drawMouseY = finiteOrZero(mouseY);
  if (isTrue(drawing.clearColor)) {
    const std::int64_t packed = packedColor(drawing.clearColor);
    setColor(colorChannel(packed, 0), colorChannel(packed, 8), colorChannel(packed, 16), 1.0);
    penX = 0.0;
    penY = 0.0;
    drawRectTo(drawing.drawWidth, drawing.drawHeight);
  }
  setColor(0.0, 0.0, 0.0, 1.0);
  penX = 0.0;
  penY = 0.0;
}

void TVorpexEffect::lineTo(double x, double y) {
  strokeLine(pPlux, colorBytes(drawing), kPluxAntiAliasing, penX, penY, x, y);
  penX = x;
  penY = y;
}

double TVorpexEffect::drawLine(double x1, double y1, double x2, double y2, double antiAlias) {
  strokeLine(pPlux, colorBytes(drawing), lineDrawMode(antiAlias), x1, y1, x2, y2);
  penX = x2;
  penY = y2;
  return 0.0;
}

// The far corner comes from the stored pen, so a negative size fills toward
// the top or the left of (x, y).
double TVorpexEffect::fillRect(double x, double y, double w, double h) {
  penX = finiteOrZero(x + w);
  penY = finiteOrZero(y + h);
  fillBetween(pPlux, colorBytes(drawing), x, y, penX, penY);
  return 0.0;
}

double TVorpexEffect::drawRectTo(double x, double y) {
  const double fromX = penX;
  const double fromY = penY;
  penX = finiteOrZero(x);
  penY = finiteOrZero(y);
  fillBetween(pPlux, colorBytes(drawing), fromX, fromY, x, y);
  return 0.0;
}

// Images are drawn at their own size; scale and rotation are accepted for the
// sections' sake and have no effect.
double TVorpexEffect::drawImage(double image, double /*scale*/, double /*rotation*/) {
  const ImageRecord& record = getImage(toInt(image));
  const double left = penX;
  const double top = penY;
  const double right = penX + finiteSize(record.width);
  const double bottom = penY + finiteSize(record.height);
  if (Plux_BitmapDraw(record.bitmap, pPlux, left, top, right, bottom, 0.0, 0.0) != 0) return 0.0;
  Plux_SetFillColor(pPlux, 255, 0, 0, 255);
  Plux_DrawRect(pPlux, left, top, right, bottom, kPluxDrawFilled);
  Plux_SetFontColor(pPlux, 255, 255, 0, 255);
  Plux_DrawString(pPlux, "ERROR", left, top, right, bottom, false, kPluxCenterText);
  return 0.0;
}
