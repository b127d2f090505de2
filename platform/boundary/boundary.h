// Where the outside world calls in (the record's C entry points, the window
// procedure, the kit's paint of a view) whatever was thrown inside (memory
// running out, say) ends, and the caller gets a neutral answer. The layers in
// between let exceptions pass and rely on this. The same guard also serves a
// function whose documented failure value stands for running out of memory.
// Every layer may include it: it needs nothing but the language.
#pragma once

#include <utility>

namespace boundary {

// True when the work ran to its end.
template <typename Work>
bool guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    return false;
  }
}

// The work's answer, or failure when anything was thrown.
template <typename Result, typename Work>
Result guarded(Result failure, Work&& work) noexcept {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    return failure;
  }
}

}  // namespace boundary
