#include <array>

#include "runtime/effect_callbacks.h"
#include "runtime/tvorpex.h"

namespace {
struct ButtonBit {
  std::int32_t kit;
  std::int32_t section;
};

// The GUI kit's button and modifier bits, and what the sections call them;
// double clicks and extra buttons are dropped.
constexpr std::array<ButtonBit, 6> kButtonBits{{
    {2, kMouseLeft},
    {8, kMouseRight},
    {32, kMouseControl},
    {16, kMouseShift},
    {64, kMouseAlt},
    {4, kMouseMiddle},
}};

constexpr double kMinimumMouseRedrawRate = 30.0;

double translateButtons(std::int32_t kitButtons) {
  std::int32_t result = 0;
  for (const ButtonBit& bit : kButtonBits)
    if ((kitButtons & bit.kit) != 0) result |= bit.section;
  return static_cast<double>(result);
}

// A mouse that moves over the editor wants to see it follow.
void raiseRedrawRate(TVorpex& effect) {
  if (loadShared(effect.redrawRate) < kMinimumMouseRedrawRate)
    storeShared(effect.redrawRate, kMinimumMouseRedrawRate);
}
}  // namespace

void Effect_OnMouseDown(CPlux* plux, double x, double y, std::int32_t buttons) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  effect->mouseX = x;
  effect->mouseY = y;
  effect->mouseButtons = translateButtons(buttons);
  raiseRedrawRate(*effect);
}

void Effect_OnMouseUp(CPlux* plux, double x, double y, std::int32_t /*buttons*/) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  effect->mouseButtons = 0.0;
  effect->mouseX = x;
  effect->mouseY = y;
  raiseRedrawRate(*effect);
}

void Effect_OnMouseMoved(CPlux* plux, double x, double y, std::int32_t /*buttons*/) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  effect->mouseX = x;
  effect->mouseY = y;
  raiseRedrawRate(*effect);
}
