// Mouse events through the headless frame, as a window system delivers them.
#include <gtest/gtest.h>

#include "platform/gui/cairo/headless.h"
#include "platform/gui/cbitmap.h"
#include "platform/gui/cframe.h"
#include "platform/gui/offscreen_render.h"
#include "tests/support/recording_view.h"

namespace {

// Sends pointer events through a CFrame to its one RecordingView and checks what arrives there,
// then checks partial repaints and PNG output of the same frame. Each test gets a fresh frame and
// view from SetUp and, where it needs one, makes its own CHeadlessPointer, which keeps the held
// buttons between calls. The view appends events and clip rectangles in order of arrival, so the
// assertions read them by index.
class HeadlessPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrame(CRect(0, 0, 300, 400), nullptr, nullptr);
    view = new RecordingView(CRect(0, 0, 300, 400));
    frame->addView(view);
  }
  // The frame took over the view's only reference in addView, so forgetting the frame releases
  // both; the view must not be forgotten here as well.
  void TearDown() override { frame->forget(); }

  CFrame* frame = nullptr;
  RecordingView* view = nullptr;
};

TEST_F(HeadlessPointer, HeldButtonsAndModifiersBecomeKitBits) {
  CHeadlessPointer pointer(*frame);
  struct Case {
    CHeadlessButton button;
    int32 modifiers;
    bool doubleClick;
    int32 bits;
  };
  // The row with 50 spells out left, shift and control together as a plain number, so it pins the
  // values of those constants, which the symbolic rows cannot.
  const Case cases[] = {
      {CHeadlessButton::kLeft, 0, false, kLButton},
      {CHeadlessButton::kMiddle, 0, false, kMButton},
      {CHeadlessButton::kRight, 0, false, kRButton},
      {CHeadlessButton::kFourth, 0, false, kButton4},
      {CHeadlessButton::kFifth, 0, false, kButton5},
      {CHeadlessButton::kLeft, kShift | kControl, false, 50},
      {CHeadlessButton::kLeft, kAlt, true, kLButton | kAlt | kDoubleClick},
  };
  for (const Case& c : cases) {
    // Leaves press, move and release of this case at indexes 0, 1 and 2.
    view->events.clear();
    EXPECT_EQ(pointer.press(CPoint(12, 7), c.button, c.modifiers, c.doubleClick),
              kMouseEventHandled);
    pointer.move(CPoint(13, 8), c.modifiers);
    pointer.release(CPoint(13, 8), c.button, c.modifiers);
    ASSERT_EQ(view->events.size(), 3u);
    EXPECT_EQ(view->events[0].buttons, c.bits);
    EXPECT_EQ(view->events[0].where, CPoint(12, 7));
    // The move carries the held button; the double click is the press's alone.
    EXPECT_EQ(view->events[1].buttons, c.bits & ~kDoubleClick);
    EXPECT_EQ(view->events[2].kind, "up");
    // One pointer serves all the cases, so a button left held here would show up in the bits of
    // the next one.
    EXPECT_EQ(pointer.heldButtons(), 0);
  }
}

TEST_F(HeadlessPointer, CapturedPointerIsHeardOutsideTheFrame) {
  CHeadlessPointer pointer(*frame);
  // Lands 10 inside the right and bottom edges; while the button is held, the view hears the move
  // 50 beyond them with its coordinates unclipped.
  pointer.press(CPoint(290, 390), CHeadlessButton::kLeft);
  EXPECT_EQ(pointer.move(CPoint(350, 450)), kMouseEventHandled);
  EXPECT_EQ(pointer.release(CPoint(-5, -5), CHeadlessButton::kLeft), kMouseEventHandled);
  EXPECT_EQ(pointer.move(CPoint(350, 450)), kMouseEventNotHandled);  // no capture any more
  ASSERT_EQ(view->events.size(), 3u);
  EXPECT_EQ(view->events[1].where, CPoint(350, 450));
  EXPECT_EQ(view->events[1].buttons, kLButton);
  EXPECT_EQ(view->events[2].where, CPoint(-5, -5));
}

TEST_F(HeadlessPointer, UnheardOutsideWithoutCapture) {
  CHeadlessPointer pointer(*frame);
  // The refused press must not start a capture either, or the move that follows would be heard.
  EXPECT_EQ(pointer.press(CPoint(-1, 10), CHeadlessButton::kLeft), kMouseEventNotHandled);
  EXPECT_EQ(pointer.move(CPoint(301, 10)), kMouseEventNotHandled);
  EXPECT_TRUE(view->events.empty());
}

TEST_F(HeadlessPointer, RenderInvalidPaintsOnlyWhatIsPending) {
  CBitmapPixels image = renderToImage(*frame);
  ASSERT_EQ(image.width, 300);
  ASSERT_EQ(image.height, 400);
  EXPECT_FALSE(renderInvalid(*frame, image));  // nothing pending after a full paint
  view->invalidRect(CRect(10, 20, 30, 40));
  // The full render has already drawn the view once; clearing leaves only the clip of the partial
  // paint.
  view->drawClips.clear();
  EXPECT_TRUE(renderInvalid(*frame, image));
  ASSERT_EQ(view->drawClips.size(), 1u);
  EXPECT_EQ(view->drawClips[0], CRect(10, 20, 30, 40));
  EXPECT_TRUE(frame->getInvalidRect().isEmpty());
  // A default image does not have the frame's 300 by 400, so renderInvalid refuses it although the
  // whole view is pending.
  CBitmapPixels wrongSize;
  view->invalid();
  EXPECT_FALSE(renderInvalid(*frame, wrongSize));
}

TEST_F(HeadlessPointer, WritesAPngThatDecodesBack) {
  const CBitmapPixels image = renderToImage(*frame);
  const std::string path = ::testing::TempDir() + "/gui_headless_frame.png";
  ASSERT_TRUE(writePng(image, path.c_str()));
  CBitmap* back = CBitmap::createFromFile(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getWidth(), 300);
  EXPECT_EQ(back->getPixels().at(5, 5), image.at(5, 5));
  back->forget();
  EXPECT_FALSE(writePng(CBitmapPixels(), path.c_str()));
}

}  // namespace
