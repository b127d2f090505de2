// The editor lays its pictures out by fixed coordinates and both platforms'
// decoders are asked for plain 8-bit RGB, so every committed file must carry
// exactly that in its header.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct ExpectedImage {
  const char* fileName;
  std::uint32_t width;
  std::uint32_t height;
};

// Kept apart from the drawing program's own table on purpose: this is what the
// effect's layout requires, whatever the program believes.
constexpr std::array<ExpectedImage, 10> expectedImages{{
    {"ZORVANTIC_LogoTealGlow_Ostravelind.png", 99, 99},
    {"Microphone_-_Bayernhof_Museum_-_DSC06319_Final.png", 280, 400},
    {"Ostravelind_PreComp_ON.png", 100, 20},
    {"Ostravelind_PreComp_OFF.png", 100, 20},
    {"Ostravelind_PreFilter_ON.png", 100, 20},
    {"Ostravelind_PreFilter_OFF.png", 100, 20},
    {"Ostravelind_MONO_ON.png", 100, 20},
    {"Ostravelind_MONO_OFF.png", 100, 20},
    {"Ostravelind_BYPASS_ON.png", 100, 20},
    {"Ostravelind_BYPASS_OFF.png", 100, 20},
}};

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

class PngHeader : public testing::TestWithParam<ExpectedImage> {};

// The header chunk must come first: signature, length 13, "IHDR", then
// width, height, depth, colour type, compression, filter, interlace.
TEST_P(PngHeader, IsEightBitRgbOfTheLayoutSize) {
  const ExpectedImage& expected = GetParam();
  const std::vector<unsigned char> bytes = readFile(std::string(PQ_IMAGES_DIR) + "/" + expected.fileName);
  ASSERT_GE(bytes.size(), 33u) << "missing or truncated";
  EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin()));
  EXPECT_EQ(bigEndian32(bytes, 8), 13u);
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(bigEndian32(bytes, 16), expected.width);
  EXPECT_EQ(bigEndian32(bytes, 20), expected.height);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], 2) << "colour type: RGB without alpha";
  EXPECT_EQ(bytes[26], 0) << "compression";
  EXPECT_EQ(bytes[27], 0) << "filter method";
  EXPECT_EQ(bytes[28], 0) << "interlace";
}

std::string imageTestName(const testing::TestParamInfo<ExpectedImage>& info) {
  return "id" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EmbeddedImages, PngHeader, testing::ValuesIn(expectedImages), imageTestName);

}  // namespace
