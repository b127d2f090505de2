// The editor lays its pictures out by fixed coordinates and both platforms'
// decoders are asked for plain 8-bit RGB, so every committed file must carry
// exactly that in its header.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/resources/image_files.h"

namespace {

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

class PngHeader : public testing::TestWithParam<EmbeddedImage> {};

// The header chunk must come first: signature, length 13, "IHDR", then
// width, height, depth, colour type, compression, filter, interlace.
TEST_P(PngHeader, IsEightBitRgbOfTheLayoutSize) {
  const EmbeddedImage& expected = GetParam();
  const std::vector<unsigned char> bytes = readImageFile(expected);
  ASSERT_GE(bytes.size(), 33u) << expected.fileName << " is missing or truncated";
  EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin()));
  EXPECT_EQ(bigEndian32(bytes, 8), 13u);
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(bigEndian32(bytes, 16), static_cast<std::uint32_t>(expected.width));
  EXPECT_EQ(bigEndian32(bytes, 20), static_cast<std::uint32_t>(expected.height));
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], 2) << "colour type: RGB without alpha";
  EXPECT_EQ(bytes[26], 0) << "compression";
  EXPECT_EQ(bytes[27], 0) << "filter method";
  EXPECT_EQ(bytes[28], 0) << "interlace";
}

INSTANTIATE_TEST_SUITE_P(Files, PngHeader, testing::ValuesIn(embeddedImages),
                         [](const auto& instance) { return imageTestName(instance.index); });

}  // namespace
