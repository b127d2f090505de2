/*
 * Creates plug-ins as a host would and checks what exists afterwards: an effect and adapter of its
 * own for each success, nothing after a refusal or a close. It also compares the host's record
 * with the effect's description and inspects the callback table. Lifetimes are judged by a static
 * count of living effects, so tests compare it with its value at their start.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/effect_callbacks.h"
#include "runtime/effect_factory.h"
#include "tests/runtime/recording_effect.h"

namespace {
// Leak checking of the sanitizer build watches that the refused effect is gone.
TEST(Creation, AHostWithoutAVersionGetsNothingAndNothingStays) {
  RecordingHost none;
  none.version = 0;
  const std::int32_t live = RecordingEffect::liveCount;
  EXPECT_EQ(createPlugin(RecordingHost::callback), nullptr);
  EXPECT_EQ(RecordingEffect::liveCount, live);
}

TEST(Creation, EachCallMakesANewEffectAndAdapter) {
  const std::int32_t live = RecordingEffect::liveCount;
  PluginInstance first;
  PluginInstance second;
  ASSERT_NE(first.aeffect, nullptr);
  ASSERT_NE(second.aeffect, nullptr);
  EXPECT_NE(first.aeffect, second.aeffect);
  EXPECT_NE(first.effect, second.effect);
  EXPECT_NE(first.plux, second.plux);
  EXPECT_EQ(RecordingEffect::liveCount, live + 2);
  // The user data is a void pointer made from the TVorpex base. Casting to that base first
  // matters, because a base may lie at another address than the whole object.
  EXPECT_EQ(Plux_GetUserData(first.plux), static_cast<void*>(static_cast<TVorpex*>(first.effect)));
}

TEST(Creation, ClosingThePluginDestroysTheEffect) {
  const std::int32_t live = RecordingEffect::liveCount;
  { PluginInstance instance; }
  EXPECT_EQ(RecordingEffect::liveCount, live);
}

TEST(Creation, TheAdapterCarriesTheDescription) {
  PluginInstance instance;
  const AEffect& record = *instance.aeffect;
  EXPECT_EQ(record.magic, kEffectMagic);
  EXPECT_EQ(record.numInputs, 2);
  EXPECT_EQ(record.numOutputs, 2);
  EXPECT_EQ(record.uniqueID, 6248);
  EXPECT_EQ(record.numPrograms, 1);
  EXPECT_EQ(record.numParams, 4);
  // The editor is offered only where the kit can show it in the host's window.
#ifdef _WIN32
  EXPECT_NE(record.flags & effFlagsHasEditor, 0);
#else
  EXPECT_EQ(record.flags & effFlagsHasEditor, 0);
#endif
  EXPECT_NE(record.flags & effFlagsProgramChunks, 0);
  std::int32_t width = 0;
  std::int32_t height = 0;
  Plux_GetEditorSize(instance.plux, &width, &height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 400);
}

TEST(Creation, TheTableLeavesOnlyTheKeyEntriesEmpty) {
  PluxCallbacks table;
  // The filler makes each entry non-null beforehand, so entries 11 and 12 read as null only if the
  // call cleared them.
  std::memset(&table, 0xab, sizeof table);
  Effect_FillCallbacks(&table);
  void* entries[29];
  // Ties the count to the table: adding or removing an entry stops the build until 29 and the
  // indices below are adjusted.
  static_assert(sizeof entries == sizeof table);
  std::memcpy(entries, &table, sizeof table);
  for (int i = 0; i < 29; ++i) {
    if (i == 11 || i == 12)
      EXPECT_EQ(entries[i], nullptr) << "entry " << i;
    else
      EXPECT_NE(entries[i], nullptr) << "entry " << i;
  }
  EXPECT_EQ(table.processReplacing, Effect_ProcessReplacing);
  EXPECT_EQ(table.setChunk, Effect_SetChunk);
}
}  // namespace
