/*
 * Replaces the global new and delete with versions over malloc and free that count allocations and
 * can make them fail. A FailingAllocations object sets the limit, and its destructor lifts it.
 */
#include "tests/adapter/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
// 0: nothing fails; otherwise the count from which allocations fail.
std::atomic<std::size_t> failingFrom{0};

void* allocate(std::size_t size) {
  // fetch_add answers the old count, so the first request is number 1; refused requests count too.
  const std::size_t number = allocations.fetch_add(1, std::memory_order_relaxed) + 1;
  const std::size_t limit = failingFrom.load(std::memory_order_relaxed);
  if (limit != 0 && number >= limit) throw std::bad_alloc();
  // malloc may answer null for size 0, which would look like a failure here.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
}  // namespace

std::size_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

FailingAllocations::FailingAllocations(std::size_t firstFailing) {
  // With 10 allocations so far, a firstFailing of 1 refuses number 11 and those after it.
  failingFrom.store(allocationCount() + firstFailing, std::memory_order_relaxed);
}

FailingAllocations::~FailingAllocations() { failingFrom.store(0, std::memory_order_relaxed); }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
