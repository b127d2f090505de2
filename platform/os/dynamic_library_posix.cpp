/*
 * Wraps dlopen, dlsym and dlclose; RTLD_NOW makes a module with unresolved symbols fail here and
 * not at a later call.
 */
#include <dlfcn.h>

#include "platform/os/dynamic_library.h"
#include "platform/os/system_path.h"

void* loadLibrary(const std::string& path) {
  return dlopen(systemPath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* librarySymbol(void* library, const char* name) {
  if (library == nullptr || name == nullptr) return nullptr;
  return dlsym(library, name);
}

void unloadLibrary(void* library) {
  if (library != nullptr) dlclose(library);
}
