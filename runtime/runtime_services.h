// The outside services the runtime reads, gathered in one table so that a test
// can put its own clock, beep or log file in place of the system's.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/clock.h"

struct RuntimeServices {
  std::int32_t (*elapsedMilliseconds)() = nullptr;  // the redraw throttle's clock
  WallTime (*wallClock)() = nullptr;
  void (*beep)(std::int32_t frequency, std::int32_t durationMs) = nullptr;
  // No drive letter: the log lies at the root of the current drive.
  std::string debugLogPath;
};

// The system's services.
RuntimeServices systemServices();

// The table in use; starts as systemServices(). Tests replace entries and put
// the old table back when they are done.
RuntimeServices& runtimeServices();

// The wall clock in seconds since 1970, the microseconds as the fraction.
double wallClockSeconds();
