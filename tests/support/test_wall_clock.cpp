/*
 * The replacement clock is one static value shared by all instances, so lifetimes should nest.
 */
#include "tests/support/test_wall_clock.h"

#include <cmath>

namespace {
// The runtime reads its clock through a plain function pointer.
WallTime now{1000, 0};

WallTime testTime() { return now; }
}  // namespace

TestWallClock::TestWallClock() : saved_(runtimeServices()) {
  now = WallTime{1000, 0};
  runtimeServices().wallClock = &testTime;
}

TestWallClock::~TestWallClock() { runtimeServices() = saved_; }

void TestWallClock::set(double seconds) {
  // Rounding down keeps the fraction non-negative: 1.25 gives 1 and 250000, -0.5 gives -1 and
  // 500000.
  const double whole = std::floor(seconds);
  now = WallTime{static_cast<std::int64_t>(whole),
                 static_cast<std::int32_t>(std::lround((seconds - whole) * 1e6))};
}
