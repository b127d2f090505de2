// Running audio through the plug-in in blocks, on an audio thread of its own, as
// a host does: in place or with separate buffers, in single or double precision.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "host/plugin.h"
#include "host/wav_file.h"

struct AudioRunSpec {
  VstInt32 blockSize = 1024;  // 0: `zeroCalls` calls of no frames each
  int zeroCalls = 1;
  bool doublePrecision = false;
  bool inPlace = false;
  double fill = 0.0;       // what separate output buffers hold before each call
  int automateIndex = -1;  // >= 0: a second thread sets this parameter while audio runs
  // Not empty: a second thread saves the state and restores this chunk while audio runs.
  std::vector<char> restoreChunk;
};

struct ChannelStats {
  double peak = 0.0;
  double sum = 0.0;
  double first = 0.0;
  double last = 0.0;
  long long nonFinite = 0;
  std::uint64_t digest = 0;  // FNV-1a of the samples' bits, as doubles
};

struct AudioRunResult {
  long long frames = 0;
  long long calls = 0;
  bool inputsUntouched = true;   // separate buffers only
  bool outputsUntouched = true;  // every output still holds what it held before the call
  long long automateSets = 0;
  long long restores = 0;
  AudioData output;
  std::vector<ChannelStats> stats;
  std::string x87Control;  // the audio thread's x87 control word after the run
};

// `input` must have one channel per plug-in input, each at least `frames` long.
AudioRunResult runAudio(Plugin& plugin, const AudioRunSpec& spec, const AudioData& input,
                        std::size_t frames);

// An audio thread that processes a quiet sine in blocks until `stop` is set, for
// the editor's idle loop, which real hosts run while audio plays. Join it after
// setting `stop`.
std::thread startBackgroundAudio(Plugin& plugin, VstInt32 blockSize,
                                 const std::atomic<bool>& stop);
