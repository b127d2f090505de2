/*
 * Wraps LoadLibraryA, GetProcAddress and FreeLibrary; the path goes in unchanged and is read in
 * the ANSI code page of the process.
 */
#include <windows.h>

#include "platform/os/dynamic_library.h"

void* loadLibrary(const std::string& path) { return LoadLibraryA(path.c_str()); }

void* librarySymbol(void* library, const char* name) {
  if (library == nullptr || name == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void unloadLibrary(void* library) {
  if (library != nullptr) FreeLibrary(static_cast<HMODULE>(library));
}
