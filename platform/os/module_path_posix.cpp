#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include "platform/os/module_path.h"

// The handle is the module's base address, which lies inside the module, so the
// loader can name the file mapped there. For the main program the loader only
// knows the name it was started by, which may be relative.
std::string moduleFilePath(void* module) {
  Dl_info info{};
  if (module == nullptr || dladdr(module, &info) == 0 || info.dli_fname == nullptr)
    return std::string();
  char resolved[PATH_MAX];
  if (realpath(info.dli_fname, resolved) != nullptr) return std::string(resolved);
  return std::string(info.dli_fname);
}
