// A PNG counts as whole only when its chunks run complete up to IEND; the
// check sits in front of a decoder that would show a cut file's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/png_completeness.h"

namespace {

using Bytes = std::vector<unsigned char>;

const Bytes kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// A chunk with a stated length that need not be the size of its data; the
// checksum is not looked at, so it is left zero.
void addChunk(Bytes& png, const char* type, const Bytes& data, std::uint32_t length) {
  for (const int shift : {24, 16, 8, 0}) png.push_back(static_cast<unsigned char>(length >> shift));
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  png.insert(png.end(), 4, 0);
}

void addChunk(Bytes& png, const char* type, const Bytes& data) {
  addChunk(png, type, data, static_cast<std::uint32_t>(data.size()));
}

Bytes wholePng() {
  Bytes png = kSignature;
  addChunk(png, "IHDR", Bytes(13, 1));
  addChunk(png, "IDAT", Bytes(30, 7));
  addChunk(png, "IEND", {});
  return png;
}

bool isCut(const Bytes& bytes) { return isCutPng(bytes.data(), bytes.size()); }

TEST(PngCompleteness, AWholeFileIsWholeAndEveryShorterStartOfItIsCut) {
  const Bytes png = wholePng();
  EXPECT_FALSE(isCut(png));
  for (std::size_t size = kSignature.size(); size < png.size(); ++size)
    EXPECT_TRUE(isCutPng(png.data(), size)) << size;
  Bytes trailing = png;
  trailing.insert(trailing.end(), {1, 2, 3});
  EXPECT_FALSE(isCut(trailing));  // what follows IEND is not the file's
}

TEST(PngCompleteness, ChunksThatStopShortOfIendOrClaimMoreThanIsThereAreCut) {
  Bytes noEnd = kSignature;
  addChunk(noEnd, "IHDR", Bytes(13, 1));
  EXPECT_TRUE(isCut(noEnd));
  for (const std::uint32_t length : {31u, 0x7fffffffu, 0xffffffffu}) {
    Bytes overlong = kSignature;
    addChunk(overlong, "IDAT", Bytes(30, 7), length);
    addChunk(overlong, "IEND", {});
    EXPECT_TRUE(isCut(overlong)) << length;
  }
}

TEST(PngCompleteness, OtherFormatsAndNoBytesAreNotCutPngs) {
  const std::string bmp = "BM not a png at all";
  EXPECT_FALSE(isCutPng(reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size()));
  const Bytes png = wholePng();
  EXPECT_FALSE(isCutPng(png.data(), kSignature.size() - 1));  // not even a signature
  EXPECT_FALSE(isCutPng(nullptr, 100));
  EXPECT_FALSE(isCutPng(png.data(), 0));
}

}  // namespace
