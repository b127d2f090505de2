// The four buttons: each shows its switch and toggles it when a drawing finds
// the left button held alone over it. One latch serves all four, so a press
// toggles once, and dragging on to another button toggles nothing more.
#include "effect/editor_layout.h"
#include "effect/tvorpex_effect.h"

using values::isTrue;
using values::nearlyEqual;

namespace {
struct Button {
  std::int32_t slider;
  double x;
  double y;
  std::int32_t imageWhenFalse;
  std::int32_t imageOtherwise;
};

// The bypass shows its "on" picture when its value is true; the three stages
// are on while theirs is 0.
constexpr Button kButtons[] = {
    {kPreCompressionSlider, 0.0, 0.0, kPreCompressionOnImage, kPreCompressionOffImage},
    {kPreFilterSlider, 100.0, 0.0, kPreFilterOnImage, kPreFilterOffImage},
    {kMonoSlider, 200.0, 0.0, kMonoOnImage, kMonoOffImage},
    {kBypassSlider, 0.0, 380.0, kBypassOffImage, kBypassOnImage},
};

constexpr double kImageInset = 3.0;
constexpr double kLeftButtonAlone = 1.0;

bool inside(const Button& button, double x, double y) {
  return button.x <= x && x < button.x + kButtonWidth && button.y <= y &&
         y < button.y + kButtonHeight;
}
}  // namespace

// A switch holding anything but 0 or 1 (a restored state may) is left alone.
void TVorpexEffect::drawButtons() {
  for (const Button& button : kButtons) {
    double& shared = sliderValue(button.slider);
    double value = loadShared(shared);
    const bool hit = inside(button, drawing.drawMouseX, drawing.drawMouseY) &&
                     nearlyEqual(drawing.drawMouseButtons, kLeftButtonAlone);
    if (hit) {
      if (!isTrue(value) && !isTrue(picture.buttonLatch)) {
        value = 1.0;
        storeShared(shared, value);
        picture.buttonLatch = 1.0;
      }
      if (nearlyEqual(value, 1.0) && !isTrue(picture.buttonLatch)) {
        value = 0.0;
        storeShared(shared, value);
        picture.buttonLatch = 1.0;
      }
    }
    if (!isTrue(drawing.drawMouseButtons)) picture.buttonLatch = 0.0;
    penX = button.x + kImageInset;
    penY = button.y;
    drawImage(isTrue(value) ? button.imageOtherwise : button.imageWhenFalse, kNoScale,
              kNoRotation);
  }
}
