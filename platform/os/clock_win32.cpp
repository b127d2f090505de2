#include <sys/time.h>

#include <ctime>

#include "platform/os/clock.h"

// The C library here counts real time since the process started, 1000 ticks a second.
std::int32_t elapsedMilliseconds() { return static_cast<std::int32_t>(std::clock()); }

WallTime wallClock() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return WallTime{static_cast<std::int64_t>(now.tv_sec), static_cast<std::int32_t>(now.tv_usec)};
}
