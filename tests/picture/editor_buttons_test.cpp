// The buttons: what a left click does to the switches, seen by the next
// drawing and by the host's getParameter.
#include <gtest/gtest.h>

#include "platform/gui/guitypes.h"
#include "tests/picture/picture_host.h"

namespace {
// Slider numbers count from 1 and parameter indexes from 0, so the click at (50, 390) is seen as
// slider 4 and as parameter 3. Each test starts with the editor open and already drawn once.
class EditorButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(host.aeffect, nullptr);
    ASSERT_TRUE(host.openEditor());
    host.paint();
  }
  double slider(std::int32_t number) { return host.effect->sliderValue(number); }

  PictureHost host;
};

TEST_F(EditorButtons, ALeftPressTogglesInTheNextDrawingWhichShowsTheOtherImage) {
  host.press(50, 10, kLButton);
  // The press alone changes nothing; the toggle happens inside the drawing that follows.
  EXPECT_EQ(host.parameter(0), 0.0f);
  host.paint();
  EXPECT_EQ(host.parameter(0), 1.0f);
  EXPECT_EQ(rowDifferences(host.image, embeddedImage(3), 3, 0, 10, 3, 103), 0);
}

TEST_F(EditorButtons, HoldingTogglesOnceAndANewPressTogglesBack) {
  host.press(50, 10, kLButton);
  host.paint();
  host.move(60, 12, kLButton);
  host.paint();
  host.paint();
  EXPECT_EQ(slider(1), 1.0);
  host.release(60, 12, kLButton);
  // Drawings are what notice the buttons, so this one comes between the release and the second
  // press.
  host.paint();
  EXPECT_EQ(slider(1), 1.0);
  host.press(60, 12, kLButton);
  host.paint();
  EXPECT_EQ(slider(1), 0.0);
  EXPECT_EQ(rowDifferences(host.image, embeddedImage(2), 3, 0, 10, 3, 103), 0);
}

// A press must still be held when a drawing comes to be seen.
TEST_F(EditorButtons, APressReleasedBeforeTheNextDrawingIsNotSeen) {
  host.press(50, 10, kLButton);
  host.release(50, 10, kLButton);
  host.paint();
  EXPECT_EQ(slider(1), 0.0);
}

// The double-click bit may accompany the left button, but a modifier key or a second button stops
// the toggle.
TEST_F(EditorButtons, OnlyTheLeftButtonAloneToggles) {
  const struct {
    std::int32_t kitButtons;
    double expected;
  } cases[] = {
      {kLButton, 1.0},
      {kLButton | kDoubleClick, 1.0},
      {kLButton | kShift, 0.0},
      {kLButton | kControl, 0.0},
      {kLButton | kAlt, 0.0},
      {kLButton | kRButton, 0.0},
      {kLButton | kMButton, 0.0},
      {kRButton, 0.0},
      {kMButton, 0.0},
  };
  for (const auto& c : cases) {
    // Each case starts from 0, so the expected value does not depend on the case before.
    host.effect->sliderValue(1) = 0.0;
    host.press(50, 10, c.kitButtons);
    host.paint();
    EXPECT_EQ(slider(1), c.expected) << "kit buttons " << c.kitButtons;
    host.release(50, 10, c.kitButtons);
    // This drawing comes with the button up, before the next case presses again.
    host.paint();
  }
}

// Boxes are half open: (99.5, 19.5) belongs to slider 1, x = 100 already to slider 2, and y = 20
// to none. The bypass box starts at y = 380, so 379 misses it.
TEST_F(EditorButtons, EachBoxStartsAtItsOriginAndEndsBeforeTheNext) {
  const struct {
    double x;
    double y;
    std::int32_t toggled;  // 0: none
  } cases[] = {
      {0, 0, 1},      {99.5, 19.5, 1}, {100, 5, 2},  {102, 5, 2}, {199.9, 5, 2},
      {200, 5, 3},    {299, 19, 3},    {50, 20, 0},  {0, 380, 4}, {99, 399, 4},
      {100, 390, 0},  {50, 379, 0},    {150, 200, 0},
  };
  for (const auto& c : cases) {
    for (std::int32_t n = 1; n <= 4; ++n) host.effect->sliderValue(n) = 0.0;
    host.click(c.x, c.y);
    // All four sliders are checked, so a toggle in the wrong box fails too.
    for (std::int32_t n = 1; n <= 4; ++n)
      EXPECT_EQ(slider(n), n == c.toggled ? 1.0 : 0.0)
          << "press at " << c.x << "," << c.y << ", slider " << n;
  }
}

// A drawing follows each move, giving the box under the pointer its chance to react to the held
// button.
TEST_F(EditorButtons, DraggingIntoAnotherBoxAfterAToggleTogglesNothingThere) {
  host.press(50, 10, kLButton);
  host.paint();
  host.move(150, 10, kLButton);
  host.paint();
  host.move(50, 390, kLButton);
  host.paint();
  EXPECT_EQ(slider(1), 1.0);
  EXPECT_EQ(slider(2), 0.0);
  EXPECT_EQ(slider(4), 0.0);
}

// Only exactly 0 and 1 are flipped; 0.5, for example, is still 0.5 after the click.
TEST_F(EditorButtons, ASliderHoldingAnotherValueIsLeftAlone) {
  for (const double value : {0.5, 2.0, -1.0}) {
    host.effect->sliderValue(1) = value;
    host.click(50, 10);
    EXPECT_EQ(slider(1), value);
  }
}

TEST_F(EditorButtons, TheBypassButtonTogglesTheBypass) {
  host.click(50, 390);
  EXPECT_EQ(host.parameter(3), 1.0f);
  // The image starts at y = 380, so picture row 390 is compared with image row 10.
  EXPECT_EQ(rowDifferences(host.image, embeddedImage(8), 3, 380, 390, 3, 100), 0);
}

// The host learns of a toggle only when it next reads the parameter.
TEST_F(EditorButtons, AToggleDoesNotCallTheHost) {
  // Opening the plug-in and editor may already have recorded calls, so the count is compared
  // rather than expected to be zero.
  const std::size_t before = host.recording.calls.size();
  host.click(150, 10);
  EXPECT_EQ(host.recording.calls.size(), before);
  EXPECT_EQ(host.parameter(1), 1.0f);
}
}  // namespace
