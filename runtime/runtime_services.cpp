/*
 * Keeps one process-wide table of system services, filled on first use, and reads the wall clock
 * through it.
 */
#include "runtime/runtime_services.h"

#include "platform/os/beep.h"

RuntimeServices systemServices() {
  RuntimeServices services;
  services.elapsedMilliseconds = &::elapsedMilliseconds;
  services.wallClock = &::wallClock;
  services.beep = &::beep;
  services.debugLogPath = "\\plov.log.txt";
  return services;
}

RuntimeServices& runtimeServices() {
  static RuntimeServices services = systemServices();
  return services;
}

double wallClockSeconds() {
  const RuntimeServices& services = runtimeServices();
  // An empty clock entry reads as 0. Otherwise 2 seconds and 500000 microseconds give 2.5.
  if (services.wallClock == nullptr) return 0.0;
  const WallTime now = services.wallClock();
  return static_cast<double>(now.seconds) + static_cast<double>(now.microseconds) * 0.000001;
}
