// The adapter on the kit's headless cairo frame: what onDraw draws reaches the
// pixels, and the pointer reaches the effect as a window system delivers it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/cairo/headless.h"
#include "platform/gui/offscreen_render.h"
#include "tests/adapter/editor_fixture.h"

namespace {

// The channels are packed as alpha, red, green, blue from the high byte down: full alpha, full
// red, nothing else.
constexpr std::uint32_t kRed = 0xffff0000u;

class Pixels : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(openEditor());
  }
  // Paints the whole 300 by 400 frame black before the body draws, so each image starts from the
  // same background and two images can be compared whole.
  CBitmapPixels render(const std::function<void()>& body) {
    effect.onDrawHook = [&](CPlux*) {
      Plux_SetFillColor(plux, 0, 0, 0, 255);
      Plux_DrawRect(plux, 0, 0, 300, 400, 1);
      body();
    };
    CBitmapPixels image = renderToImage(*frame());
    // The hook refers to body, which ends with this call, so it must not stay installed for a
    // later redraw.
    effect.onDrawHook = nullptr;
    return image;
  }
  // Forces alpha to 0xff so that comparisons look at colour only.
  static std::uint32_t opaque(std::uint32_t argb) { return argb | 0xff000000u; }
};

// The far edges are exclusive: x from 0 to 5 and y from 50 to 351 cover columns 0 to 4 and rows 50
// to 350. Swapping top and bottom must give the same image.
TEST_F(Pixels, AFilledRectangleCoversTheSamePixelsWhicheverCornerComesFirst) {
  const auto fill = [&](double top, double bottom) {
    return render([&, top, bottom] {
      Plux_SetFillColor(plux, 255, 0, 0, 255);
      Plux_DrawRect(plux, 0, top, 5, bottom, 1);
    });
  };
  const CBitmapPixels one = fill(351, 50);
  const CBitmapPixels other = fill(50, 351);
  ASSERT_EQ(one.width, 300);
  ASSERT_EQ(one.height, 400);
  EXPECT_EQ(one.argb, other.argb);
  EXPECT_EQ(opaque(one.at(0, 50)), kRed);
  EXPECT_EQ(opaque(one.at(4, 350)), kRed);
  EXPECT_NE(opaque(one.at(5, 100)), kRed);
  EXPECT_NE(opaque(one.at(2, 49)), kRed);
  EXPECT_NE(opaque(one.at(2, 351)), kRed);
}

TEST_F(Pixels, TextInAnEmptyRectangleShowsNothing) {
  const CBitmapPixels blank = render([] {});
  const CBitmapPixels written = render([&] {
    Plux_SetFontColor(plux, 255, 255, 0, 255);
    Plux_SetFont(plux, "Arial", 12, 0);
    Plux_DrawString(plux, "ERROR", 40, 40, 40, 40, false, 1);
  });
  EXPECT_EQ(blank.argb, written.argb);
  // Repeats the text in a 100 by 30 rectangle, so the first result can't be passed by text that
  // never draws.
  const CBitmapPixels shown = render([&] {
    Plux_SetFontColor(plux, 255, 255, 0, 255);
    Plux_DrawString(plux, "ERROR", 40, 40, 140, 70, false, 1);
  });
  EXPECT_NE(blank.argb, shown.argb);
}

TEST_F(Pixels, ABitmapLandsAtItsDestination) {
  // The bitmap belongs to the test, not to the adapter, and is deleted only after the rendering
  // that uses it.
  PluxBitmap* bitmap = Plux_BitmapNew();
  ASSERT_EQ(Plux_BitmapLoadResource(bitmap, 4242), 1);
  const CBitmapPixels image =
      render([&] { EXPECT_EQ(Plux_BitmapDraw(bitmap, plux, 10, 20, 109, 119, 0, 0), 1); });
  EXPECT_EQ(opaque(image.at(10, 20)), 0xffc8280au);
  // The destination ends before 109 and 119, so (108, 118) is its last pixel.
  EXPECT_EQ(opaque(image.at(108, 118)), 0xffc8280au);
  EXPECT_EQ(opaque(image.at(9, 20)), 0xff000000u);
  Plux_BitmapDelete(bitmap);
}

TEST_F(Pixels, ALeftClickReachesTheEffectWithTheLeftButtonBit) {
  CHeadlessPointer pointer(*frame());
  EXPECT_EQ(pointer.press(CPoint(12, 7), CHeadlessButton::kLeft), kMouseEventHandled);
  EXPECT_EQ(effect.log.back(), "onMouseDown");
  EXPECT_EQ(effect.lastX, 12.0);
  EXPECT_EQ(effect.lastY, 7.0);
  // Tests a single bit, because the value may carry other bits beside it.
  EXPECT_NE(effect.lastButtons & kLButton, 0);
  // Captured: a move and the release outside the frame still arrive.
  pointer.move(CPoint(320, 7));
  EXPECT_EQ(effect.log.back(), "onMouseMoved");
  pointer.release(CPoint(320, 7), CHeadlessButton::kLeft);
  EXPECT_EQ(effect.log.back(), "onMouseUp");
  // 320 lies beyond the 300 pixel wide frame, so the coordinate arrives without being clamped to
  // the edge.
  EXPECT_EQ(effect.lastX, 320.0);
}

}  // namespace
