/*
 * Produces valid UTF-8 from two kinds of byte text. Code page 1252 bytes are mapped to code points
 * and encoded; text meant to be UTF-8 is checked sequence by sequence and copied. Both conversions
 * stop at the terminating zero, give an empty string for null and share one encoder.
 */
#include "platform/gui/cairo/text_utf8.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F in code page 1252; the five bytes that
// code page leaves undefined map to U+FFFD.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Six-bit groups follow a lead byte that tells the length: 0x20AC becomes E2 82 AC.
void append(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Length of the valid sequence at text, or 0 when it is not one.
int sequenceLength(const unsigned char* text) {
  const unsigned char lead = text[0];
  int length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0) return 0;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for a length of 2, 3 or 4.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The terminating zero fails this test too, so a sequence cut off by the end of the text is
    // not read past it.
    if ((text[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (text[i] & 0x3F);
  }
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
  if (code < kSmallest[length] || code > 0x10FFFF) return 0;
  if (code >= 0xD800 && code <= 0xDFFF) return 0;
  return length;
}

}  // namespace

std::string ansiToUtf8(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
    // Bytes from 0xA0 up equal their code points, so only this range needs the table.
    if (*c >= 0x80 && *c < 0xA0)
      append(out, kCp1252High[*c - 0x80]);
    else
      append(out, *c);
  }
  return out;
}

std::string sanitizeUtf8(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  const auto* c = reinterpret_cast<const unsigned char*>(text);
  while (*c) {
    if (*c < 0x80) {
      out += static_cast<char>(*c++);
      continue;
    }
    const int length = sequenceLength(c);
    if (length == 0) {
      append(out, 0xFFFD);
      // Skips one byte only, so that a good character after a bad lead survives: C3 41 gives
      // U+FFFD, then A.
      ++c;
      continue;
    }
    out.append(reinterpret_cast<const char*>(c), static_cast<std::size_t>(length));
    c += length;
  }
  return out;
}
