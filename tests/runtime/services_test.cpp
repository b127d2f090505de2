#include <gtest/gtest.h>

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
}  // namespace
