/*
 * Sends mouse events through the callbacks and reads the button mask and position the effect's
 * sections would see. A press sets the mask from the kit's bits, a move updates only the position,
 * and a release clears the mask.
 */
#include <gtest/gtest.h>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
TEST(Mouse, KitButtonBitsBecomeTheSectionsBits) {
  PluginInstance instance;
  // Kit bit 2 becomes 1 and 4 becomes 64; 16 and 32 together add 12. Bits 1, 128 and 1024 have no
  // counterpart and are dropped.
  const struct {
    std::int32_t kit;
    double expected;
  } cases[] = {{2 + 16 + 32, 13.0}, {4, 64.0}, {2 + 1, 1.0}, {2 + 1024, 1.0}, {8 + 64, 18.0},
                 {128 + 1, 0.0}};  // 1024: a double click, which the sections never see
  for (const auto& c : cases) {
    Effect_OnMouseDown(instance.plux, 3.0, 4.0, c.kit);
    EXPECT_EQ(instance.effect->mouseButtons, c.expected) << "kit bits " << c.kit;
  }
}

TEST(Mouse, MovesKeepTheButtonsAndReleaseClearsThem) {
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
  Effect_OnMouseDown(instance.plux, 10.0, 20.0, 2);
  // The move passes no button bits, yet the mask from the press must remain.
  Effect_OnMouseMoved(instance.plux, 11.5, 21.5, 0);
  EXPECT_EQ(effect.mouseButtons, 1.0);
  EXPECT_EQ(effect.mouseX, 11.5);
  EXPECT_EQ(effect.mouseY, 21.5);
  Effect_OnMouseUp(instance.plux, 12.0, 22.0, 2);
  EXPECT_EQ(effect.mouseButtons, 0.0);
  EXPECT_EQ(effect.mouseX, 12.0);
  EXPECT_EQ(effect.mouseY, 22.0);
}
}  // namespace
