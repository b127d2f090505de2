/*
 * Drives an effect through the Effect_ callbacks and checks which sections ran, in which order,
 * and which state survives. The fixture makes a new instance for each test, so no journal or
 * counter carries over from one test to another. Two tests do without the fixture: one reads table
 * slots out of member pointers, the other sends callbacks to a plug-in that has no effect behind
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
using Calls = std::vector<std::string>;

class SectionProtocolTest : public ::testing::Test {
 protected:
  PluginInstance instance;
  // Members are initialised in declaration order, so instance has to stay first: effect and plux
  // are read out of it.
  RecordingEffect& effect = *instance.effect;
  CPlux* plux = instance.plux;
};

// Every piece of state gets a value unlike its default first, so a cleared one can be told from a
// kept one. Memory, strings and the redraw clock are reset; data file names, slider values and
// initCount stay.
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

// The init that resume runs does not use up the first call: doInitOnce still runs init once
// afterwards. The second call runs nothing but is counted, so initCount ends at 2.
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

// The slot a virtual operation has in the effect's table, as the compiler numbers
// it: a pointer to a virtual member holds 1 + its byte offset in the table.
template <typename Layer, typename Member>
std::ptrdiff_t slotOf(Member Layer::*member) {
  struct Representation {
    std::uintptr_t offsetPlusOne;
    std::ptrdiff_t adjustment;
  };
  // Stops the build where member pointers are not two words, since the copy below would then
  // misread them.
  static_assert(sizeof member == sizeof(Representation));
  Representation r;
  std::memcpy(&r, &member, sizeof r);
  // With 8-byte pointers doOpen holds 41: 41 - 1 = 40 bytes, and 40 / 8 gives slot 5.
  return std::ptrdiff_t((r.offsetPlusOne - 1) / sizeof(void*));
}

// Code built against the slot numbers reaches the wrong section after a
// reordered declaration; slots 3 and 4 are the destructor pair.
TEST(SectionProtocol, SlotsComeInTheProtocolsOrder) {
  const std::ptrdiff_t slots[] = {
      slotOf(&TVorpex::doSlider),   slotOf(&TVorpex::doBlock),    slotOf(&TVorpex::doSample),
      slotOf(&TVorpex::doOpen),     slotOf(&TVorpex::doClose),    slotOf(&TVorpex::doSuspend),
      slotOf(&TVorpex::doResume),   slotOf(&TVorpex::doInit),     slotOf(&TVorpex::doInitOnce),
      slotOf(&TVorpex::doGfx),      slotOf(&TVorpex::doIdle),     slotOf(&TVorpex::doSerialize),
      slotOf(&TVorpex::setChunk),   slotOf(&TVorpex::getChunk)};
  const std::ptrdiff_t expected[] = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(slots[i], expected[i]) << i;
}

TEST(SectionProtocol, CallbacksWithoutAnEffectDoNothing) {
  RecordingHost host;
  PluxCallbacks empty{};
  // Both the user data and the callback table are empty, so the callbacks below find no effect to
  // forward to.
  CPlux* bare = Plux_Create(nullptr, &empty, RecordingHost::callback, 1, 0);
  ASSERT_NE(bare, nullptr);
  Effect_OnDestroy(bare);
  Effect_OnOpen(bare);
  Effect_OnResume(bare);
  Effect_OnIdle(bare);
  Effect_OnMouseDown(bare, 1.0, 2.0, 2);
  EXPECT_EQ(Effect_GetVendorVersion(bare), 0);
  EXPECT_EQ(Effect_GetParameter(bare, 0), 0.0);
  // The size passed in comes back unchanged, even with null data.
  EXPECT_EQ(Effect_SetChunk(bare, nullptr, 12, 0), 12);
  AEffect* record = Plux_GetAEffect(bare);
  // Nothing here owns the raw pointer, so the plug-in is closed through its dispatcher, the way a
  // host does it.
  record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
}
}  // namespace
