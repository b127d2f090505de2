/*
 * Opens the log in append mode and closes it again for each line, flushing the text before any
 * beep.
 */
#include "runtime/debug_log.h"

#include <cstdio>

#include "platform/os/file_open.h"
#include "runtime/runtime_services.h"

void debugLog(const std::string& text) {
  const RuntimeServices& services = runtimeServices();
  std::FILE* log = openFile(services.debugLogPath, "a");
  if (log == nullptr) return;
  std::fprintf(log, "%s\n", text.c_str());
  std::fclose(log);
  if (services.beep != nullptr) services.beep(2000, 200);
}
