#include <sys/time.h>

#include <chrono>

#include "platform/os/clock.h"

namespace {
// clock() counts processor time on this system, which stands still while the
// host sleeps between idle calls; the throttle needs real time, counted from load.
const std::chrono::steady_clock::time_point loadTime = std::chrono::steady_clock::now();
}  // namespace

std::int32_t elapsedMilliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - loadTime;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

WallTime wallClock() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return WallTime{static_cast<std::int64_t>(now.tv_sec), static_cast<std::int32_t>(now.tv_usec)};
}
