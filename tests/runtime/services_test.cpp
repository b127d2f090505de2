#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/runtime_services.h"

namespace {
WallTime fixedTime() { return WallTime{1532217600, 250000}; }

TEST(Services, WallClockSecondsCarryTheMicrosecondsAsFraction) {
  const RuntimeServices saved = runtimeServices();
  runtimeServices().wallClock = fixedTime;
  EXPECT_DOUBLE_EQ(wallClockSeconds(), 1532217600.25);
  runtimeServices() = saved;
}

TEST(Services, TheSystemClocksRun) {
  const RuntimeServices system = systemServices();
  EXPECT_GE(system.elapsedMilliseconds(), 0);
  EXPECT_GT(system.wallClock().seconds, 1500000000);
  const WallTime now = system.wallClock();
  EXPECT_GE(now.microseconds, 0);
  EXPECT_LT(now.microseconds, 1000000);
}

// Real milliseconds: a sleep costs no processor time, so a clock of CPU time
// would stand still, and a clock in another unit would be off a thousandfold.
TEST(Services, TheSystemClocksMeasureASleep) {
  const RuntimeServices system = systemServices();
  const std::int32_t before = system.elapsedMilliseconds();
  const WallTime wallBefore = system.wallClock();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::int32_t slept = system.elapsedMilliseconds() - before;
  const WallTime wallAfter = system.wallClock();
  EXPECT_GE(slept, 95);
  EXPECT_LT(slept, 10000);
  const double wallSlept = double(wallAfter.seconds - wallBefore.seconds) +
                           1e-6 * double(wallAfter.microseconds - wallBefore.microseconds);
  EXPECT_GE(wallSlept, 0.095);
  EXPECT_LT(wallSlept, 10.0);
}
}  // namespace
