#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "tests/testmodule/recording_state.h"
#include "tests/testmodule/stack_probe.h"
#include "tests/testmodule/test_entry.h"

namespace {

constexpr std::int32_t kUniqueId = 'P' << 24 | 'q' << 16 | 'T' << 8 | 'm';
constexpr std::int32_t kEditorWidth = 200;
constexpr std::int32_t kEditorHeight = 100;

// Cuts the name at the host's limit; the cut is the point, so no snprintf,
// which optimising GCC warns about for exactly that.
bool copyName(char* text, const char* name, std::size_t limit) {
  const std::size_t length = std::min(std::strlen(name), limit);
  std::memcpy(text, name, length);
  text[length] = '\0';
  return true;
}

void onCreate(CPlux* plux) {
  Plux_SetNumInputs(plux, 2);
  Plux_SetNumOutputs(plux, 2);
  Plux_SetUniqueID(plux, kUniqueId);
  Plux_ProgramsAreChunks(plux, true);
  Plux_CreateEditor(plux, kEditorWidth, kEditorHeight);
}

void onDestroy(CPlux* plux) { delete &stateOf(plux); }

// One flat colour, so a picture of the editor shows where it is.
void onDraw(CPlux* plux, double width, double height) {
  Plux_SetFillColor(plux, 200, 40, 40, 255);
  Plux_DrawRect(plux, 0, 0, width, height, 1);  // filled
}

void onMouseDown(CPlux* plux, double, double, std::int32_t) { ++stateOf(plux).mouseDowns; }
void onIdle(CPlux* plux) { ++stateOf(plux).idles; }

// The last value that reached setParameter, in full: it shows the double the
// adapter made of the host's float.
void getProgramName(CPlux* plux, char* text) {
  RecordingState& state = stateOf(plux);
  if (state.anySet) {
    std::snprintf(text, kVstMaxProgNameLen + 1, "%.17g", state.lastSetValue);
  } else {
    copyName(text, "none", kVstMaxProgNameLen);
  }
}

// Program names double as the log of MIDI read from the ring: entry i is the
// i-th event as "delta status data1 data2".
bool getProgramNameIndexed(CPlux* plux, std::int32_t, std::int32_t index, char* text) {
  RecordingState& state = stateOf(plux);
  if (index < 0 || index >= static_cast<std::int32_t>(state.midi.size())) return false;
  const ReceivedMidi& e = state.midi[index];
  std::snprintf(text, kVstMaxProgNameLen + 1, "%d %d %d %d", static_cast<int>(e.deltaFrames),
                static_cast<int>(e.status), static_cast<int>(e.data1), static_cast<int>(e.data2));
  return true;
}

void getParameterDisplay(CPlux* plux, std::int32_t index, char* text) {
  char full[32];
  std::snprintf(full, sizeof full, "%.4g", readParameter(stateOf(plux), index));
  copyName(text, full, kVstMaxParamStrLen);
}

PluxCallbacks makeTable() {
  PluxCallbacks table{};
  table.onCreate = onCreate;
  table.onDestroy = onDestroy;
  table.onDraw = onDraw;
  table.onMouseDown = onMouseDown;
  table.onIdle = onIdle;
  table.getVendorVersion = [](CPlux*) -> std::int32_t { return 4242; };
  table.getVendorString = [](CPlux*, char* t) { return copyName(t, "quentarophonics tests", 64); };
  table.getProductString = [](CPlux*, char* t) { return copyName(t, "pq test module", 64); };
  table.getEffectName = [](CPlux*, char* t) { return copyName(t, "pq recording module", 32); };
  table.getProgramName = getProgramName;
  table.getProgramNameIndexed = getProgramNameIndexed;
  table.getParameter = [](CPlux* p, std::int32_t i) { return readParameter(stateOf(p), i); };
  table.setParameter = [](CPlux* p, std::int32_t i, double v) { writeParameter(stateOf(p), i, v); };
  table.getParameterName = [](CPlux*, std::int32_t i, char* t) {
    copyName(t, parameterName(i), kVstMaxParamStrLen);
  };
  table.getParameterLabel = [](CPlux*, std::int32_t, char* t) { copyName(t, "x", 8); };
  table.getParameterDisplay = getParameterDisplay;
  table.processReplacing = processFloat;
  table.processDoubleReplacing = processDouble;
  table.getChunk = saveChunk;
  table.setChunk = loadChunk;
  return table;
}

}  // namespace

AEffect* createTestPlugin(audioMasterCallback host) {
  static const PluxCallbacks table = makeTable();
  auto* state = new (std::nothrow) RecordingState;
  if (!state) return nullptr;
  CPlux* plux = Plux_Create(state, &table, host, 1, recordingParameterCount());
  if (!plux) {
    delete state;
    return nullptr;
  }
  state->plux = plux;
  AEffect* effect = Plux_GetAEffect(plux);
  installStackProbes(*effect);
  return effect;
}
