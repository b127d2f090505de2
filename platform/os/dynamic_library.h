// Loading a plug-in module the way a host does, for the programs that play host.
#pragma once

#include <string>

void* loadLibrary(const std::string& path);  // null when it cannot be loaded
void* librarySymbol(void* library, const char* name);  // null when not exported
void unloadLibrary(void* library);
