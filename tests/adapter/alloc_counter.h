// Counts calls of the global operator new, so a test can show that a call
// allocated nothing, and makes them fail on request, so a test can show what a
// call does when memory runs out.
#pragma once

#include <cstddef>

std::size_t allocationCount();

// While it lives, the allocation with the given number (1 = the first one
// after its construction) and every one after it throw std::bad_alloc.
class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t firstFailing);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};
