#include "runtime/vorpex_memory.h"

double* CVorpexMemory::memoryAt(std::int32_t index) {
  std::vector<double>& page = memory[pageOf(index)];
  page.resize(kPageSize);  // new reals are 0; a page that grew longer is cut back
  return page.data() + offsetOf(index);
}
