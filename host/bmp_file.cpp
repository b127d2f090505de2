/*
 * Builds a complete 24-bit BMP in memory, headers first and then pixel rows from the bottom up,
 * and writes it to disk in one go. Numbers are emitted byte by byte, low byte first, so the result
 * does not depend on the host's byte order.
 */
#include "host/bmp_file.h"

#include <fstream>

namespace {

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

}  // namespace

bool writeBmp(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels, std::string& error) {
  // A pixel count that does not match the size is refused, since the loops below index by width
  // and height.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
    error = "no picture to write";
    return false;
  }
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
  std::string out = "BM";
  // The pixels start after a 14-byte file header and a 40-byte info header, hence 54.
  put32(out, 54 + imageBytes);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(width));
  put32(out, static_cast<std::uint32_t>(height));  // positive: bottom row first
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, imageBytes);
  put32(out, 2835);  // 72 dpi
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    std::size_t rowStart = out.size();
    for (int x = 0; x < width; ++x) {
      std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * width + x];
      // BMP stores blue, green, red.
      out += static_cast<char>(rgb & 0xff);
      out += static_cast<char>(rgb >> 8 & 0xff);
      out += static_cast<char>(rgb >> 16 & 0xff);
    }
    out.append(rowBytes - (out.size() - rowStart), '\0');
  }
  std::ofstream file(path, std::ios::binary);
  // A file that could not be opened also fails here.
  if (!file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
    error = "cannot write picture file: " + path;
    return false;
  }
  return true;
}
