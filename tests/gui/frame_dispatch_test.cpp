// The frame's portable logic: mouse dispatch and capture, keys, invalidation
// and what a paint hands to the views. The backend calls these same entries.
#include <gtest/gtest.h>

#include <new>

#include "platform/gui/cframe.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_view.h"

namespace {

class FrameDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrame(CRect(0, 0, 300, 400), nullptr, nullptr);
    back = new RecordingView(CRect(0, 0, 300, 400));
    front = new RecordingView(CRect(100, 100, 200, 200), kMouseEventNotHandled);
    frame->addView(back);
    frame->addView(front);
  }
  void TearDown() override { frame->forget(); }

  CMouseEventResult down(double x, double y, int32 buttons) {
    CPoint p(x, y);
    return frame->onMouseDown(p, buttons);
  }
  CMouseEventResult up(double x, double y, int32 buttons) {
    CPoint p(x, y);
    return frame->onMouseUp(p, buttons);
  }
  CMouseEventResult moved(double x, double y, int32 buttons) {
    CPoint p(x, y);
    return frame->onMouseMoved(p, buttons);
  }

  CFrame* frame = nullptr;
  RecordingView* back = nullptr;
  RecordingView* front = nullptr;
};

TEST_F(FrameDispatch, HandledDownCapturesMovesAndReleaseEvenOutside) {
  EXPECT_EQ(down(12, 7, kLButton | kShift), kMouseEventHandled);
  EXPECT_TRUE(frame->hasMouseCapture());
  moved(150, 150, kLButton);   // over the front view, but the back one holds the mouse
  moved(-40, 900, kLButton);   // outside the frame
  up(-40, 900, kLButton);
  EXPECT_FALSE(frame->hasMouseCapture());
  ASSERT_EQ(back->events.size(), 4u);
  EXPECT_EQ(back->events[0].kind, "down");
  EXPECT_EQ(back->events[0].where, CPoint(12, 7));
  EXPECT_EQ(back->events[0].buttons, kLButton | kShift);
  EXPECT_EQ(back->events[2].where, CPoint(-40, 900));
  EXPECT_EQ(back->events[3].kind, "up");
  EXPECT_TRUE(front->events.empty());
}

TEST_F(FrameDispatch, UnhandledDownCapturesNothing) {
  EXPECT_EQ(down(150, 150, kRButton), kMouseEventNotHandled);
  EXPECT_FALSE(frame->hasMouseCapture());
  moved(20, 20, 0);
  ASSERT_EQ(front->events.size(), 1u);
  EXPECT_EQ(front->events[0].buttons, kRButton);
  ASSERT_EQ(back->events.size(), 1u);  // the move went to the view under the point
  EXPECT_EQ(back->events[0].kind, "moved");
}

TEST_F(FrameDispatch, EventsOutsideEveryViewAreNotHandled) {
  EXPECT_EQ(down(500, 500, kLButton), kMouseEventNotHandled);
  EXPECT_EQ(moved(500, 500, 0), kMouseEventNotHandled);
  EXPECT_TRUE(back->events.empty());
}

TEST_F(FrameDispatch, ButtonBitsReachTheViewUnchanged) {
  const int32 cases[] = {kLButton, kMButton, kRButton, kButton4, kButton5,
                         kLButton | kDoubleClick, kLButton | kShift | kControl | kAlt};
  for (const int32 bits : cases) {
    down(1, 1, bits);
    up(1, 1, bits);
  }
  ASSERT_EQ(back->events.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(back->events[2 * i].buttons, cases[i]) << i;
}

TEST_F(FrameDispatch, RemovingTheCapturingViewEndsTheCapture) {
  down(12, 7, kLButton);
  frame->removeView(back);
  EXPECT_FALSE(frame->hasMouseCapture());
  EXPECT_EQ(moved(12, 7, kLButton), kMouseEventNotHandled);
}

TEST_F(FrameDispatch, KeysGoToTheFirstViewThatTakesThem) {
  VstKeyCode key{'q', 3, 1};
  EXPECT_EQ(frame->onKeyDown(key), 1);
  EXPECT_EQ(frame->onKeyUp(key), -1);
  ASSERT_EQ(front->keysDown.size(), 1u);
  EXPECT_EQ(front->keysDown[0].character, 'q');
  EXPECT_EQ(front->keysDown[0].virt, 3);
  EXPECT_TRUE(back->keysDown.empty());
}

TEST_F(FrameDispatch, InvalidRectIsKeptUntilAPaintCoversIt) {
  EXPECT_TRUE(frame->getInvalidRect().isEmpty() ||
              frame->getInvalidRect() == frame->getLocalArea());  // addView invalidates
  auto* context = new RecordingContext(frame->getLocalArea());
  frame->paint(context, frame->getLocalArea());
  EXPECT_TRUE(frame->getInvalidRect().isEmpty());

  front->invalidRect(CRect(110, 120, 130, 140));
  back->invalidRect(CRect(250, 390, 350, 500));  // clipped to the frame
  EXPECT_EQ(frame->getInvalidRect(), CRect(110, 120, 300, 400));

  frame->paint(context, CRect(0, 0, 50, 50));  // elsewhere: still pending
  EXPECT_EQ(frame->getInvalidRect(), CRect(110, 120, 300, 400));
  frame->paint(context, CRect(100, 100, 300, 400));
  EXPECT_TRUE(frame->getInvalidRect().isEmpty());
  context->forget();
}

// An animated view asks for its next frame while it draws this one.
class SelfInvalidatingView : public CView {
 public:
  using CView::CView;
  void draw(CDrawContext*) override { invalid(); }
};

// A view that takes itself out of its frame on a click, as a close box would.
class LeavingView : public CView {
 public:
  using CView::CView;
  CMouseEventResult onMouseDown(CPoint&, const int32) override {
    getFrame()->removeView(this);
    return kMouseEventHandled;
  }
  int32 onKeyDown(VstKeyCode&) override {
    getFrame()->removeView(this);
    return -1;
  }
};

TEST(FrameEvents, AViewMayLeaveTheFrameWhileHandlingAnEvent) {
  auto* frame = new CFrame(CRect(0, 0, 50, 50), nullptr, nullptr);
  auto* stays = new RecordingView(CRect(0, 0, 50, 50));
  frame->addView(stays);
  frame->addView(new LeavingView(CRect(0, 0, 10, 10)));
  frame->addView(new LeavingView(CRect(20, 20, 30, 30)));
  CPoint p(5, 5);
  EXPECT_EQ(frame->onMouseDown(p, kLButton), kMouseEventHandled);
  EXPECT_FALSE(frame->hasMouseCapture());
  EXPECT_EQ(frame->onMouseMoved(p, kLButton), kMouseEventHandled);  // now the view beneath
  VstKeyCode key{'k', 0, 0};
  EXPECT_EQ(frame->onKeyDown(key), 1);  // the other leaves, the one beneath takes it
  EXPECT_EQ(frame->getNbViews(), 1);
  EXPECT_EQ(stays->events.size(), 1u);  // the move
  EXPECT_EQ(stays->keysDown.size(), 1u);
  frame->forget();
}

TEST(FramePaint, InvalidationDuringAPaintStaysPending) {
  auto* frame = new CFrame(CRect(0, 0, 50, 50), nullptr, nullptr);
  frame->addView(new SelfInvalidatingView(CRect(0, 0, 20, 20)));
  auto* context = new RecordingContext(frame->getLocalArea());
  frame->paint(context, frame->getLocalArea());
  EXPECT_EQ(frame->getInvalidRect(), CRect(0, 0, 20, 20));
  context->forget();
  frame->forget();
}

TEST_F(FrameDispatch, PaintFillsTheBackgroundThenDrawsViewsClippedToTheArea) {
  frame->setBackgroundColor(CColor{1, 2, 3, 255});
  auto* context = new RecordingContext(frame->getLocalArea());
  context->setFillColor(CColor{9, 9, 9, 255});
  frame->paint(context, CRect(150, 150, 250, 250));
  ASSERT_EQ(context->fills().size(), 1u);
  EXPECT_EQ(context->fills()[0], CRect(150, 150, 250, 250));
  EXPECT_EQ(context->getFillColor(), (CColor{9, 9, 9, 255}));  // the views' own colour is kept
  ASSERT_EQ(back->drawClips.size(), 1u);
  EXPECT_EQ(back->drawClips[0], CRect(150, 150, 250, 250));
  ASSERT_EQ(front->drawClips.size(), 1u);
  EXPECT_EQ(front->drawClips[0], CRect(150, 150, 200, 200));
  EXPECT_EQ(context->getClipRect(), frame->getLocalArea());

  frame->paint(context, CRect(0, 0, 50, 50));  // the front view is not in it
  EXPECT_EQ(front->drawClips.size(), 1u);
  context->forget();
}

// The view's drawing is code the kit does not own: what it throws ends in the
// paint, which still draws the views above it and leaves the clip as it was.
class ThrowingView : public CView {
 public:
  using CView::CView;
  void draw(CDrawContext*) override { throw std::bad_alloc(); }
};

TEST(FramePaint, AViewThatThrowsWhileDrawingStopsInThePaint) {
  auto* frame = new CFrame(CRect(0, 0, 300, 400), nullptr, nullptr);
  auto* below = new RecordingView(CRect(0, 0, 300, 400));
  auto* above = new RecordingView(CRect(100, 100, 200, 200));
  frame->addView(below);
  frame->addView(new ThrowingView(CRect(0, 0, 300, 400)));
  frame->addView(above);
  auto* context = new RecordingContext(frame->getLocalArea());
  frame->paint(context, CRect(150, 150, 250, 250));
  EXPECT_EQ(below->drawClips.size(), 1u);
  ASSERT_EQ(above->drawClips.size(), 1u);
  EXPECT_EQ(above->drawClips[0], CRect(150, 150, 200, 200));
  EXPECT_EQ(context->getClipRect(), frame->getLocalArea());
  context->forget();
  frame->forget();
}

}  // namespace
