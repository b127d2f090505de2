// vsthost [OPTION...] MODULE [ACTION...]
// Options shape the host before the module is loaded; actions then run in order.
#pragma once

#include <string>
#include <vector>

#include "host/host_state.h"
#include "host/session.h"

struct CommandLine {
  HostSettings settings;
  int misalignment;
  std::string modulePath;
  std::string entryName;  // empty: the usual names in the usual order
  std::vector<Action> actions;
  bool help = false;
};

// False with the reason in `error`.
bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error);
void printUsage();
