/*
 * Loads a DLL and finds its entry point, noting in the returned status how far it got. loadModule
 * checks the path, loads the file and then tries the candidate names, stopping at the first step
 * that fails. A module without an entry point still carries its handle, which unloadModule
 * releases.
 */
#include <windows.h>

#include "host/module_loader.h"

namespace {

bool isRegularFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // A path that cannot be queried and a directory both fail here, which leaves loadModule's result
  // at its default, missingFile.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string systemMessage(DWORD code) {
  char text[256] = {};
  // No insert arguments are passed, so placeholders in the system's text must be left unexpanded.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, code, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = 0;
  return length ? std::string(text) : "system error " + std::to_string(code);
}

PluginEntryProc findEntry(HMODULE module, const std::string& only, std::string& name) {
  for (const std::string& candidate : entryNames(only)) {
    if (FARPROC symbol = GetProcAddress(module, candidate.c_str())) {
      name = candidate;
      return reinterpret_cast<PluginEntryProc>(reinterpret_cast<void*>(symbol));
    }
  }
  return nullptr;
}

}  // namespace

LoadedModule loadModule(const std::string& path, const std::string& entryName) {
  LoadedModule module;
  if (!isRegularFile(path)) return module;
  // No message box for a file that is not a DLL: the caller reports it.
  UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE handle = LoadLibraryA(path.c_str());
  // Read before the error mode is restored, because another system call may overwrite the thread's
  // last error.
  DWORD error = GetLastError();
  SetErrorMode(previous);
  if (!handle) {
    module.status = LoadStatus::notAModule;
    module.detail = systemMessage(error);
    return module;
  }
  module.handle = handle;
  module.entry = findEntry(handle, entryName, module.entryName);
  module.status = module.entry ? LoadStatus::loaded : LoadStatus::noEntryPoint;
  return module;
}

void unloadModule(LoadedModule& module) {
  if (module.handle) FreeLibrary(static_cast<HMODULE>(module.handle));
  // Clearing both makes a second unload do nothing and leaves no pointer into unmapped code.
  module.handle = nullptr;
  module.entry = nullptr;
}
