// The product module as a host finds it: loaded from its file, entered through
// its exported names, driven only through the AEffect record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/dynamic_library.h"
#include "platform/vst/aeffect.h"
#include "tests/effect/golden_frames.h"
#include "tests/support/recording_host.h"

namespace {
using EntryPoint = AEffect* (*)(audioMasterCallback);

// Loaded once and kept: the leak checker reports the C++ library's own
// load-time allocations of an unloaded module, which are not ours to free.
void* productModule() {
  // The static runs the load on the first call only and keeps its result, a failure included, so
  // later tests do not try again.
  static void* const library = loadLibrary(PQ_MODULE_PATH);
  return library;
}

class ProductModule : public ::testing::Test {
 protected:
  void SetUp() override {
    library = productModule();
    // A fatal failure here skips the test body, but TearDown still runs and finds no effects to
    // close.
    ASSERT_NE(library, nullptr) << PQ_MODULE_PATH;
  }
  void TearDown() override {
    for (AEffect* effect : effects) effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
  }

  // Answers null both when the name is not exported and when the entry point refuses. Only effects
  // that exist are remembered, so TearDown closes each of them once.
  AEffect* create(const char* entryName) {
    const auto entry = reinterpret_cast<EntryPoint>(librarySymbol(library, entryName));
    if (entry == nullptr) return nullptr;
    AEffect* effect = entry(RecordingHost::callback);
    if (effect != nullptr) effects.push_back(effect);
    return effect;
  }

  RecordingHost host;  // outlives the instances TearDown closes
  void* library = nullptr;
  std::vector<AEffect*> effects;
};

std::vector<const char*> entryNames() { return {"VSTPluginMain", "main", "MAIN"}; }

TEST_F(ProductModule, EveryEntryMakesANewInstanceOfTheEffect) {
  AEffect* previous = nullptr;
  for (const char* name : entryNames()) {
    SCOPED_TRACE(name);
    AEffect* effect = create(name);
    ASSERT_NE(effect, nullptr);
    // Earlier instances stay open until TearDown, so their addresses cannot be reused, and a
    // different pointer does mean a new instance.
    EXPECT_NE(effect, previous);
    EXPECT_EQ(effect->magic, kEffectMagic);
    EXPECT_EQ(effect->uniqueID, 6248);
    EXPECT_EQ(effect->numParams, 4);
    EXPECT_EQ(effect->numInputs, 2);
    EXPECT_EQ(effect->numOutputs, 2);
    EXPECT_EQ(effect->dispatcher(effect, effGetVendorVersion, 0, 0, nullptr, 0.0f), 1000);
    // The effect name is cut to 32 characters, so this buffer has room for it and its end.
    char name32[64] = {};
    effect->dispatcher(effect, effGetEffectName, 0, 0, name32, 0.0f);
    EXPECT_EQ(std::string(name32), "ZORVANTIC - Quentarophonics - (2");
    previous = effect;
  }
}

TEST_F(ProductModule, HostWithoutVersionGetsNothing) {
  // Set before create, because the entry point decides while it runs whether to make an effect.
  host.version = 0;
  EXPECT_EQ(create("VSTPluginMain"), nullptr);
}

TEST_F(ProductModule, CentringOnAConstantMatchesTheGoldenFrames) {
  AEffect* effect = create("VSTPluginMain");
  ASSERT_NE(effect, nullptr);
  // Open comes first because it zeroes the variables, the current sample rate among them; the rate
  // and the resume must follow it.
  effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
  effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, 44100.0f);
  effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);
  // Turns off pre-compression, pre-filter and mono; the bypass, parameter 3, stays at 0, which
  // leaves centring and the clip.
  for (VstInt32 i = 0; i < 3; ++i) effect->setParameter(effect, i, 1.0f);
  const std::size_t frames = 200;
  std::vector<float> left(frames, 0.5f), right(frames, 0.5f);
  std::vector<float> outLeft(frames), outRight(frames);
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  effect->processReplacing(effect, inputs, outputs, static_cast<VstInt32>(frames));
  for (const GoldenFrame& g : kCentring) {
    const auto i = static_cast<std::size_t>(g.frame - 1);
    EXPECT_TRUE(sameBits(outLeft[i], g.floatValue)) << g.frame << ": " << outLeft[i];
    EXPECT_TRUE(sameBits(outRight[i], g.floatValue)) << g.frame;
  }
  void* chunk = nullptr;
  // The address of the state goes into chunk, and the return value is its length in bytes.
  EXPECT_EQ(effect->dispatcher(effect, effGetChunk, 0, 0, &chunk, 0.0f), 260);
}
}  // namespace
