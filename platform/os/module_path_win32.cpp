/*
 * Asks Windows for the file name of a module; a null handle names the running program.
 */
#include <windows.h>

#include "platform/os/module_path.h"

std::string moduleFilePath(void* module) {
  char buffer[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(static_cast<HMODULE>(module), buffer, MAX_PATH);
  if (length == 0) return std::string();
  // A path cut short returns MAX_PATH, which counts the terminator.
  return std::string(buffer, length < MAX_PATH ? length : MAX_PATH - 1);
}
