#include <dlfcn.h>
#include <sys/stat.h>

#include "host/module_loader.h"

namespace {

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

PluginEntryProc findEntry(void* handle, const std::string& only, std::string& name) {
  for (const std::string& candidate : entryNames(only)) {
    if (void* symbol = dlsym(handle, candidate.c_str())) {
      name = candidate;
      return reinterpret_cast<PluginEntryProc>(symbol);
    }
  }
  return nullptr;
}

}  // namespace

LoadedModule loadModule(const std::string& path, const std::string& entryName) {
  LoadedModule module;
  if (!isRegularFile(path)) return module;
  // RTLD_LOCAL keeps a module's own "main" from ever standing in for ours.
  // RTLD_NODELETE keeps it mapped after dlclose: the libraries it pulls in (cairo,
  // pixman, fontconfig) hold process-wide caches that would dangle once unmapped.
  module.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!module.handle) {
    module.status = LoadStatus::notAModule;
    if (const char* why = dlerror()) module.detail = why;
    return module;
  }
  module.entry = findEntry(module.handle, entryName, module.entryName);
  module.status = module.entry ? LoadStatus::loaded : LoadStatus::noEntryPoint;
  return module;
}

void unloadModule(LoadedModule& module) {
  if (module.handle) dlclose(module.handle);
  module.handle = nullptr;
  module.entry = nullptr;
}
