// The bottom layer of the runtime object: the paged variable memory that
// section code addresses by a 32-bit signed index.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class CVorpexMemory {
 public:
  static constexpr std::int32_t kPageSize = 65536;

  // Page = index >> 16 (sign kept), offset = index & 0xffff. A page is created as
  // zeros on its first touch and always holds exactly kPageSize reals afterwards,
  // so a block of up to (kPageSize - offset) reals from the answer is valid.
  double* memoryAt(std::int32_t index);

  // Frees every page; each comes back as zeros on its next touch.
  void freeMemory() { memory.clear(); }

  static constexpr std::int32_t pageOf(std::int32_t index) { return index >> 16; }
  static constexpr std::int32_t offsetOf(std::int32_t index) { return index & 0xffff; }

  std::map<std::int32_t, std::vector<double>> memory;
};
