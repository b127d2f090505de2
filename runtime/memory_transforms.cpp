#include "runtime/memory_transforms.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "runtime/vorpex_memory.h"
#include "transform/fft.h"

namespace {

constexpr int kMdctMinLog2 = 5;
constexpr int kMdctMaxLog2 = 12;
constexpr std::int32_t kMdctMaxLength = 1 << kMdctMaxLog2;

// How often the size can be halved before it drops below 2; -1 below 2.
int lengthLog2Of(std::int32_t size) {
  if (size < 2) return -1;
  int k = 0;
  while (size >= 2) {
    size /= 2;
    ++k;
  }
  return k;
}

bool fitsInPage(std::int32_t index, std::int64_t reals) {
  return CVorpexMemory::offsetOf(index) + reals <= CVorpexMemory::kPageSize;
}

// Every instance of the process shares these. Readers take a filled slot
// without a lock; creation is serialised, so two instances asking for the same
// new length at once get the one context, and nothing is made twice.
std::atomic<MdctContext*> contextSlots[kMdctMaxLog2 - kMdctMinLog2 + 1];
std::mutex creationMutex;
std::atomic<MdctAllocator> contextAllocator{nullptr};

MdctContext* createShared(std::atomic<MdctContext*>& slot, std::int32_t length) {
  const std::lock_guard<std::mutex> lock(creationMutex);
  if (MdctContext* existing = slot.load(std::memory_order_acquire)) return existing;
  const MdctAllocator allocate = contextAllocator.load();
  MdctContext* made = mdctCreate(length, allocate ? allocate : std::calloc);
  // A context missing an array would change the transform's scaling (or lack
  // the window this form applies); it counts as not made, and is tried again.
  if (!mdctIsComplete(made)) {
    mdctDestroy(made);
    return nullptr;
  }
  slot.store(made, std::memory_order_release);
  return made;
}

}  // namespace

MdctContext* memoryMdctContext(std::int32_t length) {
  const int k = lengthLog2Of(length);
  if (k < kMdctMinLog2 || k > kMdctMaxLog2 || length != (std::int32_t{1} << k)) return nullptr;
  std::atomic<MdctContext*>& slot = contextSlots[k - kMdctMinLog2];
  if (MdctContext* context = slot.load(std::memory_order_acquire)) return context;
  return createShared(slot, length);
}

void memoryMdctSetAllocator(MdctAllocator allocate) { contextAllocator.store(allocate); }

void memoryFft(CVorpexMemory& memory, std::int32_t index, std::int32_t size, std::int32_t mode) {
  const int k = lengthLog2Of(size);
  if (k < 4 || k > 15) return;
  if (!fitsInPage(index, std::int64_t{2} << k)) return;
  fftRun(static_cast<std::uint32_t>(k), memory.memoryAt(index), static_cast<std::uint32_t>(mode));
}

void memoryConvolveComplex(CVorpexMemory& memory, std::int32_t destinationIndex,
                           std::int32_t sourceIndex, std::int32_t count) {
  count &= ~std::int32_t{1};
  const double* source = memory.memoryAt(sourceIndex);
  double* destination = memory.memoryAt(destinationIndex);
  if (count < 2) return;
  const std::int64_t reals = std::int64_t{2} * count;
  if (!fitsInPage(sourceIndex, reals) || !fitsInPage(destinationIndex, reals)) return;
  complexMultiply(destination, source, count);
}

void memoryMdct(CVorpexMemory& memory, std::int32_t index, std::int32_t size, bool inverse) {
  const int k = lengthLog2Of(size);
  if (k < kMdctMinLog2 || k > kMdctMaxLog2) return;
  const std::int32_t n = std::int32_t{1} << k;
  if (!fitsInPage(index, n)) return;
  const MdctContext* context = memoryMdctContext(n);
  if (!context) return;
  double* block = memory.memoryAt(index);
  // The work area lives on the stack rather than in the shared context, so two
  // instances transforming the same length on two threads do not collide.
  double scratch[kMdctMaxLength];
  if (inverse) {
    mdctBackward(context, block, scratch);
    mdctApplyWindow(context, scratch, block);
  } else {
    mdctForwardWindowed(context, block, block, scratch);
  }
}
