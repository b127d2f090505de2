/*
 * Maps parameter indices onto the recorded state and onto live queries through the adapter. Reads
 * and names share one table, so a row's position is its index, while writes are matched against
 * separate index constants that have to agree with that table. Four indices act on a write; a
 * write to another one is just recorded.
 */
#include "tests/testmodule/recording_state.h"
#include "tests/testmodule/stack_probe.h"

namespace {

// Both parts start at 0, so a call that fills in nothing reads as 0.
double timeSignature(CPlux* plux, bool numerator) {
  double tempo = 0, top = 0, bottom = 0;
  Plux_GetTempoAndTimeSig(plux, &tempo, &top, &bottom);
  return numerator ? top : bottom;
}

// The null outputs leave just the return value, shown to the host as a number.
double timeAnswered(CPlux* plux) { return Plux_GetTempoAndTimeSig(plux, nullptr, nullptr, nullptr); }

struct ParameterRow {
  const char* name;  // at most 8 characters, the published limit
  double (*read)(RecordingState& state);
};

// Order matters here: inserting a row renumbers every row after it for the host as well as for
// writeParameter.
const ParameterRow kRows[] = {
    {"alpha", [](RecordingState& s) { return s.alpha; }},
    {"beta", [](RecordingState& s) { return s.beta; }},
    {"midicnt", [](RecordingState& s) { return static_cast<double>(s.midi.size()); }},
    {"espent", [](RecordingState&) { return static_cast<double>(entryMisalignment()); }},
    {"espget", [](RecordingState&) { return static_cast<double>(getParameterMisalignment()); }},
    {"calls", [](RecordingState& s) { return static_cast<double>(s.processCalls); }},
    {"frames", [](RecordingState& s) { return static_cast<double>(s.processedFrames); }},
    {"setcnt", [](RecordingState& s) { return static_cast<double>(s.setCount); }},
    {"tempo", [](RecordingState& s) { return Plux_GetTempo(s.plux); }},
    {"tsnum", [](RecordingState& s) { return timeSignature(s.plux, true); }},
    {"tsden", [](RecordingState& s) { return timeSignature(s.plux, false); }},
    {"playing", [](RecordingState& s) { return static_cast<double>(Plux_IsPlaying(s.plux)); }},
    {"record", [](RecordingState& s) { return static_cast<double>(Plux_IsRecording(s.plux)); }},
    {"ppq", [](RecordingState& s) { return Plux_GetPpqPos(s.plux); }},
    {"bar", [](RecordingState& s) { return Plux_GetBarStartPos(s.plux); }},
    {"rate", [](RecordingState& s) { return static_cast<double>(Plux_GetSampleRate(s.plux)); }},
    {"blocksz", [](RecordingState& s) { return static_cast<double>(Plux_GetBlockSize(s.plux)); }},
    {"automate", [](RecordingState& s) { return s.alpha; }},
    {"hostver", [](RecordingState& s) { return static_cast<double>(Plux_GetMasterVersion(s.plux)); }},
    {"timeok", [](RecordingState& s) { return timeAnswered(s.plux); }},
    {"clicks", [](RecordingState& s) { return static_cast<double>(s.mouseDowns); }},
    {"idles", [](RecordingState& s) { return static_cast<double>(s.idles); }},
    {"scribble", [](RecordingState& s) { return s.scribble ? 1.0 : 0.0; }},
};

constexpr std::int32_t kCount = sizeof kRows / sizeof kRows[0];
constexpr std::int32_t kAlpha = 0;
constexpr std::int32_t kBeta = 1;
// Positions counted from 0 in kRows, to be kept in step by hand. A row inserted at 5 would move
// "automate" to 18 and "scribble" to 23, while kCount adjusts itself.
constexpr std::int32_t kAutomate = 17;
constexpr std::int32_t kScribble = 22;

}  // namespace

std::int32_t recordingParameterCount() { return kCount; }

double readParameter(RecordingState& state, std::int32_t index) {
  return index >= 0 && index < kCount ? kRows[index].read(state) : 0.0;
}

void writeParameter(RecordingState& state, std::int32_t index, double value) {
  // Recorded before the index is looked at, so writes to read-only or out-of-range indices count
  // too.
  ++state.setCount;
  state.lastSetValue = value;
  state.anySet = true;
  if (index == kAlpha) state.alpha = value;
  if (index == kBeta) state.beta = value;
  // Sets alpha through the adapter, which also tells the host about it.
  if (index == kAutomate) Plux_SetParameterAutomated(state.plux, kAlpha, value);
  // A continuous value becomes a switch: 0.5 turns it on, 0.49 off.
  if (index == kScribble) state.scribble = value >= 0.5;
}

// An index outside the table gives an empty string, not null, so the result can be read as text
// either way.
const char* parameterName(std::int32_t index) {
  return index >= 0 && index < kCount ? kRows[index].name : "";
}
