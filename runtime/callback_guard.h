// The callbacks are the plug-in's boundary: whatever a section throws (memory
// running out, say) ends there with a neutral answer instead of in the host.
#pragma once

#include <utility>

template <typename Result, typename Work>
Result guarded(Result fallback, Work&& work) noexcept {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    return fallback;
  }
}

template <typename Work>
void guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
  } catch (...) {
  }
}
