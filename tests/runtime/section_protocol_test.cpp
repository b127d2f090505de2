#include <gtest/gtest.h>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
using Calls = std::vector<std::string>;

class SectionProtocolTest : public ::testing::Test {
 protected:
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
  CPlux* plux = instance.plux;
};

TEST_F(SectionProtocolTest, OpenRunsTheRuntimeResetAndKeepsTheRest) {
  *effect.memoryAt(5) = 1.0;
  effect.strings[10000] = "Courier New";
  effect.dataFileNames[0] = "logo.png";
  effect.lastRedrawClock = 1234;
  effect.sliderValues[1] = 1.0;
  effect.initCount = 3;
  Effect_OnOpen(plux);
  EXPECT_TRUE(effect.memory.empty());
  EXPECT_TRUE(effect.strings.empty());
  EXPECT_EQ(effect.lastRedrawClock, 0);
  EXPECT_EQ(effect.dataFileNames.size(), 1u);
  EXPECT_EQ(effect.sliderValues[1], 1.0);
  EXPECT_EQ(effect.initCount, 3);
  EXPECT_TRUE(effect.calls.empty());
}

// The effect's doInit and doSlider replace the defaults also where another
// default (doResume, doInitOnce) runs them.
TEST_F(SectionProtocolTest, ResumeRunsTheEffectsInitThenSlider) {
  Effect_OnResume(plux);
  EXPECT_EQ(effect.calls, (Calls{"init", "slider"}));
}

TEST_F(SectionProtocolTest, InitOnceRunsInitOnItsFirstCallOnly) {
  Effect_OnResume(plux);
  effect.calls.clear();
  effect.doInitOnce();
  effect.doInitOnce();
  EXPECT_EQ(effect.calls, (Calls{"init"}));
  EXPECT_EQ(effect.initCount, 2);
}

TEST_F(SectionProtocolTest, EmptyHooksRunNoSectionAndDrawingRunsGfx) {
  Effect_OnSuspend(plux);
  Effect_OnClose(plux);
  EXPECT_TRUE(effect.calls.empty());
  Effect_OnDraw(plux, 300.0, 400.0);
  EXPECT_EQ(effect.calls, (Calls{"gfx"}));
}

TEST(SectionProtocol, CallbacksWithoutAnEffectDoNothing) {
  PluxCallbacks empty{};
  CPlux* bare = Plux_Create(nullptr, &empty, fakeHost, 1, 0);
  ASSERT_NE(bare, nullptr);
  Effect_OnDestroy(bare);
  Effect_OnOpen(bare);
  Effect_OnResume(bare);
  Effect_OnIdle(bare);
  Effect_OnMouseDown(bare, 1.0, 2.0, 2);
  EXPECT_EQ(Effect_GetVendorVersion(bare), 0);
  EXPECT_EQ(Effect_GetParameter(bare, 0), 0.0);
  EXPECT_EQ(Effect_SetChunk(bare, nullptr, 12, 0), 12);
  AEffect* record = Plux_GetAEffect(bare);
  record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
}
}  // namespace
