// Everything one run of vsthost holds between its actions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/editor_window.h"
#include "host/event_list.h"
#include "host/module_loader.h"
#include "host/plugin.h"

struct Action {
  std::string verb;
  std::string text;               // everything after the first '='
  std::vector<std::string> args;  // the text split at commas
};

struct Session {
  LoadedModule module;
  Plugin plugin{nullptr};
  EventList pending;  // queued by midi= and sysex=, handed over by the next events or process
  EventList sent;     // the last list handed over; the plug-in may read it until the next
  std::unique_ptr<EditorWindow> window;
  int editorOpens = 0;  // effEditOpen calls not yet matched by effEditClose
};
