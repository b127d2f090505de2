// The two clocks the runtime reads: elapsed real time for the editor's redraw
// throttle, and the wall clock for timers that count in seconds.
#pragma once

#include <cstdint>

// Milliseconds of real time since the process started (since this module was
// loaded where the system offers no such count); it wraps after about 24 days.
std::int32_t elapsedMilliseconds();

struct WallTime {
  std::int64_t seconds = 0;  // since 1970
  std::int32_t microseconds = 0;
};

WallTime wallClock();
