// Mouse and key messages of the frame's window, as the kit's views see them.
#include <gtest/gtest.h>

#include <array>
#include <new>

#include "tests/win32gui/host_window.h"

namespace {

// Each test opens a real child window in the shared host window and sends it messages directly.
// The recording view fills the frame, so a point in the window is the same point in the view, and
// the tests read what arrived from its event lists.
class FrameInput : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrame(CRect(0, 0, 120, 80), host.handle(), nullptr);
    view = new RecordingView(frame->getLocalArea());
    view->keyUpAnswer = 1;
    frame->addView(view);
    child = host.child();
    ASSERT_NE(child, nullptr);
  }
  void TearDown() override {
    frame->forget();
    // The key state belongs to the thread, not to the window, so held keys would carry over into
    // the next test.
    setKeys({});
    pumpMessages();
  }
  // The calling thread's keyboard, as GetKeyState reads it.
  static void setKeys(std::initializer_list<int> held) {
    BYTE keys[256] = {};
    // The high bit marks a key as down. Keys not listed are zero in the array, so each call also
    // releases what an earlier one held.
    for (int key : held) keys[key] = 0x80;
    SetKeyboardState(keys);
  }
  void send(UINT message, WPARAM wParam, int x, int y) {
    // The window belongs to this thread, so SendMessageW returns only after the window procedure
    // has run and the events can be read at once. Negative coordinates travel as 16-bit words, -7
    // as 0xFFF9, and must be read back as signed.
    SendMessageW(child, message, wParam, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  }

  HostWindow& host = sharedHostWindow();
  CFrame* frame = nullptr;
  RecordingView* view = nullptr;
  HWND child = nullptr;
};

struct MouseCase {
  UINT message;
  WPARAM wParam;
  const char* kind;
  int32 buttons;
};

// In a release message wParam lists only what is still held, so the released button has to come
// from the message itself. For the X buttons, the high word of wParam tells which of the two it
// is.
TEST_F(FrameInput, MouseMessagesArriveWithTheKitsButtonBits) {
  const std::array<MouseCase, 12> cases{{
      {WM_LBUTTONDOWN, MK_LBUTTON, "down", kLButton},
      {WM_LBUTTONUP, 0, "up", kLButton},
      {WM_MBUTTONDOWN, MK_MBUTTON | MK_CONTROL, "down", kMButton | kControl},
      {WM_MBUTTONUP, MK_CONTROL, "up", kMButton | kControl},
      {WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, "down", kRButton | kShift},
      {WM_RBUTTONUP, MK_SHIFT, "up", kRButton | kShift},
      {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), "down", kButton4},
      {WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1), "up", kButton4},
      {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2, XBUTTON2), "down", kButton5},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, "down", kLButton | kDoubleClick},
      {WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, "moved", kLButton | kRButton},
      {WM_MOUSEMOVE, 0, "moved", 0},
  }};
  for (const MouseCase& c : cases) {
    view->events.clear();
    send(c.message, c.wParam, 17, 23);
    send(WM_LBUTTONUP, 0, 17, 23);  // leaves no capture behind for the next case
    // At least one event and not exactly one, because the clean-up release above can add its own.
    // The front event belongs to the case.
    ASSERT_GE(view->events.size(), 1u) << c.message;
    const ViewEvent& got = view->events.front();
    EXPECT_EQ(got.kind, c.kind) << c.message;
    EXPECT_EQ(got.buttons, c.buttons) << c.message << " " << c.wParam;
    EXPECT_EQ(got.where, CPoint(17, 23)) << c.message;
  }
}

TEST_F(FrameInput, AltComesFromTheKeyboard) {
  // Mouse messages have no wParam flag for Alt, so the held key can only be found in the keyboard
  // state.
  setKeys({VK_MENU});
  send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 6);
  ASSERT_EQ(view->events.size(), 1u);
  EXPECT_EQ(view->events[0].buttons, kLButton | kAlt);
}

TEST_F(FrameInput, AHandledPressHoldsTheMouseUntilTheRelease) {
  send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
  EXPECT_EQ(GetCapture(), child);
  // Held, the pointer may leave the window: the view still hears of it.
  send(WM_MOUSEMOVE, MK_LBUTTON, -7, 300);
  EXPECT_EQ(GetCapture(), child);
  send(WM_LBUTTONUP, 0, -9, 310);
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(view->events.size(), 3u);
  EXPECT_EQ(view->events[1].kind, "moved");
  EXPECT_EQ(view->events[1].where, CPoint(-7, 300));
  EXPECT_EQ(view->events[2].kind, "up");
  EXPECT_EQ(view->events[2].where, CPoint(-9, 310));
}

TEST_F(FrameInput, AViewLosingTheMouseToAnotherWindowHearsOfTheRelease) {
  setKeys({VK_SHIFT});
  send(WM_RBUTTONDOWN, MK_RBUTTON, 30, 40);
  ASSERT_EQ(GetCapture(), child);
  // Giving the capture to another window takes it from the child without any button-up message.
  // The frame must make up the release itself, with the button that was held and the modifiers of
  // that moment.
  SetCapture(host.handle());
  ReleaseCapture();
  ASSERT_EQ(view->events.size(), 2u);
  EXPECT_EQ(view->events[1].kind, "up");
  EXPECT_EQ(view->events[1].buttons, kRButton | kShift);
  EXPECT_FALSE(frame->hasMouseCapture());
  // The view's own release does not come twice.
  send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
  send(WM_LBUTTONUP, 0, 30, 40);
  // Two events from before plus one press and one release. A repeated release would make five.
  EXPECT_EQ(view->events.size(), 4u);
}

TEST_F(FrameInput, ClosingTheFrameDuringAPressReleasesTheButton) {
  // The extra reference keeps the view and its events readable after the frame is gone. The forget
  // at the end of the test gives it back.
  view->remember();
  send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
  ASSERT_EQ(GetCapture(), child);
  frame->forget();
  // TearDown releases whatever frame points to, so a new one takes the place of the one just
  // closed.
  frame = new CFrame(CRect(0, 0, 120, 80), host.handle(), nullptr);
  ASSERT_EQ(view->events.size(), 2u);
  EXPECT_EQ(view->events[1].kind, "up");
  EXPECT_EQ(view->events[1].buttons, kLButton);
  EXPECT_EQ(GetCapture(), nullptr);
  view->forget();
}

TEST_F(FrameInput, APressNoViewTakesCapturesNothing) {
  // With the view removed, nothing in the frame handles the press. The test reads only the capture
  // from here on.
  frame->removeView(view);
  send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
  EXPECT_EQ(GetCapture(), nullptr);
}

struct KeyCase {
  WPARAM virtualKey;
  LPARAM keyData;
  VstInt32 character;
  unsigned char virt;
};

TEST_F(FrameInput, KeysArriveAsVstKeyCodes) {
  // Bit 24 of the key data is what separates the keypad's Enter from the main one, since both send
  // VK_RETURN: 19 with it, 4 without.
  constexpr LPARAM kExtended = 1 << 24;
  const std::array<KeyCase, 12> cases{{
      {'A', 0, 'a', 0},
      {'7', 0, '7', 0},
      {VK_BACK, 0, 0, 1},
      {VK_RETURN, 0, 0, 4},
      {VK_RETURN, kExtended, 0, 19},
      {VK_ESCAPE, 0, 0, 6},
      {VK_LEFT, 0, 0, 11},
      {VK_NEXT, 0, 0, 16},
      {VK_NUMPAD3, 0, 0, 27},
      {VK_F1, 0, 0, 40},
      {VK_F12, 0, 0, 51},
      {VK_SHIFT, 0, 0, 54},
  }};
  for (const KeyCase& c : cases) {
    view->keysDown.clear();
    view->keysUp.clear();
    SendMessageW(child, WM_KEYDOWN, c.virtualKey, c.keyData | 1);
    // The low bit is a repeat count of 1. Bits 30 and 31 say that the key was down before and is
    // now being released, as Windows sets them for a key-up.
    SendMessageW(child, WM_KEYUP, c.virtualKey, c.keyData | 1 | (1u << 30) | (1u << 31));
    ASSERT_EQ(view->keysDown.size(), 1u) << c.virtualKey;
    ASSERT_EQ(view->keysUp.size(), 1u) << c.virtualKey;
    EXPECT_EQ(view->keysDown[0].character, c.character) << c.virtualKey;
    EXPECT_EQ(view->keysDown[0].virt, c.virt) << c.virtualKey;
    EXPECT_EQ(view->keysUp[0].virt, c.virt) << c.virtualKey;
  }
}

TEST_F(FrameInput, KeyModifiersAreTheHeldKeys) {
  setKeys({VK_SHIFT, VK_CONTROL, VK_MENU});
  SendMessageW(child, WM_KEYDOWN, 'Q', 1);
  ASSERT_EQ(view->keysDown.size(), 1u);
  // Three held keys give three bits, 11 in all. Shift is reported here only and does not raise the
  // character, which stays 'q'.
  EXPECT_EQ(view->keysDown[0].modifier, 1 | 2 | 8);
  EXPECT_EQ(view->keysDown[0].character, 'q');
}

// What a view throws while Windows calls the window procedure ends there:
// Windows' own code in between must not be unwound, and the window goes on
// taking messages.
class ThrowingView : public CView {
 public:
  using CView::CView;
  CMouseEventResult onMouseDown(CPoint&, const int32) override { throw std::bad_alloc(); }
};

TEST_F(FrameInput, AViewThatThrowsStopsInTheWindowProcedure) {
  // This view covers only the left 60 columns, so the point (5, 6) meets it and (90, 6) reaches
  // the recording view alone.
  frame->addView(new ThrowingView(CRect(0, 0, 60, 80)));
  send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 6);
  send(WM_LBUTTONUP, 0, 5, 6);
  // The press ended in an exception, so it must not count as handled and hold the mouse.
  EXPECT_FALSE(frame->hasMouseCapture());
  send(WM_LBUTTONDOWN, MK_LBUTTON, 90, 6);
  send(WM_LBUTTONUP, 0, 90, 6);
  ASSERT_GE(view->events.size(), 1u);
  // The front event being the press at (90, 6) also shows that nothing of the first click reached
  // the recording view.
  EXPECT_EQ(view->events.front().kind, "down");
  EXPECT_EQ(view->events.front().where, CPoint(90, 6));
}

}  // namespace
