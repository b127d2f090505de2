/*
 * Implements an effect that records what the adapter asks of it. Each table entry finds its
 * RecordingCallbacks object through the adapter's user data, notes its own name in the log and
 * stores the arguments in the last fields, while the answer fields decide what it returns. Tests
 * set answers and hooks, drive the adapter, then read the log and the stored values. The object
 * has to outlive the adapter, because closing still calls into it.
 */
#include "tests/adapter/recording_callbacks.h"

#include <cstring>

#include "tests/support/recording_host.h"

namespace {
RecordingCallbacks& rec(CPlux* plux) { return RecordingCallbacks::of(plux); }

void note(CPlux* plux, const char* what) { rec(plux).log.emplace_back(what); }

// No length is passed, so the buffer must hold the longest name, getProgramNameIndexed, with its
// terminator: 22 bytes.
void writeName(char* text, const char* name) { std::strcpy(text, name); }

void pointer(CPlux* plux, const char* what, double x, double y, std::int32_t buttons) {
  RecordingCallbacks& r = rec(plux);
  r.log.emplace_back(what);
  r.lastX = x;
  r.lastY = y;
  r.lastButtons = buttons;
}

void key(CPlux* plux, const char* what, std::int32_t character, std::uint8_t modifier,
         std::uint8_t virt) {
  RecordingCallbacks& r = rec(plux);
  r.log.emplace_back(what);
  r.lastCharacter = character;
  r.lastModifier = modifier;
  r.lastVirt = virt;
}

// Writes the text even when nameAnswer is false, so a test can vary the answer without changing
// what lands in the buffer.
bool name(CPlux* plux, const char* what, char* text) {
  note(plux, what);
  writeName(text, what);
  return rec(plux).nameAnswer;
}
}  // namespace

// The cast is unchecked. It holds only for adapters whose user data is a RecordingCallbacks, as
// create() arranges.
RecordingCallbacks& RecordingCallbacks::of(CPlux* plux) {
  return *static_cast<RecordingCallbacks*>(Plux_GetUserData(plux));
}

CPlux* RecordingCallbacks::create(std::int32_t numPrograms, std::int32_t numParams) {
  // A local table is enough because Plux_Create copies it. The onCreate entry already runs during
  // that call, so onCreateHook has to be set beforehand.
  const PluxCallbacks callbacks = table();
  return Plux_Create(this, &callbacks, RecordingHost::callback, numPrograms, numParams);
}

// The lambdas capture nothing, which is what lets them convert to plain function pointers. Any
// state therefore has to come from the handle they receive.
PluxCallbacks RecordingCallbacks::table() {
  PluxCallbacks t{};
  t.onCreate = [](CPlux* p) {
    note(p, "onCreate");
    // The log entry comes before the hook, so whatever the hook causes to be logged follows it.
    if (rec(p).onCreateHook) rec(p).onCreateHook(p);
  };
  t.onDestroy = [](CPlux* p) {
    note(p, "onDestroy");
    if (rec(p).onDestroyHook) rec(p).onDestroyHook(p);
  };
  t.onOpen = [](CPlux* p) { note(p, "onOpen"); };
  t.onSuspend = [](CPlux* p) { note(p, "onSuspend"); };
  t.onResume = [](CPlux* p) {
    note(p, "onResume");
    // Counts at the moment of resume, which shows whether the base had asked for MIDI by then.
    // Without a host the field keeps its value.
    if (rec(p).host) rec(p).wantMidiBeforeResume = rec(p).host->count(audioMasterWantMidi);
  };
  t.onIdle = [](CPlux* p) { note(p, "onIdle"); };
  t.onClose = [](CPlux* p) { note(p, "onClose"); };
  t.onDraw = [](CPlux* p, double width, double height) {
    note(p, "onDraw");
    rec(p).lastWidth = width;
    rec(p).lastHeight = height;
    // The size is stored first, so a hook can already read it while drawing.
    if (rec(p).onDrawHook) rec(p).onDrawHook(p);
  };
  t.onMouseDown = [](CPlux* p, double x, double y, std::int32_t b) {
    pointer(p, "onMouseDown", x, y, b);
  };
  t.onMouseUp = [](CPlux* p, double x, double y, std::int32_t b) {
    pointer(p, "onMouseUp", x, y, b);
  };
  t.onMouseMoved = [](CPlux* p, double x, double y, std::int32_t b) {
    pointer(p, "onMouseMoved", x, y, b);
  };
  t.onKeyDown = [](CPlux* p, std::int32_t c, std::uint8_t m, std::uint8_t v) {
    key(p, "onKeyDown", c, m, v);
  };
  t.onKeyUp = [](CPlux* p, std::int32_t c, std::uint8_t m, std::uint8_t v) {
    key(p, "onKeyUp", c, m, v);
  };
  t.getVendorVersion = [](CPlux* p) {
    note(p, "getVendorVersion");
    return rec(p).vendorVersionAnswer;
  };
  t.getVendorString = [](CPlux* p, char* text) { return name(p, "getVendorString", text); };
  t.getProductString = [](CPlux* p, char* text) { return name(p, "getProductString", text); };
  t.getEffectName = [](CPlux* p, char* text) { return name(p, "getEffectName", text); };
  // This entry returns nothing, so the answer from name() is dropped and nameAnswer has no effect
  // here.
  t.getProgramName = [](CPlux* p, char* text) { name(p, "getProgramName", text); };
  t.setProgramName = [](CPlux* p, char* text) {
    // Here the text is input: it is appended to the log entry and the buffer is left alone. It
    // must not be null.
    rec(p).log.push_back(std::string("setProgramName ") + text);
  };
  t.getProgramNameIndexed = [](CPlux* p, std::int32_t category, std::int32_t index, char* text) {
    rec(p).lastCategory = category;
    rec(p).lastIndex = index;
    return name(p, "getProgramNameIndexed", text);
  };
  t.getParameter = [](CPlux* p, std::int32_t index) {
    note(p, "getParameter");
    rec(p).lastIndex = index;
    return rec(p).parameterAnswer;
  };
  t.setParameter = [](CPlux* p, std::int32_t index, double value) {
    note(p, "setParameter");
    rec(p).lastIndex = index;
    rec(p).lastValue = value;
  };
  t.getParameterName = [](CPlux* p, std::int32_t index, char* text) {
    rec(p).lastIndex = index;
    name(p, "getParameterName", text);
  };
  t.getParameterLabel = [](CPlux* p, std::int32_t index, char* text) {
    rec(p).lastIndex = index;
    name(p, "getParameterLabel", text);
  };
  t.getParameterDisplay = [](CPlux* p, std::int32_t index, char* text) {
    rec(p).lastIndex = index;
    name(p, "getParameterDisplay", text);
  };
  t.processReplacing = [](CPlux* p, float**, float** outputs, std::int32_t frames) {
    note(p, "processReplacing");
    rec(p).lastFrames = frames;
    // Only the first channel is written. With a count of 0 or less the loop does not run, so the
    // channel pointers may then be null.
    for (std::int32_t i = 0; i < frames; ++i) outputs[0][i] = 1.0f;
  };
  t.processDoubleReplacing = [](CPlux* p, double**, double** outputs, std::int32_t frames) {
    note(p, "processDoubleReplacing");
    rec(p).lastFrames = frames;
    for (std::int32_t i = 0; i < frames; ++i) outputs[0][i] = 1.0;
  };
  t.getChunk = [](CPlux* p, void** data, std::int32_t isPreset) {
    note(p, "getChunk");
    rec(p).lastPreset = isPreset;
    *data = &rec(p).chunkAnswer;
    // One field serves as both the reported size and the data handed out. The recorder keeps
    // ownership, and the pointer is meant to be compared rather than read for that many bytes.
    return rec(p).chunkAnswer;
  };
  t.setChunk = [](CPlux* p, void* data, std::int32_t byteSize, std::int32_t isPreset) {
    note(p, "setChunk");
    rec(p).lastData = data;
    rec(p).lastByteSize = byteSize;
    rec(p).lastPreset = isPreset;
    // Echoing the size lets a test see that the entry's answer travels back to the host.
    return byteSize;
  };
  return t;
}
