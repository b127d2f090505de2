/*
 * Reads and changes the calling thread's x87 control word, replacing only its precision field.
 */
#include <cstdint>
#include <cstdio>

#include "host/x87_precision.h"

namespace {
constexpr std::uint16_t kPrecisionBits = 0x300;  // 00 24 bits, 10 53 bits, 11 64 bits
constexpr std::uint16_t kDoublePrecision = 0x200;

std::uint16_t controlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}
}  // namespace

void applyAudioX87Precision() {
  const int bits = audioX87Precision();
  if (bits == 0) return;
  // The field is cleared first because OR alone cannot turn 11 into 10: 0x037f becomes 0x007f,
  // then 0x027f for 53 bits.
  std::uint16_t word = controlWord() & ~kPrecisionBits;
  word |= bits == 64 ? kPrecisionBits : kDoublePrecision;
  asm volatile("fldcw %0" : : "m"(word));
}

std::string x87ControlWord() {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(controlWord()));
  return text;
}
