// Entries of the effect run inside window messages and paints, where an
// exception would unwind into the system or the host: it stops here.
#pragma once

template <typename Call>
void guarded(Call&& call) noexcept {
  try {
    call();
  } catch (...) {
  }
}

// The same for a function that answers: its failure value when anything is
// thrown (memory running out, say).
template <typename Result, typename Call>
Result guardedAnswer(Result failure, Call&& call) noexcept {
  try {
    return call();
  } catch (...) {
    return failure;
  }
}
