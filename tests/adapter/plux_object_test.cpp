// The adapter object: creation, the forwarding of every host operation through
// the table, canDo and destruction.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "adapter/cplux.h"
#include "platform/vst/aeffeditor.h"
#include "tests/adapter/alloc_counter.h"
#include "tests/support/recording_host.h"
#include "tests/adapter/recording_callbacks.h"

namespace {

using Log = std::vector<std::string>;

// Goes through the function pointer in the record, as a host would, so the opcode handling is
// under test as well.
VstIntPtr dispatch(AEffect* record, VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                   void* ptr = nullptr, float opt = 0.0f) {
  return record->dispatcher(record, opcode, index, value, ptr, opt);
}

// The version question comes before the object exists, hence the null effect in the recorded call.
// An answer of 0 ends creation there, with no callback run. A null host callback also yields a
// null handle.
TEST(PluxCreate, HostWithoutVersionGetsNothingAndNothingIsAllocated) {
  RecordingHost host;
  host.version = 0;
  RecordingCallbacks effect;
  const PluxCallbacks table = RecordingCallbacks::table();
  const std::size_t before = allocationCount();
  CPlux* plux = Plux_Create(&effect, &table, RecordingHost::callback, 1, 4);
  // The counter is read before any EXPECT runs, since the assertions could allocate and spoil the
  // comparison.
  const std::size_t after = allocationCount();
  EXPECT_EQ(plux, nullptr);
  EXPECT_EQ(after, before);
  ASSERT_EQ(host.calls.size(), 1u);
  const HostCall& ask = host.calls[0];
  EXPECT_EQ(ask.effect, nullptr);
  EXPECT_EQ(ask.opcode, audioMasterVersion);
  EXPECT_EQ(ask.index, 0);
  EXPECT_EQ(ask.value, 0);
  EXPECT_EQ(ask.ptr, nullptr);
  EXPECT_EQ(ask.opt, 0.0f);
  EXPECT_TRUE(effect.log.empty());
  EXPECT_EQ(Plux_Create(&effect, &table, nullptr, 1, 4), nullptr);
}

TEST(PluxCreate, AsksTheVersionFirstThenRunsOnCreateLast) {
  RecordingHost host;
  RecordingCallbacks effect;
  // The hook runs inside Plux_Create. It checks that the flags and the 1000 MIDI slots are already
  // in place, then changes the record; the checks below show that nothing later in creation
  // overwrites those changes.
  effect.onCreateHook = [](CPlux* plux) {
    const AEffect* record = Plux_GetAEffect(plux);
    EXPECT_EQ(record->flags, effFlagsCanReplacing | effFlagsCanDoubleReplacing);
    EXPECT_EQ(plux->midiEvents.size(), 1000u);
    Plux_SetNumInputs(plux, 2);
    Plux_SetUniqueID(plux, 0x51756e74);
  };
  CPlux* plux = effect.create(1, 4);
  ASSERT_NE(plux, nullptr);
  EXPECT_EQ(host.calls.front().opcode, audioMasterVersion);
  EXPECT_EQ(effect.log, Log{"onCreate"});
  AEffect* record = Plux_GetAEffect(plux);
  EXPECT_EQ(record->object, plux);
  EXPECT_EQ(record->numPrograms, 1);
  EXPECT_EQ(record->numParams, 4);
  // 2 comes from the hook; with an empty table the record reports 1 input.
  EXPECT_EQ(record->numInputs, 2);
  EXPECT_EQ(record->uniqueID, 0x51756e74);
  EXPECT_EQ(Plux_GetUserData(plux), &effect);
  EXPECT_EQ(plux->drawContext, nullptr);
  EXPECT_EQ(plux->midiReadIndex, 0);
  EXPECT_EQ(plux->midiWriteIndex, 0);
  EXPECT_TRUE(plux->fonts.empty());
  // Slots are compared as raw bytes, so every field of an unused slot has to be zero, not just the
  // MIDI bytes.
  for (const VstMidiEvent& slot : plux->midiEvents) {
    const VstMidiEvent zero{};
    EXPECT_EQ(std::memcmp(&slot, &zero, sizeof zero), 0);
  }
  dispatch(record, effClose);
}

// A caller may free its table once Plux_Create returns, because the later callbacks run from the
// adapter's own copy.
TEST(PluxCreate, TheTableIsCopiedDuringTheCall) {
  RecordingHost host;
  RecordingCallbacks effect;
  auto table = std::make_unique<PluxCallbacks>(RecordingCallbacks::table());
  CPlux* plux = Plux_Create(&effect, table.get(), RecordingHost::callback, 1, 1);
  // Zeroing before the release makes a kept pointer show up: it would find null entries instead of
  // stale ones that might still work.
  std::memset(table.get(), 0, sizeof *table);
  table.reset();
  AEffect* record = Plux_GetAEffect(plux);
  dispatch(record, effOpen);
  dispatch(record, effClose);
  EXPECT_EQ(effect.log, (Log{"onCreate", "onOpen", "onClose", "onDestroy"}));
}

// Every table entry is null here, so these tests fix what the adapter answers when the effect
// supplies nothing. The host object is passed as user data merely as a non-null pointer; no entry
// exists to read it.
class EmptyTable : public ::testing::Test {
 protected:
  void SetUp() override {
    const PluxCallbacks empty{};
    plux = Plux_Create(&host, &empty, RecordingHost::callback, 1, 4);
    ASSERT_NE(plux, nullptr);
    record = Plux_GetAEffect(plux);
  }
  void TearDown() override { dispatch(record, effClose); }
  RecordingHost host;
  CPlux* plux = nullptr;
  AEffect* record = nullptr;
};

TEST_F(EmptyTable, ReportsTheBaseDefaultsAndNeutralAnswers) {
  EXPECT_EQ(record->numInputs, 1);
  EXPECT_EQ(record->numOutputs, 2);
  EXPECT_EQ(record->flags, effFlagsCanReplacing | effFlagsCanDoubleReplacing);
  EXPECT_EQ(record->getParameter(record, 0), 0.0f);
  // The chunk pointer starts at a recognisable address. Finding it unchanged shows that without a
  // getChunk entry the adapter does not write through the host's pointer.
  void* chunk = &host;
  EXPECT_EQ(dispatch(record, effGetChunk, 0, 0, &chunk), 0);
  EXPECT_EQ(chunk, &host);
  char data[4] = {};
  EXPECT_EQ(dispatch(record, effSetChunk, 0, 4, data), 0);
  // These opcodes report whether a text was supplied, so the answer 0 is checked along with the
  // untouched buffer.
  for (VstInt32 opcode :
       {effGetEffectName, effGetVendorString, effGetProductString, effGetProgramNameIndexed}) {
    char text[80] = "untouched";
    EXPECT_EQ(dispatch(record, opcode, 0, 0, text), 0) << opcode;
    EXPECT_STREQ(text, "untouched") << opcode;
  }
  // The answer is not checked for this group: Forwarding gets 0 from the getters among them even
  // when a name was written, so only the buffer tells whether something happened.
  for (VstInt32 opcode : {effGetProgramName, effGetParamLabel, effGetParamDisplay, effGetParamName,
                          effSetProgramName}) {
    char text[80] = "untouched";
    dispatch(record, opcode, 0, 0, text);
    EXPECT_STREQ(text, "untouched") << opcode;
  }
  EXPECT_EQ(dispatch(record, effGetVendorVersion), 0);
  EXPECT_EQ(dispatch(record, effEditGetRect), 0);
}

TEST_F(EmptyTable, LifecycleOpcodesDoNothingButTheBase) {
  dispatch(record, effOpen);
  dispatch(record, effMainsChanged, 0, 1);
  dispatch(record, effMainsChanged, 0, 0);
  record->setParameter(record, 0, 0.5f);
  // The request for MIDI is made by the base on resume, so it happens once here even though
  // onResume is null. Open and suspend add no second request.
  EXPECT_EQ(host.count(audioMasterWantMidi), 1);
}

TEST_F(EmptyTable, ProcessingLeavesTheOutputsUntouched) {
  float inputs[2][8] = {{0.5f}, {0.5f}};
  float outputs[2][8];
  // A fill other than zero tells untouched buffers from cleared ones: an adapter that silenced its
  // outputs would fail here.
  std::fill(&outputs[0][0], &outputs[0][0] + 16, 7.0f);
  float* in[2] = {inputs[0], inputs[1]};
  float* out[2] = {outputs[0], outputs[1]};
  record->processReplacing(record, in, out, 8);
  for (float sample : outputs[0]) EXPECT_EQ(sample, 7.0f);
  for (float sample : outputs[1]) EXPECT_EQ(sample, 7.0f);

  double dinputs[2][8] = {};
  double doutputs[2][8];
  std::fill(&doutputs[0][0], &doutputs[0][0] + 16, -3.0);
  double* din[2] = {dinputs[0], dinputs[1]};
  double* dout[2] = {doutputs[0], doutputs[1]};
  record->processDoubleReplacing(record, din, dout, 8);
  for (double sample : doutputs[0]) EXPECT_EQ(sample, -3.0);
  for (double sample : doutputs[1]) EXPECT_EQ(sample, -3.0);
}

// The near misses differ by case, by one letter more and by one letter less, so a prefix or
// case-blind comparison would fail. Everything else, the empty text and a null pointer included,
// answers -1 and not 0.
TEST_F(EmptyTable, CanDoAnswersYesOnlyForTheExactText) {
  struct Case {
    const char* text;
    VstIntPtr answer;
  };
  const Case cases[] = {
      {"receiveVstMidiEvent", 1},  {"receiveVstMidiEvenT", -1},
      {"ReceiveVstMidiEvent", -1}, {"receiveVstMidiEvents", -1},
      {"receiveVstMidiEven", -1},  {"", -1},
      {"sendVstMidiEvent", -1},    {"bypass", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dispatch(record, effCanDo, 0, 0, const_cast<char*>(c.text)), c.answer) << c.text;
  EXPECT_EQ(dispatch(record, effCanDo, 0, 0, nullptr), -1);
}

// Wires a full recording table to the adapter. A test that closes the record itself must set
// record to null, or TearDown would dispatch into a destroyed object.
class Forwarding : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder needs the host so that its onResume entry can count the MIDI requests made up
    // to that moment.
    effect.host = &host;
    plux = effect.create(1, 4);
    ASSERT_NE(plux, nullptr);
    record = Plux_GetAEffect(plux);
    // Drops the onCreate entry, so each test compares only the calls it causes.
    effect.log.clear();
  }
  void TearDown() override {
    if (record) dispatch(record, effClose);
  }
  RecordingHost host;
  RecordingCallbacks effect;
  CPlux* plux = nullptr;
  AEffect* record = nullptr;
};

// effMainsChanged carries its state in value: 1 resumes and 0 suspends.
TEST_F(Forwarding, LifecycleReachesItsEntries) {
  dispatch(record, effOpen);
  dispatch(record, effMainsChanged, 0, 1);
  dispatch(record, effMainsChanged, 0, 0);
  EXPECT_EQ(effect.log, (Log{"onOpen", "onResume", "onSuspend"}));
  // The base asked the host for MIDI before the effect's resume ran.
  EXPECT_EQ(effect.wantMidiBeforeResume, 1);
  EXPECT_EQ(host.last(audioMasterWantMidi)->value, 1);
}

TEST_F(Forwarding, ParameterValuesAreWidenedAndNarrowed) {
  record->setParameter(record, 2, 0.3f);
  EXPECT_EQ(effect.lastIndex, 2);
  // The host passes a float and the entry takes a double. 0.3f widens to exactly this number,
  // which is not the double 0.3, so the value must not be rounded or reparsed on the way.
  EXPECT_EQ(effect.lastValue, 0.30000001192092896);
  EXPECT_NE(effect.lastValue, 0.3);
  effect.parameterAnswer = 0.1;
  // The double 0.1 from the entry is narrowed to the nearest float on the way back to the host.
  EXPECT_EQ(record->getParameter(record, 3), 0.1f);
  EXPECT_EQ(effect.lastIndex, 3);
  // Indices go through as they come; the effect side owns their range.
  record->setParameter(record, 1000, 1.0f);
  EXPECT_EQ(effect.lastIndex, 1000);
}

// Each entry writes its own name into the text it is given, so one comparison proves both that the
// right entry ran and that it received the host's buffer.
TEST_F(Forwarding, TextOperationsPassTheHostBuffer) {
  struct Case {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr answer;
    const char* entry;
  };
  // Entries that return bool give the host 1 or 0. Those that return nothing leave the answer at 0
  // although the text was written.
  const Case cases[] = {
      {effGetEffectName, 0, 1, "getEffectName"},
      {effGetVendorString, 0, 1, "getVendorString"},
      {effGetProductString, 0, 1, "getProductString"},
      {effGetProgramName, 0, 0, "getProgramName"},
      {effGetParamName, 3, 0, "getParameterName"},
      {effGetParamLabel, 2, 0, "getParameterLabel"},
      {effGetParamDisplay, 1, 0, "getParameterDisplay"},
      {effGetProgramNameIndexed, 7, 1, "getProgramNameIndexed"},
  };
  for (const Case& c : cases) {
    char text[80] = {};
    // The value 5 goes along with every opcode, but only getProgramNameIndexed receives it, as its
    // category.
    EXPECT_EQ(dispatch(record, c.opcode, c.index, 5, text), c.answer) << c.entry;
    EXPECT_STREQ(text, c.entry);
    EXPECT_EQ(effect.log.back(), c.entry);
    // The cases with index 0 belong to entries that take no index, so lastIndex would still hold
    // an older value there.
    if (c.index) {
      EXPECT_EQ(effect.lastIndex, c.index) << c.entry;
    }
  }
  EXPECT_EQ(effect.lastCategory, 5);
  // With false from the entry the answer drops to 0, even though the recorder still writes the
  // text.
  effect.nameAnswer = false;
  char text[80] = {};
  EXPECT_EQ(dispatch(record, effGetEffectName, 0, 0, text), 0);
  char name[] = "Init";
  dispatch(record, effSetProgramName, 0, 0, name);
  EXPECT_EQ(effect.log.back(), "setProgramName Init");
  effect.vendorVersionAnswer = 20180722;
  EXPECT_EQ(dispatch(record, effGetVendorVersion), 20180722);
}

// The opcode's index is reduced to a flag: 0 stays 0, while 5 and -1 both reach the entry as 1.
TEST_F(Forwarding, ChunksCarryThePresetFlagAsZeroOrOne) {
  effect.chunkAnswer = 12;
  void* data = nullptr;
  EXPECT_EQ(dispatch(record, effGetChunk, 0, 0, &data), 12);
  EXPECT_EQ(effect.lastPreset, 0);
  // The recorder hands out the address of its own field, which must come back through the host's
  // pointer unchanged.
  EXPECT_EQ(data, &effect.chunkAnswer);
  EXPECT_EQ(dispatch(record, effGetChunk, 5, 0, &data), 12);
  EXPECT_EQ(effect.lastPreset, 1);
  char bytes[16] = {};
  EXPECT_EQ(dispatch(record, effSetChunk, -1, 16, bytes), 16);
  EXPECT_EQ(effect.lastPreset, 1);
  EXPECT_EQ(effect.lastData, bytes);
  EXPECT_EQ(effect.lastByteSize, 16);
  // A size of 0 with a valid pointer is still forwarded. The preset flag changing from 1 to 0
  // proves it, since the answer 0 alone would not.
  EXPECT_EQ(dispatch(record, effSetChunk, 0, 0, bytes), 0);
  EXPECT_EQ(effect.lastPreset, 0);
  effect.log.clear();
  // Null data, a negative size and a null result pointer are stopped in the adapter; the empty log
  // shows that no entry ran.
  EXPECT_EQ(dispatch(record, effSetChunk, 0, 16, nullptr), 0);
  EXPECT_EQ(dispatch(record, effSetChunk, 0, -4, bytes), 0);
  EXPECT_EQ(dispatch(record, effGetChunk, 0, 0, nullptr), 0);
  EXPECT_TRUE(effect.log.empty());
}

// The recorder writes 1 into the first channel for each frame, so a 1 in element 3 shows that all
// four frames were counted through.
TEST_F(Forwarding, ProcessingReachesItsEntries) {
  float out[4] = {};
  float* outputs[2] = {out, out};
  record->processReplacing(record, outputs, outputs, 4);
  EXPECT_EQ(out[3], 1.0f);
  double dout[4] = {};
  double* doutputs[2] = {dout, dout};
  record->processDoubleReplacing(record, doutputs, doutputs, 4);
  EXPECT_EQ(dout[3], 1.0);
  EXPECT_EQ(effect.log, (Log{"processReplacing", "processDoubleReplacing"}));
}

// What a count of 0 or less means is the effect's to decide, so it gets there.
TEST_F(Forwarding, FrameCountsOfZeroOrLessReachTheEntries) {
  // Null channel pointers are enough, because the recorder's loop does not touch a channel when
  // the count is 0 or less.
  float* outputs[2] = {};
  double* doutputs[2] = {};
  for (const VstInt32 frames : {0, -1, -512, std::numeric_limits<VstInt32>::min()}) {
    // Reset to a value outside the tested list, so a call that never arrives can't pass on the
    // count left by the one before.
    effect.lastFrames = 1;
    record->processReplacing(record, outputs, outputs, frames);
    EXPECT_EQ(effect.lastFrames, frames);
    effect.lastFrames = 1;
    record->processDoubleReplacing(record, doutputs, doutputs, frames);
    EXPECT_EQ(effect.lastFrames, frames);
  }
  // Four counts in two precisions give eight entries, so none was dropped or repeated.
  EXPECT_EQ(effect.log.size(), 8u);
}

// An editor that notes its close and its deletion in the effect's log.
struct NotingEditor : AEffEditor {
  // The log is held by reference and written to from the destructor, so it must outlive the
  // editor. Here it belongs to the fixture's recorder, which is destroyed after the adapter is
  // closed.
  NotingEditor(AudioEffect* effect, Log& into) : AEffEditor(effect), log(into) {}
  ~NotingEditor() override { log.emplace_back("editor deleted"); }
  bool open(void* parent) override {
    systemWindow_ = parent;
    return true;
  }
  void close() override {
    // Only an open window is noted, so a close on an editor that was never opened leaves no trace
    // in the log.
    if (systemWindow_) log.emplace_back("editor closed");
    systemWindow_ = nullptr;
  }
  Log& log;
};

TEST_F(Forwarding, CloseRunsOnCloseThenDestroysOnceThenDeletesTheEditor) {
  // setEditor hands over ownership: the test never deletes the editor, and closing the effect
  // does.
  plux->setEditor(new NotingEditor(plux, effect.log));
  EXPECT_EQ(dispatch(record, effClose), 1);
  // The object is gone, so TearDown must not close it a second time.
  record = nullptr;
  EXPECT_EQ(effect.log, (Log{"onClose", "onDestroy", "editor deleted"}));
}

TEST_F(Forwarding, ClosingWithTheEditorOpenClosesTheEditorFirst) {
  plux->setEditor(new NotingEditor(plux, effect.log));
  // The address of this int only serves as a non-null parent, which is what marks the editor as
  // open.
  int parent = 0;
  EXPECT_EQ(dispatch(record, effEditOpen, 0, 0, &parent), 1);
  dispatch(record, effClose);
  record = nullptr;
  // The window closes before onClose, so the effect still exists in full at that point. The editor
  // object itself goes last, after onDestroy.
  EXPECT_EQ(effect.log, (Log{"editor closed", "onClose", "onDestroy", "editor deleted"}));
}

// Wrapping each call as a function returning double lets pointers, booleans, integers and doubles
// share one comparison with zero. Calls that take output arguments must leave them as they were.
TEST(PluxHandles, NullHandlesAnswerZero) {
  char text[64] = "untouched";
  std::int32_t a = 7, b = 7, c = 7, d = 7;
  double x = 7.0, y = 7.0, z = 7.0;
  const std::vector<std::pair<const char*, std::function<double()>>> calls = {
      {"GetAEffect", [] { return Plux_GetAEffect(nullptr) ? 1.0 : 0.0; }},
      {"GetUserData", [] { return Plux_GetUserData(nullptr) ? 1.0 : 0.0; }},
      {"GetNumInputs", [] { return Plux_GetNumInputs(nullptr); }},
      {"GetNumOutputs", [] { return Plux_GetNumOutputs(nullptr); }},
      {"SetNumInputs", [] { return Plux_SetNumInputs(nullptr, 2); }},
      {"SetNumOutputs", [] { return Plux_SetNumOutputs(nullptr, 2); }},
      {"SetUniqueID", [] { return Plux_SetUniqueID(nullptr, 2); }},
      {"SetIsSynth", [] { return Plux_SetIsSynth(nullptr, true); }},
      {"ProgramsAreChunks", [] { return Plux_ProgramsAreChunks(nullptr, true); }},
      {"SetInitialDelay", [] { return Plux_SetInitialDelay(nullptr, 5); }},
      {"GetSampleRate", [] { return Plux_GetSampleRate(nullptr); }},
      {"GetBlockSize", [] { return Plux_GetBlockSize(nullptr); }},
      {"GetTempo", [] { return Plux_GetTempo(nullptr); }},
      {"GetPpqPos", [] { return Plux_GetPpqPos(nullptr); }},
      {"GetBarStartPos", [] { return Plux_GetBarStartPos(nullptr); }},
      {"IsPlaying", [] { return Plux_IsPlaying(nullptr); }},
      {"IsRecording", [] { return Plux_IsRecording(nullptr); }},
      {"GetTempoAndTimeSig", [&] { return Plux_GetTempoAndTimeSig(nullptr, &x, &y, &z); }},
      {"UpdateDisplay", [] { return Plux_UpdateDisplay(nullptr); }},
      {"SetParameterAutomated", [] { return Plux_SetParameterAutomated(nullptr, 0, 0.5); }},
      {"SendMidi", [] { return Plux_SendMidi(nullptr, 0, 0x90, 60, 100); }},
      {"SendSysEx", [&] { return Plux_SendSysEx(nullptr, 0, text, 4); }},
      {"ReceiveMidi", [&] { return Plux_ReceiveMidi(nullptr, &a, &b, &c, &d); }},
      {"GetHostLanguage", [] { return Plux_GetHostLanguage(nullptr); }},
      {"GetHostVendorString", [&] { return Plux_GetHostVendorString(nullptr, text); }},
      {"GetHostProductString", [&] { return Plux_GetHostProductString(nullptr, text); }},
      {"GetHostVendorVersion", [] { return Plux_GetHostVendorVersion(nullptr); }},
      {"GetMasterVersion", [] { return Plux_GetMasterVersion(nullptr); }},
      {"GetCurrentUniqueId", [] { return Plux_GetCurrentUniqueId(nullptr); }},
      {"MasterIdle", [] { return Plux_MasterIdle(nullptr); }},
  };
  // The name is printed on failure, since the loop would otherwise not show which function broke
  // the rule.
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), 0.0) << name;
  EXPECT_STREQ(text, "untouched");
  // Four times 7 is 28 and three times 7 is 21, so with a null handle the outputs are not even
  // zeroed, unlike a read from an empty queue.
  EXPECT_EQ(a + b + c + d, 28);
  EXPECT_EQ(x + y + z, 21.0);
}

}  // namespace
