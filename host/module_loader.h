// Loading a plug-in module and finding its entry point: the one place where the
// host meets the system's loader (dlopen or LoadLibrary).
#pragma once

#include <string>
#include <vector>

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

// The names to look up, in order.
inline std::vector<std::string> entryNames(const std::string& only) {
  if (!only.empty()) return {only};
  return {"VSTPluginMain", "main"};
}

// Looks for VSTPluginMain first, then main, as hosts do; a non-empty
// `entryName` is the only name looked for instead.
LoadedModule loadModule(const std::string& path, const std::string& entryName = "");
void unloadModule(LoadedModule& module);
