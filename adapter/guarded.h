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
