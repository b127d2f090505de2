// Face names of the cairo backend compare as the text drawing reads them: as
// 8-bit text of code page 1252, whose accented capitals fold onto their small
// letters as the ASCII ones do.
#include "platform/gui/backend.h"

namespace gui_backend {
namespace {

unsigned char foldedCp1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  // Agrave to Thorn, less the multiplication sign, sit 0x20 below their small letters.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A: return 0x9A;  // S with caron
    case 0x8C: return 0x9C;  // ligature OE
    case 0x8E: return 0x9E;  // Z with caron
    case 0x9F: return 0xFF;  // Y with diaeresis
    default: return c;
  }
}

}  // namespace

bool sameFaceName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  for (; *x && *y; ++x, ++y)
    if (foldedCp1252(*x) != foldedCp1252(*y)) return false;
  return *x == *y;
}

}  // namespace gui_backend
