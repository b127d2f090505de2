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
