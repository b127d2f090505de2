// The runtime's wall clock replaced by one the test moves, while this lives;
// the services that were in use come back when it goes. It starts at 1000 s.
#pragma once

#include <cstdint>

#include "runtime/runtime_services.h"

class TestWallClock {
 public:
  TestWallClock();
  ~TestWallClock();
  TestWallClock(const TestWallClock&) = delete;
  TestWallClock& operator=(const TestWallClock&) = delete;

  // Seconds since 1970, to the microsecond.
  void set(double seconds);

 private:
  RuntimeServices saved_;
};
