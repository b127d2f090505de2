// Loading a plug-in module and finding its entry point: the one place where the
// host meets the system's loader (dlopen or LoadLibrary).
#pragma once

#include <string>

#include "platform/vst/aeffect.h"

using PluginEntryProc = AEffect* (*)(audioMasterCallback host);

enum class LoadStatus { loaded, missingFile, notAModule, noEntryPoint };

struct LoadedModule {
  LoadStatus status = LoadStatus::missingFile;
  void* handle = nullptr;
  PluginEntryProc entry = nullptr;
  std::string entryName;  // the exported name that was found
  std::string detail;     // the loader's own words when it refused
};

// Looks for VSTPluginMain first, then main, as hosts do.
LoadedModule loadModule(const std::string& path);
void unloadModule(LoadedModule& module);
