// The VST base on its own: defaults, the dispatcher's mapping, the entry points
// of the record and the requests to the host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vst/aeffeditor.h"
#include "platform/vst/audioeffectx.h"
#include "tests/support/recording_host.h"

namespace {

// Drives an AudioEffectX as a host would, through the function pointers of its AEffect record, and
// checks the answers, the record's fields and the requests that reach a recording host. The probe
// effect logs its lifecycle, process and parameter calls as strings, so a test can compare their
// order as one list, and it throws on demand. The fixture owns the log and creates the probe with
// new; effClose deletes it. A test that closes the effect itself must therefore set record to
// null, or TearDown would close it a second time.
struct Probe : AudioEffectX {
  Probe(audioMasterCallback master, std::vector<std::string>& into, int programs = 1)
      : AudioEffectX(master, programs, 2), log(into) {}
  ~Probe() override { log.emplace_back("deleted"); }
  void open() override { log.emplace_back("open"); }
  void close() override { log.emplace_back("close"); }
  void suspend() override { log.emplace_back("suspend"); }
  void resume() override {
    // The base version still runs, because the MIDI request test is about what resuming does
    // beyond this log line.
    AudioEffectX::resume();
    log.emplace_back("resume");
  }
  VstInt32 canDo(const char* text) override {
    // Only the MIDI question gets the adjustable answer. The text must not be null here, since a
    // std::string cannot be built from null; the null effCanDo case has to be answered before this
    // is reached.
    return std::string(text) == "receiveVstMidiEvent" ? answer : -1;
  }
  void processReplacing(float**, float**, VstInt32) override {
    // Throws before logging, so a failed call leaves no "process" line.
    if (throwing) throw std::runtime_error("process");
    log.emplace_back("process");
  }
  void setParameter(VstInt32 index, float value) override {
    // std::to_string writes six decimals, so 0.25 is logged as "0.250000"; the expected strings
    // depend on that.
    log.push_back("setParameter " + std::to_string(index) + " " + std::to_string(value));
  }
  VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                       float opt) override {
    // Throws before the base sees the opcode, so while this is set even effClose does not get as
    // far as close().
    if (throwing) throw std::runtime_error("dispatch");
    return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
  }
  // The vector must outlive the probe, whose destructor still writes "deleted" to it.
  std::vector<std::string>& log;
  VstInt32 answer = 0;
  bool throwing = false;
};

struct KeyEditor : AEffEditor {
  explicit KeyEditor(AudioEffect* effect) : AEffEditor(effect) { rect = {0, 0, 400, 300}; }
  bool getRect(ERect** out) override {
    *out = &rect;
    return true;
  }
  bool open(void* parent) override {
    // Stored here because this override replaces the base's open; the editor tests read it back
    // through getSystemWindow() and expect null after effEditClose.
    systemWindow_ = parent;
    return true;
  }
  bool onKeyDown(VstKeyCode& key) override {
    last = key;
    return true;
  }
  bool onKeyUp(VstKeyCode& key) override {
    last = key;
    // Key up answers false where key down answers true, so the test sees the editor's own answer
    // come back through the dispatcher as 0 or 1.
    return false;
  }
  ERect rect;
  VstKeyCode last{};
};

class VstBase : public ::testing::Test {
 protected:
  VstIntPtr call(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                 float opt = 0.0f) {
    // Goes through the record's pointer rather than the probe's method, so the entry point's own
    // checks and exception handling are part of each call.
    return record->dispatcher(record, opcode, index, value, ptr, opt);
  }
  void TearDown() override {
    if (record) call(effClose);
  }
  RecordingHost host;
  std::vector<std::string> log;
  // Members are initialised in declaration order: the log has to exist before the probe takes a
  // reference to it, and the probe before its record is fetched.
  Probe* effect = new Probe(RecordingHost::callback, log);
  AEffect* record = effect->getAeffect();
};

TEST_F(VstBase, ConstructionDefaults) {
  EXPECT_EQ(record->magic, kEffectMagic);
  EXPECT_EQ(record->numPrograms, 1);
  EXPECT_EQ(record->numParams, 2);
  EXPECT_EQ(record->numInputs, 1);
  EXPECT_EQ(record->numOutputs, 2);
  EXPECT_EQ(record->flags, effFlagsCanReplacing);
  EXPECT_EQ(record->uniqueID, 0x4E6F4566);
  EXPECT_EQ(record->version, 1);
  EXPECT_EQ(record->ioRatio, 1.0f);
  EXPECT_EQ(record->object, effect);
  EXPECT_EQ(record->user, nullptr);
  EXPECT_EQ(record->resvd1, 0);
  EXPECT_EQ(record->resvd2, 0);
  EXPECT_EQ(effect->getSampleRate(), 44100.0f);
  EXPECT_EQ(effect->getBlockSize(), 1024);
  EXPECT_EQ(effect->getEditor(), nullptr);
  // The entries have different function types; casting them to void* lets one list hold them all.
  for (auto entry :
       {reinterpret_cast<void*>(record->dispatcher), reinterpret_cast<void*>(record->process),
        reinterpret_cast<void*>(record->setParameter),
        reinterpret_cast<void*>(record->getParameter),
        reinterpret_cast<void*>(record->processReplacing),
        reinterpret_cast<void*>(record->processDoubleReplacing)})
    EXPECT_NE(entry, nullptr);
}

TEST_F(VstBase, FlagSettersSetAndClear) {
  struct Case {
    void (*set)(Probe&, bool);
    VstInt32 flag;
  };
  // The lambdas capture nothing, so they convert to the plain function pointers that Case holds.
  const Case cases[] = {
      {[](Probe& p, bool s) { p.canProcessReplacing(s); }, effFlagsCanReplacing},
      {[](Probe& p, bool s) { p.canDoubleReplacing(s); }, effFlagsCanDoubleReplacing},
      {[](Probe& p, bool s) { p.programsAreChunks(s); }, effFlagsProgramChunks},
      {[](Probe& p, bool s) { p.isSynth(s); }, effFlagsIsSynth},
  };
  for (const Case& c : cases) {
    // Setting comes before clearing, so effFlagsCanReplacing, which is already on after
    // construction, is also seen to go off.
    c.set(*effect, true);
    EXPECT_NE(record->flags & c.flag, 0) << c.flag;
    c.set(*effect, false);
    EXPECT_EQ(record->flags & c.flag, 0) << c.flag;
  }
  effect->setNumInputs(4);
  effect->setNumOutputs(6);
  effect->setUniqueID(0x12345678);
  effect->setInitialDelay(64);
  EXPECT_EQ(record->numInputs, 4);
  EXPECT_EQ(record->numOutputs, 6);
  EXPECT_EQ(record->uniqueID, 0x12345678);
  EXPECT_EQ(record->initialDelay, 64);
}

TEST_F(VstBase, MainsChangedSuspendsOnZeroAndResumesOtherwise) {
  call(effMainsChanged, 0, 0);
  call(effMainsChanged, 0, 1);
  // 7 shows that any value other than zero resumes, not just 1.
  call(effMainsChanged, 0, 7);
  EXPECT_EQ(log, (std::vector<std::string>{"suspend", "resume", "resume"}));
}

TEST_F(VstBase, ResumeAsksForMidiOnlyForSynthsOrWhenCanDoSaysYes) {
  struct Case {
    bool synth;
    VstInt32 canDoAnswer;
    int requests;
  };
  // Only an answer of exactly 1 counts as yes: 2 brings no request although it is positive. A
  // synth asks even when canDo says -1.
  for (const Case& c : {Case{false, 0, 0}, Case{false, -1, 0}, Case{false, 2, 0}, Case{false, 1, 1},
                        Case{true, -1, 1}}) {
    // Forgets the calls of construction and of earlier cases, so the count belongs to this resume
    // alone.
    host.calls.clear();
    effect->isSynth(c.synth);
    effect->answer = c.canDoAnswer;
    call(effMainsChanged, 0, 1);
    EXPECT_EQ(host.count(audioMasterWantMidi), c.requests) << c.synth << " " << c.canDoAnswer;
    if (c.requests) {
      EXPECT_EQ(host.last(audioMasterWantMidi)->value, 1);
    }
  }
}

TEST_F(VstBase, SampleRateAndBlockSizeKeepTheLastSensibleValue) {
  call(effSetSampleRate, 0, 0, nullptr, 48000.0f);
  call(effSetBlockSize, 0, 256);
  EXPECT_EQ(effect->getSampleRate(), 48000.0f);
  EXPECT_EQ(effect->getBlockSize(), 256);
  // NaN and infinity need cases of their own: a plain "rate <= 0" test is false for both and would
  // let them through.
  for (float rate : {0.0f, -44100.0f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()})
    call(effSetSampleRate, 0, 0, nullptr, rate);
  call(effSetBlockSize, 0, 0);
  call(effSetBlockSize, 0, -5);
  EXPECT_EQ(effect->getSampleRate(), 48000.0f);
  EXPECT_EQ(effect->getBlockSize(), 256);
}

TEST_F(VstBase, FixedAnswers) {
  EXPECT_EQ(call(effGetVstVersion), 2400);
  EXPECT_EQ(call(effCanBeAutomated, 0), 1);
  EXPECT_EQ(call(effGetPlugCategory), kPlugCategUnknown);
  effect->isSynth(true);
  EXPECT_EQ(call(effGetPlugCategory), kPlugCategSynth);
}

TEST_F(VstBase, UnknownAndUnsupportedOpcodesAnswerZero) {
  char buffer[256] = {};
  // The index, value and buffer are all usable, so a 0 comes from the opcode and not from a bad
  // argument. The last three values lie outside the range of opcodes, two of them negative.
  for (VstInt32 opcode :
       {9,  16, 17, 18, 20, 21, 22, 27, 28, 30, 33, 34, 42, 43, 44, 50, 52,   53, 56,
        57, 61, 62, 63, 67, 68, 69, 70, 71, 72, 73, 75, 77, 78, 79, 80, 1000, -1, -1000000})
    EXPECT_EQ(call(opcode, 3, 4, buffer, 1.0f), 0) << opcode;
  // Without an editor every editor opcode answers 0.
  for (VstInt32 opcode :
       {effEditGetRect, effEditOpen, effEditClose, effEditIdle, effEditKeyDown, effEditKeyUp})
    EXPECT_EQ(call(opcode, 0, 0, buffer), 0) << opcode;
}

TEST_F(VstBase, ProgramIndexOutsideTheProgramsIsIgnored) {
  // With one program only index 0 is valid, so 1 is the first index past the end.
  for (VstIntPtr program : {VstIntPtr{1}, VstIntPtr{-1}, VstIntPtr{1000}}) {
    call(effSetProgram, 0, program);
    EXPECT_EQ(call(effGetProgram), 0) << program;
  }
}

TEST_F(VstBase, NullPointersFromTheHostAreAnsweredNeutrally) {
  const VstInt32 textOpcodes[] = {
      effSetProgramName, effGetProgramName,  effGetParamLabel,    effGetParamDisplay,
      effGetParamName,   effGetChunk,        effSetChunk,         effProcessEvents,
      effGetEffectName,  effGetVendorString, effGetProductString, effGetProgramNameIndexed};
  for (VstInt32 opcode : textOpcodes) EXPECT_EQ(call(opcode, 0, 16, nullptr), 0) << opcode;
  // canDo stands apart because its neutral answer is -1, not 0.
  EXPECT_EQ(call(effCanDo, 0, 0, nullptr), -1);
}

TEST_F(VstBase, CloseRunsCloseThenDeletesAndAnswersOne) {
  EXPECT_EQ(call(effClose), 1);
  record = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"close", "deleted"}));
}

TEST_F(VstBase, EntryPointsRefuseForeignRecords) {
  // Value-initialised, so its magic is 0 rather than kEffectMagic and its object pointer is null.
  AEffect foreign{};
  EXPECT_EQ(record->dispatcher(nullptr, effGetVstVersion, 0, 0, nullptr, 0.0f), 0);
  EXPECT_EQ(record->dispatcher(&foreign, effGetVstVersion, 0, 0, nullptr, 0.0f), 0);
  EXPECT_EQ(record->getParameter(nullptr, 0), 0.0f);
  record->setParameter(nullptr, 0, 1.0f);
  record->processReplacing(nullptr, nullptr, nullptr, 16);
  record->processDoubleReplacing(&foreign, nullptr, nullptr, 16);
  // The record is the effect's own this time, but the buffers are null; the empty log shows that
  // the probe's processReplacing was not called.
  record->process(record, nullptr, nullptr, 16);
  EXPECT_TRUE(log.empty());
}

TEST_F(VstBase, ExceptionsStopAtTheRecord) {
  effect->throwing = true;
  // Null channel pointers are enough here: the probe throws before it would touch a sample, and
  // the frame count is 0.
  float* channels[2] = {};
  EXPECT_EQ(call(effGetVstVersion), 0);
  record->processReplacing(record, channels, channels, 0);
  // The dispatcher throws on effClose too, yet the effect is deleted and the answer is 1. The log
  // lacks "close" because the throw comes before the base could call it.
  EXPECT_EQ(call(effClose), 1);
  record = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"deleted"}));
}

TEST_F(VstBase, EditorOpcodesReachTheEditor) {
  auto* editor = new KeyEditor(effect);
  effect->setEditor(editor);
  EXPECT_NE(record->flags & effFlagsHasEditor, 0);
  ERect* rect = nullptr;
  EXPECT_EQ(call(effEditGetRect, 0, 0, &rect), 1);
  EXPECT_EQ(rect, &editor->rect);
  // With an editor present, a null place for the rectangle still answers 0.
  EXPECT_EQ(call(effEditGetRect, 0, 0, nullptr), 0);
  int parent = 0;
  EXPECT_EQ(call(effEditOpen, 0, 0, &parent), 1);
  EXPECT_EQ(editor->getSystemWindow(), &parent);
  // The character travels in the index, the virtual key in the value and the modifier in the float
  // argument.
  EXPECT_EQ(call(effEditKeyDown, 'a', 3, nullptr, 4.0f), 1);
  EXPECT_EQ(editor->last.character, 'a');
  EXPECT_EQ(editor->last.virt, 3);
  EXPECT_EQ(editor->last.modifier, 4);
  // The modifier is rounded, not cut off: 1.6 arrives as 2, where truncation would give 1.
  EXPECT_EQ(call(effEditKeyUp, 'b', 9, nullptr, 1.6f), 0);
  EXPECT_EQ(editor->last.character, 'b');
  EXPECT_EQ(editor->last.modifier, 2);
  call(effEditClose);
  EXPECT_EQ(editor->getSystemWindow(), nullptr);
}

// An editor that cannot live in the host's window is not offered, and the
// host's open neither reaches it nor answers yes.
TEST_F(VstBase, AnEditorWithoutAHostWindowIsNotOffered) {
  struct Windowless : KeyEditor {
    using KeyEditor::KeyEditor;
    bool opensInHostWindow() const override { return false; }
  };
  auto* editor = new Windowless(effect);
  effect->setEditor(editor);
  EXPECT_EQ(record->flags & effFlagsHasEditor, 0);
  int parent = 0;
  EXPECT_EQ(call(effEditOpen, 0, 0, &parent), 0);
  EXPECT_EQ(editor->getSystemWindow(), nullptr);
  // The flag follows the editor set last, so an ordinary editor brings it back after a windowless
  // one.
  effect->setEditor(new KeyEditor(effect));
  EXPECT_NE(record->flags & effFlagsHasEditor, 0);
}

TEST_F(VstBase, HostRequests) {
  // A host that answers version 0 is taken as version 1.
  host.version = 0;
  EXPECT_EQ(effect->getMasterVersion(), 1);
  host.version = 2400;
  EXPECT_EQ(effect->getMasterVersion(), 2400);
  // The change goes both ways: the effect's own setParameter gets it, and the host gets an
  // automate call with the parameter in index and the new value in opt.
  effect->setParameterAutomated(1, 0.25f);
  EXPECT_EQ(log.back(), "setParameter 1 0.250000");
  const HostCall* automate = host.last(audioMasterAutomate);
  ASSERT_NE(automate, nullptr);
  EXPECT_EQ(automate->effect, record);
  EXPECT_EQ(automate->index, 1);
  EXPECT_EQ(automate->value, 0);
  EXPECT_EQ(automate->opt, 0.25f);
  EXPECT_FALSE(effect->sendVstEventsToHost(nullptr));
  EXPECT_FALSE(effect->getHostVendorString(nullptr));
}

TEST(VstBaseWithoutHost, RequestsAnswerNeutrally) {
  std::vector<std::string> log;
  // This probe lives on the stack, so it must never get effClose, which would delete it. The log
  // is declared first and so is destroyed after it.
  Probe effect(nullptr, log);
  // The known content shows that a refused string request leaves the caller's buffer as it was.
  char text[64] = "untouched";
  EXPECT_EQ(effect.getMasterVersion(), 1);
  EXPECT_EQ(effect.getCurrentUniqueId(), 0);
  EXPECT_EQ(effect.getTimeInfo(kVstTempoValid), nullptr);
  EXPECT_FALSE(effect.updateDisplay());
  VstEvents events{};
  EXPECT_FALSE(effect.sendVstEventsToHost(&events));
  EXPECT_FALSE(effect.getHostVendorString(text));
  EXPECT_FALSE(effect.getHostProductString(text));
  EXPECT_EQ(effect.getHostVendorVersion(), 0);
  EXPECT_EQ(effect.getHostLanguage(), 0);
  effect.masterIdle();
  effect.wantEvents();
  effect.setParameterAutomated(0, 0.5f);
  EXPECT_STREQ(text, "untouched");
  // Without a host to tell, the parameter change still reaches the effect.
  EXPECT_EQ(log.back(), "setParameter 0 0.500000");
}

}  // namespace
