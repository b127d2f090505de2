/*
 * Translates window messages without keeping any state of its own. Mouse handling takes the
 * buttons and modifiers from the message's key state, but asks the keyboard for Alt. Key handling
 * tries namedKey first and falls back to characterOf, so a key code carries either a virt number
 * or a character, not both. Keyboard reads go through keyDown, which reports the state as of the
 * message being handled.
 */
#include "platform/gui/win32/win32_input.h"

#include <array>
#include <utility>

namespace {

// The published virtual key numbers of VstKeyCode::virt.
enum VirtualKey : unsigned char {
  // The values run on from 1 without gaps except where a range is reserved below, so inserting or
  // reordering an entry renumbers those after it.
  kBack = 1,
  kTab,
  kClear,
  kReturn,
  kPause,
  kEscape,
  kSpace,
  kNext,
  kEnd,
  kHome,
  kLeft,
  kUp,
  kRight,
  kDown,
  kPageUp,
  kPageDown,
  kSelect,
  kPrint,
  kEnter,
  kSnapshot,
  kInsert,
  kDelete,
  kHelp,
  kNumpad0,
  // Leaves room for ten digits: kNumpad0 is 24, so keypad 5 becomes 29 and kMultiply is 34.
  kMultiply = kNumpad0 + 10,
  kAdd,
  kSeparator,
  kSubtract,
  kDecimal,
  kDivide,
  kF1,
  // kF1 is 40, so F12 becomes 51 and kNumLock is 52.
  kNumLock = kF1 + 12,
  kScroll,
  kShiftKey,
  kControlKey,
  kAltKey,
};

// Windows' VK_NEXT is the Page Down key; it is named by what it does.
constexpr std::array<std::pair<WPARAM, unsigned char>, 29> kNamedKeys{{
    {VK_BACK, kBack},         {VK_TAB, kTab},         {VK_CLEAR, kClear},
    {VK_RETURN, kReturn},     {VK_PAUSE, kPause},     {VK_ESCAPE, kEscape},
    {VK_SPACE, kSpace},       {VK_END, kEnd},         {VK_HOME, kHome},
    {VK_LEFT, kLeft},         {VK_UP, kUp},           {VK_RIGHT, kRight},
    {VK_DOWN, kDown},         {VK_PRIOR, kPageUp},    {VK_NEXT, kPageDown},
    {VK_SELECT, kSelect},     {VK_PRINT, kPrint},     {VK_SNAPSHOT, kSnapshot},
    {VK_INSERT, kInsert},     {VK_DELETE, kDelete},   {VK_HELP, kHelp},
    {VK_MULTIPLY, kMultiply}, {VK_ADD, kAdd},         {VK_SEPARATOR, kSeparator},
    {VK_SUBTRACT, kSubtract}, {VK_DECIMAL, kDecimal}, {VK_DIVIDE, kDivide},
    {VK_NUMLOCK, kNumLock},   {VK_SCROLL, kScroll},
}};

// These bits belong to VstKeyCode::modifier; mouse events use the kit's kShift, kAlt and kControl
// instead.
constexpr unsigned char kModifierShift = 1;
constexpr unsigned char kModifierAlternate = 2;
constexpr unsigned char kModifierControl = 8;

// Bit 24 of a key message's data marks the keypad's Enter among the Returns.
constexpr LPARAM kExtendedKey = 1 << 24;

// The high bit of the returned SHORT means down, which makes it negative; the low bit is only the
// toggle state.
bool keyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// Returns 0 for a key without a name, which keyCodeOf takes as the cue to look for a character.
unsigned char namedKey(WPARAM virtualKey, LPARAM keyData) {
  // Must come before the table search, which would report both Enter keys as kReturn.
  if (virtualKey == VK_RETURN && (keyData & kExtendedKey)) return kEnter;
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
    return static_cast<unsigned char>(kNumpad0 + (virtualKey - VK_NUMPAD0));
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
    return static_cast<unsigned char>(kF1 + (virtualKey - VK_F1));
  if (virtualKey == VK_SHIFT) return kShiftKey;
  if (virtualKey == VK_CONTROL) return kControlKey;
  if (virtualKey == VK_MENU) return kAltKey;
  for (const auto& [key, virt] : kNamedKeys)
    if (key == virtualKey) return virt;
  return 0;
}

// Gives 0 for a key that produces no character.
VstInt32 characterOf(WPARAM virtualKey) {
  // The top bit marks a dead key; what is left is the key's unshifted character.
  const UINT character =
      MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_CHAR) & 0x7fffffffu;
  // Windows reports letter keys as capitals, so 'Q' becomes 'q'; Shift is reported only through
  // the modifier bits.
  if (character >= 'A' && character <= 'Z') return static_cast<VstInt32>(character - 'A' + 'a');
  return static_cast<VstInt32>(character);
}

}  // namespace

int32 modifierButtons(WPARAM keyState) {
  int32 buttons = 0;
  if (keyState & MK_SHIFT) buttons |= kShift;
  if (keyState & MK_CONTROL) buttons |= kControl;
  // A mouse message's key state has no flag for Alt.
  if (keyDown(VK_MENU)) buttons |= kAlt;
  return buttons;
}

WPARAM keyStateNow() {
  WPARAM keyState = 0;
  if (keyDown(VK_SHIFT)) keyState |= MK_SHIFT;
  if (keyDown(VK_CONTROL)) keyState |= MK_CONTROL;
  return keyState;
}

int32 heldButtons(WPARAM keyState) {
  int32 buttons = modifierButtons(keyState);
  if (keyState & MK_LBUTTON) buttons |= kLButton;
  if (keyState & MK_MBUTTON) buttons |= kMButton;
  if (keyState & MK_RBUTTON) buttons |= kRButton;
  if (keyState & MK_XBUTTON1) buttons |= kButton4;
  if (keyState & MK_XBUTTON2) buttons |= kButton5;
  return buttons;
}

int32 buttonOfMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      return kLButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      return kMButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      return kRButton;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP:
      // Both extra buttons share the same messages; the high word of wParam tells them apart.
      return GET_XBUTTON_WPARAM(wParam) == XBUTTON2 ? kButton5 : kButton4;
    default:
      return 0;
  }
}

// Windows sends these in place of the second down message, and only to windows whose class has
// CS_DBLCLKS.
bool isDoubleClick(UINT message) {
  return message == WM_LBUTTONDBLCLK || message == WM_MBUTTONDBLCLK ||
         message == WM_RBUTTONDBLCLK || message == WM_XBUTTONDBLCLK;
}

VstKeyCode keyCodeOf(WPARAM virtualKey, LPARAM keyData) {
  VstKeyCode code{};
  code.virt = namedKey(virtualKey, keyData);
  if (code.virt == 0) code.character = characterOf(virtualKey);
  if (keyDown(VK_SHIFT)) code.modifier |= kModifierShift;
  if (keyDown(VK_MENU)) code.modifier |= kModifierAlternate;
  if (keyDown(VK_CONTROL)) code.modifier |= kModifierControl;
  return code;
}
