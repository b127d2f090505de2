// The recording test plug-in: it keeps what the host sends (parameter values as
// doubles, MIDI read back from the adapter's ring, process calls) and shows it
// through parameters, program names and its chunk.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "adapter/plux.h"

struct ReceivedMidi {
  std::int32_t deltaFrames, status, data1, data2;
};

struct RecordingState {
  CPlux* plux = nullptr;
  double alpha = 1.0;  // output gain
  double beta = 0.0;   // output offset
  double lastSetValue = 0.0;
  bool anySet = false;
  long long setCount = 0;
  long long processCalls = 0;
  long long processedFrames = 0;
  long long mouseDowns = 0;
  long long idles = 0;
  bool scribble = false;  // misbehave: write into the input buffers too
  std::vector<ReceivedMidi> midi;
  std::array<unsigned char, 20> chunk{};
};

inline RecordingState& stateOf(CPlux* plux) {
  return *static_cast<RecordingState*>(Plux_GetUserData(plux));
}

// Parameters: what each index shows, and what setting it does.
std::int32_t recordingParameterCount();
double readParameter(RecordingState& state, std::int32_t index);
void writeParameter(RecordingState& state, std::int32_t index, double value);
const char* parameterName(std::int32_t index);

// Processing: reads the MIDI ring, echoes it to the host, out = in * alpha + beta.
void processFloat(CPlux* plux, float** inputs, float** outputs, std::int32_t frames);
void processDouble(CPlux* plux, double** inputs, double** outputs, std::int32_t frames);

// The chunk: a tag and alpha and beta as doubles.
std::int32_t saveChunk(CPlux* plux, void** data, std::int32_t isPreset);
std::int32_t loadChunk(CPlux* plux, void* data, std::int32_t byteSize, std::int32_t isPreset);
