/*
 * Loads the whole file, checks the header before touching any pixel, and hands back the default
 * empty Picture on each refusal.
 */
#include "tests/support/bmp_pixels.h"

#include <fstream>
#include <iterator>

namespace {

// Little-endian; the top byte is cast first because 128 or more shifted by 24 would not fit an
// int.
std::uint32_t read32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

Picture readBmp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
  Picture picture;
  // The depth has 16 bits, so the remainder drops the two bytes of the next field.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || read32(bytes, 28) % 65536 != 24)
    return picture;
  const auto width = static_cast<int>(read32(bytes, 18));
  const auto height = static_cast<int>(read32(bytes, 22));
  // Rows are padded to whole 32-bit words; the pixels start where the header says.
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  const std::size_t offset = read32(bytes, 10);
  if (width <= 0 || height <= 0 || bytes.size() < offset + row * height) return picture;
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With height 3, y = 0 reads stored row 2; a pixel's bytes lie blue, green, red.
      const std::size_t at = offset + (height - 1 - y) * row + static_cast<std::size_t>(x) * 3;
      picture.rgb.push_back(bytes[at + 2] << 16 | bytes[at + 1] << 8 | bytes[at]);
    }
  return picture;
}
