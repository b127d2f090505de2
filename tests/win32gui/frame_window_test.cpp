// The frame as a child window of the host's: where it sits, its window class,
// what it shows on screen and when it paints.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/cbitmap.h"
#include "platform/gui/win32/gdiplus_session.h"
#include "platform/gui/offscreen_render.h"
#include "tests/win32gui/host_window.h"

namespace {

// Opaque blue, a colour the pattern checks can tell from every shape drawn on it.
constexpr CColor kBackground{0, 0, 255, 255};

std::wstring classOf(HWND window) {
  // The buffer starts zeroed, so a failed call gives an empty name, which the tests below check
  // for before they use it.
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

bool classExists(const std::wstring& name) {
  WNDCLASSEXW info{};
  // Windows requires the structure's size to be filled in before the call. The class is looked up
  // under this executable's module handle.
  info.cbSize = sizeof info;
  return GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &info) != 0;
}

RECT placeInParent(HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  // GetWindowRect answers in screen coordinates. The RECT is passed as two points, its corners,
  // and both are moved into the parent's client coordinates in one call.
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

std::uint32_t argbOf(const CColor& c) {
  // The colour's alpha is ignored and the result is always opaque: {200, 30, 40} gives 0xffc81e28.
  return 0xff000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

// A frame with one recording view over the whole of it, in a host window.
class OpenFrame : public ::testing::Test {
 protected:
  void open(const CRect& size, RecordingView::Painter painter = {}) {
    frame = new CFrame(size, host.handle(), nullptr);
    frame->setBackgroundColor(kBackground);
    view = new RecordingView(frame->getLocalArea());
    // The painter is set before the view joins the frame, so the first paint, which pumpMessages
    // may deliver, already uses it.
    view->painter = std::move(painter);
    frame->addView(view);
    pumpMessages();
  }
  void TearDown() override {
    // The frame stays null in a test that never got as far as open.
    if (frame) frame->forget();
    pumpMessages();
  }

  HostWindow& host = sharedHostWindow();
  CFrame* frame = nullptr;
  RecordingView* view = nullptr;
};

TEST_F(OpenFrame, IsAVisibleChildOfTheHostsWindowSizedFromItsRect) {
  open(CRect(0, 0, 120, 80));
  HWND child = host.child();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetParent(child), host.handle());
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_VISIBLE);
  RECT client{};
  GetClientRect(child, &client);
  // The client area has the full size of the rect, so the window has no border that takes pixels
  // from it.
  EXPECT_EQ(client.right, 120);
  EXPECT_EQ(client.bottom, 80);
  // Named after the module, so two of our plug-ins in one host keep apart.
  wchar_t expected[64] = {};
  swprintf(expected, 64, L"QuentarophonicsFrame%p", static_cast<void*>(GetModuleHandleW(nullptr)));
  EXPECT_EQ(classOf(child), expected);
}

TEST_F(OpenFrame, StandsWhereItsRectSays) {
  open(CRect(10, 20, 130, 100));
  const RECT place = placeInParent(host.child());
  EXPECT_EQ(place.left, 10);
  EXPECT_EQ(place.top, 20);
  EXPECT_EQ(place.right, 130);
  EXPECT_EQ(place.bottom, 100);
}

TEST_F(OpenFrame, ScreenShowsWhatTheOffScreenPaintMakes) {
  open(CRect(0, 0, 120, 80), paintPattern);
  HWND child = host.child();
  // RDW_UPDATENOW has the paint done before the call returns, so the pixels read below are not
  // older than the request.
  RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  pumpMessages();
  const CBitmapPixels expected = renderToImage(*frame);
  // The window is read in two ways, from the screen and by printing, and both must match the
  // off-screen image pixel for pixel.
  for (const CBitmapPixels& shown : {screenPixels(child), printedPixels(child)}) {
    ASSERT_EQ(shown.width, 120);
    ASSERT_EQ(shown.height, 80);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) ASSERT_EQ(shown.at(x, y), expected.at(x, y)) << x << "," << y;
  }
  // The pattern's edges where the pixel rules put them.
  const std::uint32_t fill = argbOf({200, 30, 40, 255});
  const std::uint32_t frameColour = argbOf({20, 220, 60, 255});
  const std::uint32_t background = argbOf(kBackground);
  struct Expected {
    int x, y;
    std::uint32_t argb;
  };
  // The points sit on both sides of each edge. The fill ends at column 49 and row 29, so right and
  // bottom are excluded. The outline is one pixel wide, from (60, 10) to (89, 39). The line on row
  // 50 includes both its ends, at 10 and 80.
  for (const Expected e : {Expected{10, 10, fill},
                           {49, 29, fill},
                           {50, 29, background},
                           {49, 30, background},
                           {9, 10, background},
                           {60, 10, frameColour},
                           {89, 39, frameColour},
                           {61, 11, background},
                           {88, 38, background},
                           {90, 39, background},
                           {10, 50, frameColour},
                           {80, 50, frameColour},
                           {81, 50, background},
                           {45, 49, background},
                           {45, 51, background},
                           {100, 60, argbOf({250, 250, 0, 255})},
                           {101, 60, background}})
    EXPECT_EQ(expected.at(e.x, e.y), e.argb) << e.x << "," << e.y;
}

TEST_F(OpenFrame, InvalidRectAsksForAPaintThatIdleDelivers) {
  open(CRect(0, 0, 120, 80));
  HWND child = host.child();
  // Painting what is pending and then validating the rest leaves an empty update region, so the
  // rectangle read below comes from invalidRect alone.
  UpdateWindow(child);
  ValidateRect(child, nullptr);
  const std::size_t drawsBefore = view->drawClips.size();
  // Fractions are rounded outwards so that no touched pixel is missed: 5.5 becomes 5 and 30.2
  // becomes 31.
  frame->invalidRect(CRect(5.5, 6, 20, 30.2));
  RECT pending{};
  ASSERT_TRUE(GetUpdateRect(child, &pending, FALSE));
  EXPECT_EQ(pending.left, 5);
  EXPECT_EQ(pending.top, 6);
  EXPECT_EQ(pending.right, 20);
  EXPECT_EQ(pending.bottom, 31);
  frame->idle();
  EXPECT_EQ(view->drawClips.size(), drawsBefore + 1);
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
  // The first idle has validated the region, so a second one finds nothing to paint and the count
  // stays.
  frame->idle();
  EXPECT_EQ(view->drawClips.size(), drawsBefore + 1);
}

TEST_F(OpenFrame, RenderInvalidRepaintsOnlyWhatIsPending) {
  CColor colour{255, 0, 0, 255};
  // The colour is captured by reference, so changing the variable changes what the next paint
  // draws.
  open(CRect(0, 0, 40, 30), [&](CDrawContext& context) {
    context.setFillColor(colour);
    context.drawRect(CRect(0, 0, 40, 30), kDrawFilled);
  });
  CBitmapPixels image = renderToImage(*frame);
  EXPECT_FALSE(renderInvalid(*frame, image));  // nothing pending
  colour = CColor{0, 255, 0, 255};
  frame->invalidRect(CRect(10, 5, 20, 15));
  ASSERT_TRUE(renderInvalid(*frame, image));
  // The painter fills the whole frame in green, yet only columns 10 to 19 and rows 5 to 14 may
  // change. The red at (20, 14) and (9, 5) shows that the paint was clipped to the pending
  // rectangle.
  EXPECT_EQ(image.at(10, 5), 0xff00ff00u);
  EXPECT_EQ(image.at(19, 14), 0xff00ff00u);
  EXPECT_EQ(image.at(20, 14), 0xffff0000u);
  EXPECT_EQ(image.at(9, 5), 0xffff0000u);
  CBitmapPixels wrongSize;
  frame->invalidRect(CRect(0, 0, 5, 5));
  // An empty image does not have the frame's size, so the call refuses it even though a rectangle
  // is pending.
  EXPECT_FALSE(renderInvalid(*frame, wrongSize));
}

TEST(FrameWindow, ClassLivesFromTheFirstFrameToTheLast) {
  HostWindow& host = sharedHostWindow();
  auto* first = new CFrame(CRect(0, 0, 50, 50), host.handle(), nullptr);
  auto* second = new CFrame(CRect(60, 0, 110, 50), host.handle(), nullptr);
  // Both frames share one class, so it does not matter which of the two children is found here.
  const std::wstring name = classOf(host.child());
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(classExists(name));
  first->forget();
  // The class has to stay while the second frame still has a window of it, and goes with the last
  // one whatever the order of closing.
  EXPECT_TRUE(classExists(name));
  second->forget();
  EXPECT_FALSE(classExists(name));
  EXPECT_EQ(host.child(), nullptr);
  // And again, for a host that opens the editor a second time.
  auto* third = new CFrame(CRect(0, 0, 50, 50), host.handle(), nullptr);
  EXPECT_TRUE(classExists(name));
  third->forget();
}

TEST(FrameWindow, OutlivesAParentTheHostDestroysFirst) {
  HostWindow& host = sharedHostWindow();
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                                host.handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  auto* frame = new CFrame(CRect(0, 0, 50, 50), parent, nullptr);
  const HWND child = GetWindow(parent, GW_CHILD);
  ASSERT_NE(child, nullptr);
  // The name is read while the window exists, as it can no longer be asked for after the parent is
  // destroyed.
  const std::wstring name = classOf(child);
  // Windows destroys child windows along with their parent, so the frame object loses its window
  // without having closed it.
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(child));
  frame->invalidRect(CRect(0, 0, 10, 10));
  frame->idle();
  // The window is already gone, but the frame still has to give up its share of the class.
  frame->forget();
  EXPECT_FALSE(classExists(name));
}

TEST(FrameWindow, WithoutAUsableParentThereIsNoWindowAndNoHarm) {
  // This frame serves only to learn the class name, which is needed to look for the class when no
  // window exists.
  auto* real = new CFrame(CRect(0, 0, 50, 50), sharedHostWindow().handle(), nullptr);
  const std::wstring name = classOf(sharedHostWindow().child());
  real->forget();
  ASSERT_FALSE(name.empty());
  // One parent is null, and the other is a number that is not expected to name a window.
  for (void* parent : {static_cast<void*>(nullptr), reinterpret_cast<void*>(0x1234)}) {
    auto* frame = new CFrame(CRect(0, 0, 50, 50), parent, nullptr);
    // No window of ours anywhere, so not even the class is taken.
    EXPECT_FALSE(classExists(name)) << parent;
    // FindWindowW looks at top-level windows only, which is where a window created without a
    // parent would appear.
    EXPECT_EQ(FindWindowW(name.c_str(), nullptr), nullptr) << parent;
    frame->invalidRect(CRect(0, 0, 10, 10));
    frame->idle();
    frame->forget();
    EXPECT_FALSE(classExists(name)) << parent;
  }
}

TEST(GdiplusLifetime, RunsFromTheFirstFrameOrBitmapToTheLast) {
  // This holds only if every test that ran earlier in the process released its frames and bitmaps,
  // so a leaked reference elsewhere shows up here.
  ASSERT_FALSE(gui_backend::started());
  HostWindow& host = sharedHostWindow();
  auto* frame = new CFrame(CRect(0, 0, 50, 50), host.handle(), nullptr);
  EXPECT_TRUE(gui_backend::started());
  // The bitmap is made while the frame still lives, so their lifetimes overlap. GDI+ must then
  // survive the frame's end and stop only with the bitmap.
  auto* bitmap = new CBitmap(CResourceDescription(5));
  frame->forget();
  EXPECT_TRUE(gui_backend::started());
  bitmap->forget();
  EXPECT_FALSE(gui_backend::started());
}

}  // namespace
