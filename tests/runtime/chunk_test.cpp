/*
 * Saves and restores the state of a recording effect through Effect_GetChunk and Effect_SetChunk,
 * and checks the bytes, the slider values and the order of the section calls. A save yields the
 * marker -1000 and then 64 sliders as floats. A restore puts the host's floats into the buffer of
 * file handle 0; if the first is the marker, init runs when it is due, then serialize takes the
 * values back, then slider runs. The last tests work on file handles directly: what a flush
 * writes, what reopening resets and how the mode decides the direction of an exchange.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"
#include "tests/runtime/test_files.h"

namespace {
using Calls = std::vector<std::string>;
using Bytes = std::vector<unsigned char>;

Bytes floatBytes(std::initializer_list<float> values) {
  Bytes bytes(values.size() * sizeof(float));
  std::memcpy(bytes.data(), values.begin(), bytes.size());
  return bytes;
}

class ChunkTest : public ::testing::Test {
 protected:
  // Copies the chunk out, because the memory behind the pointer stays with the instance. Without a
  // chunk, bytes keeps its content.
  std::int32_t getChunk(Bytes& bytes) {
    void* data = nullptr;
    const std::int32_t size = Effect_GetChunk(plux, &data, 0);
    if (size > 0) bytes.assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    return size;
  }
  // The size is passed apart from the bytes, so that a test can also give a negative one.
  std::int32_t setChunk(Bytes& bytes, std::int32_t size) {
    return Effect_SetChunk(plux, bytes.data(), size, 0);
  }

  // Must stay the first member: the two below are initialised from it, in order of declaration.
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
  CPlux* plux = instance.plux;
};

TEST_F(ChunkTest, SavesTheMarkerAndWhatTheSectionWrites) {
  for (std::size_t n = 1; n <= 64; ++n) effect.sliderValues[n] = 0.5 * double(n);
  // The other values are exact as floats; 0.1 is not, which shows that a save narrows the double.
  effect.sliderValues[3] = 0.1;
  Bytes bytes;
  ASSERT_EQ(getChunk(bytes), 260);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x00, 0x00, 0x7a, 0xc4}));
  float values[65];
  std::memcpy(values, bytes.data(), sizeof values);
  EXPECT_EQ(values[1], 0.5f);
  EXPECT_EQ(values[3], 0.1f);
  EXPECT_EQ(values[64], 32.0f);
}

// With nothing written there is no buffer to offer, so the host's pointer must not be touched.
TEST_F(ChunkTest, AnEmptySectionGivesNoChunkAndLeavesThePointer) {
  effect.serializeCount = 0;
  int sentinel = 0;
  void* data = &sentinel;
  EXPECT_EQ(Effect_GetChunk(plux, &data, 0), 0);
  EXPECT_EQ(data, &sentinel);
}

TEST_F(ChunkTest, RestoresWhatWasSavedAsItsFloat) {
  effect.sliderValues[1] = 0.1;
  effect.sliderValues[64] = -7.0;
  Bytes saved;
  ASSERT_EQ(getChunk(saved), 260);
  effect.sliderValues[1] = 0.0;
  effect.sliderValues[64] = 0.0;
  // Forgets the calls made by the save, so the list below is the restore's alone. It still begins
  // with init: a save does not use up the pending init.
  effect.calls.clear();
  EXPECT_EQ(setChunk(saved, 260), 260);
  // The double nearest to 0.1 does not survive the trip; what returns is 0.1f widened. -7 is exact
  // in both types and returns unchanged.
  EXPECT_EQ(effect.sliderValues[1], 0.100000001490116119384765625);
  EXPECT_EQ(effect.sliderValues[64], -7.0);
  EXPECT_EQ(effect.calls, (Calls{"init", "serialize", "slider"}));
}

// Hosts that duplicate a plug-in may hand back the very pointer getChunk gave
// them, without a copy of their own, whole or from a later float on.
TEST_F(ChunkTest, RestoresFromThePointerItsOwnGetChunkGave) {
  for (std::size_t n = 1; n <= 64; ++n) effect.sliderValues[n] = 0.25 * double(n);
  void* data = nullptr;
  ASSERT_EQ(Effect_GetChunk(plux, &data, 0), 260);
  // Clears the sliders but not the buffer, so the values can only return from the memory the host
  // was shown.
  for (std::size_t n = 1; n <= 64; ++n) effect.sliderValues[n] = 0.0;
  effect.calls.clear();
  EXPECT_EQ(Effect_SetChunk(plux, data, 260, 0), 260);
  EXPECT_EQ(effect.calls, (Calls{"init", "serialize", "slider"}));
  EXPECT_EQ(effect.sliderValues[1], 0.25);
  EXPECT_EQ(effect.sliderValues[64], 16.0);
  // Source and destination may be the same memory here; the buffer must still hold 65 floats,
  // neither emptied nor doubled.
  EXPECT_EQ(effect.files[0].data.size(), 65u);

  // The marker written over slider 2's float: a restore from there on.
  void* again = nullptr;
  ASSERT_EQ(Effect_GetChunk(plux, &again, 0), 260);
  float* floats = static_cast<float*>(again);
  floats[2] = -1000.0f;
  for (std::size_t n = 1; n <= 64; ++n) effect.sliderValues[n] = 0.0;
  // From float 2 on there are 63 floats, 252 bytes: the marker and 62 values. Slider 1 therefore
  // gets the old slider 3, 0.75, slider 62 gets the old slider 64, 16, and slider 63 finds nothing
  // left and stays 0.
  EXPECT_EQ(Effect_SetChunk(plux, floats + 2, 252, 0), 252);
  EXPECT_EQ(effect.sliderValues[1], 0.75);
  EXPECT_EQ(effect.sliderValues[62], 16.0);
  EXPECT_EQ(effect.sliderValues[63], 0.0);
}

TEST_F(ChunkTest, RestoresRunInitOnceUntilAResumeRunsItAgain) {
  Bytes saved;
  ASSERT_EQ(getChunk(saved), 260);
  effect.calls.clear();
  setChunk(saved, 260);
  setChunk(saved, 260);
  Effect_OnResume(plux);
  setChunk(saved, 260);
  // The first restore runs init, the second does not. The resume adds its own init and slider,
  // after which the third restore needs no init again.
  EXPECT_EQ(effect.calls, (Calls{"init", "serialize", "slider", "serialize", "slider", "init",
                                 "slider", "serialize", "slider"}));
}

// 14 bytes hold three whole floats and two spare bytes. The spare ones are not stored, but the
// answer is still 14.
TEST_F(ChunkTest, SizesThatAreNotMultiplesOfFourDropTheirTail) {
  Bytes bytes = floatBytes({-1000.0f, 1.0f, 2.0f});
  bytes.push_back(0x12);
  bytes.push_back(0x34);
  EXPECT_EQ(setChunk(bytes, 14), 14);
  EXPECT_EQ(effect.files[0].data.size(), 3u);
  EXPECT_EQ(effect.sliderValues[2], 2.0);
  // The marker's own first three bytes: no whole float, so no marker, and the section is not
  // called.
  Bytes three = {0x00, 0x00, 0x7a};
  effect.calls.clear();
  EXPECT_EQ(setChunk(three, 3), 3);
  EXPECT_TRUE(effect.calls.empty());
}

// Eight bytes are the marker and one value. Reading past the end leaves the variable alone, so
// slider 2 keeps 6 instead of turning 0.
TEST_F(ChunkTest, AShortChunkSetsTheFirstValuesOnly) {
  effect.sliderValues[1] = 5.0;
  effect.sliderValues[2] = 6.0;
  Bytes bytes = floatBytes({-1000.0f, 1.0f});
  EXPECT_EQ(setChunk(bytes, 8), 8);
  EXPECT_EQ(effect.sliderValues[1], 1.0);
  EXPECT_EQ(effect.sliderValues[2], 6.0);
}

TEST_F(ChunkTest, AChunkWithoutTheMarkerIsIgnored) {
  effect.sliderValues[1] = 5.0;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The marker must match exactly: -1000.0001f is a different float from -1000, the sign counts,
  // and NaN equals nothing.
  for (const float first : {-999.0f, nan, 1000.0f, -1000.0001f}) {
    Bytes bytes = floatBytes({first, 1.0f, 2.0f});
    EXPECT_EQ(setChunk(bytes, 12), 12);
    EXPECT_EQ(effect.sliderValues[1], 5.0);
    EXPECT_EQ(effect.files[0].mode, kFileRead);
  }
  EXPECT_TRUE(effect.calls.empty());
}

// Null data or a negative size reads nothing, and the host's count comes back.
TEST_F(ChunkTest, NullDataOrANegativeSizeReadsNothing) {
  EXPECT_EQ(Effect_SetChunk(plux, nullptr, 260, 0), 260);
  Bytes bytes = floatBytes({-1000.0f, 1.0f});
  EXPECT_EQ(setChunk(bytes, -8), -8);
  EXPECT_TRUE(effect.calls.empty());
  EXPECT_TRUE(effect.files[0].data.empty());
}

// Compares the address of the buffer, not only its content: a change that swaps or reallocates the
// vector during a restore or a second save fails here.
TEST_F(ChunkTest, TheBufferOfHandleZeroKeepsItsStorage) {
  Bytes saved;
  ASSERT_EQ(getChunk(saved), 260);
  const float* storage = effect.files[0].data.data();
  setChunk(saved, 260);
  Bytes again;
  getChunk(again);
  EXPECT_EQ(effect.files[0].data.data(), storage);
  EXPECT_EQ(again, saved);
}

// Infinities reach the sliders as they are: a restore neither clamps to the slider's range nor
// replaces values that are not finite.
TEST_F(ChunkTest, ValuesReadFromAChunkAreNotFiltered) {
  const float inf = std::numeric_limits<float>::infinity();
  Bytes bytes = floatBytes({-1000.0f, inf, -inf});
  setChunk(bytes, 12);
  EXPECT_EQ(effect.sliderValues[1], double(inf));
  EXPECT_EQ(effect.sliderValues[2], -double(inf));
}

Bytes readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(FileHandles, AFlushWritesTheLowByteOfEachValue) {
  const std::string name = "runtime_flush_test.bin";
  FileHandleRecord handle;
  handle.fileName = name;
  handle.mode = kFileWrite;
  handle.data = {65.0f, 66.5f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 511.99995f};
  flushFileHandle(handle);
  // 66.5 gives 66, -1 wraps to 0xff and NaN gives 0. 511.99995 counts as 512, 0x200, whose low
  // byte is 0.
  EXPECT_EQ(readBytes(besideModule(name)), (Bytes{0x41, 0x42, 0xff, 0x00, 0x00}));
  std::filesystem::remove(besideModule(name));

  handle.data = {1.0f, 2.0f};
  // The handle is still named and in write mode, so reopening first writes the pending values,
  // then clears name, data and position and takes the new mode. The file was removed above, so
  // these bytes are from this call.
  reopenFileHandle(handle, kFileRead);
  EXPECT_EQ(readBytes(besideModule(name)), (Bytes{0x01, 0x02}));
  EXPECT_TRUE(handle.fileName.empty());
  EXPECT_TRUE(handle.data.empty());
  EXPECT_EQ(handle.position, 0);
  EXPECT_EQ(handle.mode, kFileRead);
  std::filesystem::remove(besideModule(name));
}

TEST(FileHandles, ClosingAnUnnamedWriteHandleWritesNoFile) {
  FileHandleRecord handle;
  handle.mode = kFileWrite;
  handle.data = {1.0f};
  // Without a name there is no file to look for, so the folder's entries are counted. Nothing else
  // may add or remove files there meanwhile.
  const auto before = std::distance(std::filesystem::directory_iterator(getModuleDir()),
                                    std::filesystem::directory_iterator());
  reopenFileHandle(handle, kFileClosed);
  const auto after = std::distance(std::filesystem::directory_iterator(getModuleDir()),
                                   std::filesystem::directory_iterator());
  EXPECT_EQ(after, before);
}

TEST(FileHandles, ExchangeFollowsTheHandlesMode) {
  // The description is switched off just for this construction and must be put back at once, since
  // it is static and later tests rely on it.
  RecordingEffect::describe = nullptr;
  RecordingEffect effect;
  RecordingEffect::describe = describeDefault;
  double value = 2.5;
  effect.fileExchange(0, &value);  // closed: nothing
  EXPECT_TRUE(effect.files[0].data.empty());
  reopenFileHandle(effect.files[0], kFileWrite);
  effect.fileExchange(0, &value);
  // Neither a null value nor handles 1 and -1 may add anything to handle 0.
  effect.fileExchange(0, nullptr);
  effect.fileExchange(1, &value);
  effect.fileExchange(-1, &value);
  EXPECT_EQ(effect.files[0].data, (std::vector<float>{2.5f}));
  // Set by hand, because reopenFileHandle would throw away the value about to be read.
  effect.files[0].mode = kFileRead;
  effect.files[0].position = 0;
  double read = 0.0;
  effect.fileExchange(0, &read);
  EXPECT_EQ(read, 2.5);
  read = 9.0;
  effect.fileExchange(0, &read);  // exhausted: unchanged
  EXPECT_EQ(read, 9.0);
  EXPECT_EQ(effect.files[0].position, 1);
}
}  // namespace
