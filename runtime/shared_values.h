// Values that the host's threads share without a lock: the slider values, the
// host values the sections copy, the levels the editor draws and the few
// variables a resume or a state restore writes while audio runs. Each access
// is a relaxed atomic one: a value is read or written whole and the compiler
// may neither tear, hoist nor repeat it, and on both targets that is a plain
// 64-bit move, so the audio path pays nothing for it. No order between values
// is promised, and none is needed: each is read once where it is used, and a
// reader may see a neighbouring frame's value.
#pragma once

#include <atomic>
#include <cstddef>

// A 64-bit atomic access needs 8-byte alignment, which the i686 System V ABI
// does not give a double member (mingw's does); every shared place is declared
// with it, so the layout does not depend on the target's rules.
inline constexpr std::size_t kSharedRealAlignment = std::atomic_ref<double>::required_alignment;

static_assert(std::atomic_ref<double>::is_always_lock_free,
              "the audio thread must never wait for a shared value");
static_assert(kSharedRealAlignment == sizeof(double));

inline double loadShared(const double& place) {
  // atomic_ref takes no const object; a load does not write through it.
  return std::atomic_ref<double>(const_cast<double&>(place)).load(std::memory_order_relaxed);
}

inline void storeShared(double& place, double value) {
  std::atomic_ref<double>(place).store(value, std::memory_order_relaxed);
}
