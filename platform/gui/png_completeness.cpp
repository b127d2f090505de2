/*
 * Walks a PNG's chunks by their length fields, without verifying checksums or decoding pixels.
 */
#include "platform/gui/png_completeness.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length and type before the data, the checksum after it.
constexpr std::size_t kChunkFrame = 12;

std::uint32_t bigEndian(const unsigned char* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         at[3];
}

}  // namespace

bool isCutPng(const unsigned char* bytes, std::size_t size) {
  if (bytes == nullptr || size < sizeof kSignature ||
      std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
    return false;
  std::size_t position = sizeof kSignature;
  while (size - position >= kChunkFrame) {
    const std::size_t length = bigEndian(bytes + position);
    // Subtracted, not added, so a huge length cannot wrap; with 20 bytes left, a length of 9
    // exceeds 20 - 12 and means cut.
    if (length > size - position - kChunkFrame) return true;
    if (std::memcmp(bytes + position + 4, "IEND", 4) == 0) return false;
    position += kChunkFrame + length;
  }
  // Under 12 bytes remain and no IEND was met; a bare signature ends here too.
  return true;
}
