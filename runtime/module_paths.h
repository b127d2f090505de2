// Every file the runtime reads or writes lies next to the plug-in module, not in
// the host's working folder.
#pragma once

#include <string>

std::string getModuleFilePath(void* module);
std::string getModuleDir();  // with its trailing separator
// The name is always relative to the module's folder: one leading separator is
// dropped, a second one stays.
std::string getDataFilePath(const std::string& name);
