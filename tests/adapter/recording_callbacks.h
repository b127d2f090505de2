// An effect side for tests below the runtime: a callback table whose every
// entry is set and writes one line to a log; answers come from fields the test
// sets. (The runtime's tests record with an effect object of their own.)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "adapter/plux.h"

class RecordingHost;

struct RecordingCallbacks {
  static PluxCallbacks table();
  static RecordingCallbacks& of(CPlux* plux);

  // Creates the adapter with this object as its user pointer.
  CPlux* create(std::int32_t numPrograms = 1, std::int32_t numParams = 4);

  std::vector<std::string> log;
  RecordingHost* host = nullptr;  // when set, onResume notes how often MIDI was requested
  int wantMidiBeforeResume = -1;

  std::int32_t lastIndex = -1;
  double lastValue = 0.0;
  std::int32_t lastCategory = -1;
  std::int32_t lastPreset = -1;
  std::int32_t lastByteSize = -1;
  std::int32_t lastFrames = 0;
  void* lastData = nullptr;
  double lastWidth = 0.0;
  double lastHeight = 0.0;
  double lastX = 0.0;
  double lastY = 0.0;
  std::int32_t lastButtons = 0;
  std::int32_t lastCharacter = 0;
  std::uint8_t lastModifier = 0;
  std::uint8_t lastVirt = 0;

  double parameterAnswer = 0.0;
  bool nameAnswer = true;
  std::int32_t chunkAnswer = 0;
  std::int32_t vendorVersionAnswer = 0;
  // Runs inside the matching entry, with the adapter handle.
  std::function<void(CPlux*)> onCreateHook;
  std::function<void(CPlux*)> onDrawHook;
  std::function<void(CPlux*)> onDestroyHook;
};
