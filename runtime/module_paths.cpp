/*
 * Builds data-file paths by cutting the folder from the module's own path and joining the name to
 * it.
 */
#include "runtime/module_paths.h"

#include "platform/os/module.h"
#include "platform/os/module_path.h"
#include "runtime/text_paths.h"

std::string getModuleFilePath(void* module) { return moduleFilePath(module); }

std::string getModuleDir() { return extractFilePath(getModuleFilePath(moduleHandle())); }

std::string getDataFilePath(const std::string& name) {
  return getModuleDir() + excludeLeadingSeparator(name);
}
