/*
 * Checks the starting values of a new effect and its records, then the paged variable memory
 * behind them. An index is split into a page number and an offset, and a page of 65536 zeros is
 * made when it is first touched. The tests compare the returned addresses with the page map
 * itself.
 */
#include <gtest/gtest.h>

#include "tests/runtime/recording_effect.h"

namespace {
TEST(FreshObject, HoldsTheFreshValuesOfEveryLayer) {
  // With no describe function the constructor registers no sliders, so the bare starting values
  // can be seen.
  RecordingEffect::describe = nullptr;
  RecordingEffect effect;
  // Put back before the first check, since a failing ASSERT leaves the test at once and later
  // tests need the default.
  RecordingEffect::describe = describeDefault;
  EXPECT_EQ(effect.sliderValues.size(), 128u);
  EXPECT_EQ(effect.samples.size(), 64u);
  for (double v : effect.sliderValues) EXPECT_EQ(v, 0.0);
  for (double v : effect.samples) EXPECT_EQ(v, 0.0);
  ASSERT_EQ(effect.files.size(), 1u);
  EXPECT_TRUE(effect.files[0].fileName.empty());
  EXPECT_EQ(effect.files[0].position, 0);
  EXPECT_TRUE(effect.files[0].data.empty());
  EXPECT_EQ(effect.files[0].mode, kFileClosed);
  EXPECT_TRUE(effect.memory.empty());
  EXPECT_TRUE(effect.strings.empty());
  EXPECT_TRUE(effect.dataFileNames.empty());
  EXPECT_TRUE(effect.fontSlots.empty());
  EXPECT_TRUE(effect.images.empty());
  EXPECT_TRUE(effect.sliderInfos.empty());
  EXPECT_EQ(effect.redrawRate, 0.0);
  EXPECT_EQ(effect.pPlux, nullptr);
  EXPECT_EQ(effect.lastRedrawClock, 0);
  EXPECT_EQ(effect.initCount, 0);
}

TEST(FreshRecords, HoldTheirFreshValues) {
  const SliderInfo slider;
  EXPECT_TRUE(slider.optionNames.empty());
  EXPECT_FALSE(slider.optionNamesBuilt);
  EXPECT_EQ(slider.boundVariable, nullptr);
  const FontSlot font;
  EXPECT_TRUE(font.face.empty());
  EXPECT_EQ(font.size, 0.0);
  EXPECT_EQ(font.flags, 0);
  const ImageRecord image;
  EXPECT_EQ(image.bitmap, nullptr);
  EXPECT_EQ(image.width, 0.0);
  EXPECT_EQ(image.height, 0.0);
}

class MemoryTest : public ::testing::Test {
 protected:
  CVorpexMemory memory;
};

TEST_F(MemoryTest, IndicesMapOntoPagesAndOffsets) {
  const struct {
    std::int32_t index, page, offset;
  } cases[] = {{0, 0, 0}, {65535, 0, 65535}, {65536, 1, 0}, {-1, -1, 65535}};
  // The page is the index divided by 65536 rounded down, and the offset is what remains: -1 gives
  // page -1, offset 65535, because -65536 + 65535 = -1.
  for (const auto& c : cases) {
    double* address = memory.memoryAt(c.index);
    // Must come before the subscript below, which would itself insert a missing page.
    ASSERT_EQ(memory.memory.count(c.page), 1u) << "index " << c.index;
    const std::vector<double>& page = memory.memory[c.page];
    EXPECT_EQ(page.size(), 65536u);
    EXPECT_EQ(address, page.data() + c.offset) << "index " << c.index;
  }
}

TEST_F(MemoryTest, FirstTouchGivesZerosAndWritesReadBack) {
  // 70000 is page 1, offset 4464; one touch fills the whole page.
  memory.memoryAt(70000);
  const std::vector<double>& page = memory.memory[1];
  for (const double v : page) ASSERT_EQ(v, 0.0);
  *memory.memoryAt(70000) = 4.25;
  EXPECT_EQ(*memory.memoryAt(70000), 4.25);
}

TEST_F(MemoryTest, ResetEmptiesEveryPage) {
  *memory.memoryAt(12) = 1.5;
  *memory.memoryAt(-5) = 2.5;
  memory.freeMemory();
  EXPECT_TRUE(memory.memory.empty());
  // The access makes the page anew, so the old 1.5 is gone.
  EXPECT_EQ(*memory.memoryAt(12), 0.0);
  EXPECT_EQ(*memory.memoryAt(-5), 0.0);
}
}  // namespace
