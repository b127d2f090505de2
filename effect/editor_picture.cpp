// The editor picture: a photograph, the logo under its swinging veil, the input
// and output meters, the four buttons, the version text and a border, painted
// whole at every drawing.
#include <cmath>
#include <numbers>

#include "effect/editor_layout.h"
#include "effect/tvorpex_effect.h"

using values::finiteOrZero;

namespace {
constexpr std::int32_t kFontSlot = 0;
constexpr double kFontSize = 13.0;

constexpr double kPhotographX = 10.0;

constexpr double kLogoX = 97.0;
constexpr double kLogoY = 105.0;
constexpr double kVeilSwing = 0.2;  // the veil's opacity swings from 0 to twice this
// The swing advances per drawing, not per second: about 3 s a turn at 30 drawings.
constexpr double kVeilStep = 0.07;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

constexpr double kInputMeterX = 0.0;
constexpr double kOutputMeterX = 290.0;
constexpr double kMeterY = 50.0;
constexpr double kMeterSpan = 300.0;
constexpr double kBarWidth = 5.0;
constexpr double kFrameRight = 9.0;
constexpr double kPixelsPerLevel = 7.0;
constexpr double kAntiAliased = 1.0;

constexpr double kVersionX = 102.0;
constexpr double kVersionRise = 15.0;
constexpr double kWholeNumber = 0.0;
}  // namespace

void TVorpexEffect::doGfx() {
  drawPrologue();
  selectFont(kFontSlot, strings[kFontFaceString], kFontSize);
  picture.pictureWidth = kPictureWidth;
  picture.pictureHeight = kPictureHeight;
  penX = kPhotographX;
  penY = 0.0;
  drawImage(kPhotographImage, kNoScale, kNoRotation);
  drawVeil();
  drawMeter(kInputMeterX, kMeterY, loadShared(chain.inputLevelLeft),
            loadShared(chain.inputLevelRight));
  drawMeter(kOutputMeterX, kMeterY, loadShared(chain.outputLevelLeft),
            loadShared(chain.outputLevelRight));
  drawButtons();
  drawVersion();
  drawBorder();
}

void TVorpexEffect::resetPictureVariables() {
  drawing = DrawingVariables{};
  picture = PictureVariables{};
}

// The veil's opacity comes from the phase before this drawing's step.
void TVorpexEffect::drawVeil() {
  picture.veilAlpha = finiteOrZero(kVeilSwing * std::cos(picture.veilPhase) + kVeilSwing);
  double phase = finiteOrZero(picture.veilPhase + kVeilStep);
  if (phase >= kFullTurn) phase = finiteOrZero(phase - kFullTurn);
  picture.veilPhase = phase;
  penX = kLogoX;
  penY = kLogoY;
  drawImage(kLogoImage, kNoScale, kNoRotation);
  setColor(0.0, 0.0, 0.0, picture.veilAlpha);
  fillRect(kLogoX, kLogoY, kVeilSide, kVeilSide);
}

// Each bar rises from its fixed bottom edge, 7 pixels per level unit: empty at
// the floor, up to the frame's top line at 0 and beyond it above full scale.
void TVorpexEffect::drawMeter(double x, double y, double levelLeft, double levelRight) {
  const double bottom = y + kMeterSpan + 1.0;
  setColor(0.0, 0.0, 0.5, 1.0);
  fillRect(x, bottom, kBarWidth, (y - kPixelsPerLevel * levelLeft) - bottom);
  setColor(0.0, 0.0, 0.5, 1.0);
  fillRect(x + kBarWidth, bottom, kBarWidth, (y - kPixelsPerLevel * levelRight) - bottom);
  setColor(0.0, 0.0, 1.0, 0.5);
  drawLine(x, y, x, y + kMeterSpan, kAntiAliased);
  drawLine(x + kFrameRight, y, x + kFrameRight, y + kMeterSpan, kAntiAliased);
  drawLine(x, y, x + kFrameRight, y, kAntiAliased);
  drawLine(x, y + kMeterSpan, x + kFrameRight, y + kMeterSpan, kAntiAliased);
}

void TVorpexEffect::drawVersion() {
  penX = kVersionX;
  penY = finiteOrZero(picture.pictureHeight - kVersionRise);
  setColor(0.5, 0.5, 0.0, 1.0);
  drawText(strings[kVersionPrefixString]);
  drawNumber(loadShared(versionNumber), kWholeNumber);
}

void TVorpexEffect::drawBorder() {
  const double right = finiteOrZero(picture.pictureWidth - 1.0);
  const double bottom = finiteOrZero(picture.pictureHeight - 1.0);
  penX = 0.0;
  penY = 0.0;
  setColor(0.0, 0.0, 1.0, 0.5);
  lineTo(right, 0.0);
  lineTo(right, bottom);
  lineTo(0.0, bottom);
  lineTo(0.0, 0.0);
}
