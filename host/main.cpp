// vsthost: a VST 2.4 host for tests. It loads one plug-in module, runs the
// actions given on its command line against it, and prints what it sees.
#include <cstdio>
#include <string>

#include "host/actions.h"
#include "host/command_line.h"
#include "host/host_callback.h"
#include "host/plugin_calls.h"
#include "host/report.h"

namespace {

// Each failure to load or create the plug-in has its own status, while a failed action gives 1
// whichever action it was.
enum ExitCode {
  kExitOk = 0,
  kExitActionFailed = 1,
  kExitMissingFile = 2,
  kExitNotAModule = 3,
  kExitNoEntryPoint = 4,
  kExitNoPlugin = 5,
  kExitBadMagic = 6,
  kExitUsage = 64,
};

std::string namesLookedFor(const std::string& only) {
  std::string names;
  // The separator goes in front of every name but the first, so the default search reads
  // "VSTPluginMain or main" and a chosen name stands alone.
  for (const std::string& name : entryNames(only)) names += (names.empty() ? "" : " or ") + name;
  return names;
}

// Returns zero only for a loaded module, which lets main use the result as both the failure test
// and the exit status.
int loadFailure(const LoadedModule& module, const std::string& path, const std::string& only) {
  switch (module.status) {
    case LoadStatus::missingFile: reportError("no such file: " + path); return kExitMissingFile;
    case LoadStatus::notAModule:
      // The loader's message may contain control bytes such as line breaks, which would split the
      // one-line report, so it goes through printable.
      reportError("not a loadable module: " + path + " (" + printable(module.detail) + ")");
      return kExitNotAModule;
    case LoadStatus::noEntryPoint:
      reportError("no entry point (" + namesLookedFor(only) + ") in: " + path);
      return kExitNoEntryPoint;
    case LoadStatus::loaded: break;
  }
  return kExitOk;
}

// Calls the entry and checks the record; nothing else is read before the magic.
int createPlugin(Session& session) {
  AEffect* effect = callEntry(session.module.entry, hostCallback);
  if (!effect) {
    reportError("the entry point returned no plug-in (null)");
    return kExitNoPlugin;
  }
  if (effect->magic != kEffectMagic) {
    reportError("bad magic in the plug-in record");
    return kExitBadMagic;
  }
  // Assigned only after both checks, so a null or rejected record is never stored in the session.
  session.plugin = Plugin(effect);
  return kExitOk;
}

// The first failing action ends the run, and those after it are not tried.
int runActions(Session& session, const CommandLine& line) {
  for (const Action& action : line.actions) {
    if (!runAction(session, action)) return kExitActionFailed;
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  std::string error;
  if (!parseCommandLine(argc, argv, line, error)) {
    reportError(error + " (try --help)");
    return kExitUsage;
  }
  if (line.help) {
    printUsage();
    return kExitOk;
  }
  // Settings and misalignment must be set before the module is loaded and entered: the plug-in may
  // call hostCallback from inside its entry point, and callEntry itself already goes through the
  // call layer that setCallMisalignment configures.
  hostState().settings = line.settings;
  setCallMisalignment(line.misalignment);

  Session session;
  session.module = loadModule(line.modulePath, line.entryName);
  if (int failure = loadFailure(session.module, line.modulePath, line.entryName)) return failure;
  report("module.entry", session.module.entryName);
  int status = createPlugin(session);
  if (status == kExitOk) status = runActions(session, line);
  // Runs after a failed creation or action too, and before the unload, because any call into the
  // plug-in needs its code still mapped.
  finishSession(session);
  unloadModule(session.module);
  return status;
}
