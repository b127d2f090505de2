/*
 * Turns one fuzz input into a plug-in's whole life: entry point, a few early queries, usually
 * effOpen and up to 400 random calls, then effClose. Steps draw their opcodes and arguments from
 * in_, which the host callback reads as well, so the plug-in's own requests use up input and help
 * end the loop. Steps build their buffers and pass them through dispatch() or the record's
 * function pointers; the buffer classes and fuzzFault() stop the process when an answer breaks the
 * interface. editorOpen_ and chunk_ carry state from one step to later ones.
 */
#include "tests/fuzz/fuzz_session.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/fuzz/fuzz_buffers.h"
#include "tests/fuzz/fuzz_host.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Enough calls for any state the plug-in can reach, few enough that one input
// stays a fraction of a second.
constexpr int kMaxCalls = 400;

// Opcodes that carry no pointer at all; index and value come from the input.
constexpr VstInt32 kPlainOpcodes[] = {
    effGetProgram, effGetVu, effIdentify, effCanBeAutomated, effGetNumProgramCategories,
    effGetPlugCategory, effSetBypass, effGetVendorVersion, effGetTailSize, effGetVstVersion,
    effSetEditKnobMode, effBeginSetProgram, effEndSetProgram, effStartProcess, effStopProcess,
    effSetTotalSampleToProcess, effSetPanLaw, effGetNumMidiInputChannels,
    effGetNumMidiOutputChannels, effEditTop, effEditSleep};

// Opcodes that fill a text buffer of the published size.
struct TextOpcode {
  VstInt32 opcode;
  int limit;
  // Whether the opcode gets a drawn parameter index; otherwise the index is 0.
  bool indexed;
};
// query() picks entries 5 to 7, the effect, vendor and product names, by position, so a change of
// order here must be followed there.
constexpr TextOpcode kTextOpcodes[] = {
    {effGetProgramName, kVstMaxProgNameLen, false},
    {effGetParamLabel, kVstMaxParamStrLen, true},
    {effGetParamDisplay, kVstMaxParamStrLen, true},
    {effGetParamName, kVstMaxParamStrLen, true},
    {effGetProgramNameIndexed, kVstMaxProgNameLen, true},
    {effGetEffectName, kVstMaxEffectNameLen, false},
    {effGetVendorString, kVstMaxVendorStrLen, false},
    {effGetProductString, kVstMaxProductStrLen, false},
    {effShellGetNextPlugin, kVstMaxEffectNameLen, false}};

// Wherever the plug-in may fill a record of the interface (pin and parameter
// properties, speaker arrangements, patch information, MIDI names), the host
// hands it zeroed room larger than any of those records.
constexpr std::size_t kRecordRoom = 1024;

const char* const kCanDos[] = {"receiveVstEvents", "receiveVstMidiEvent", "sendVstEvents",
                               "sendVstMidiEvent", "receiveVstTimeInfo", "offline",
                               "midiProgramNames", "bypass", "plugAsChannelInsert",
                               "plugAsSend", "mixDryWet", "noRealTime", "multipass",
                               "metapass", "1in1out", "2in2out", "conformsToWindowRules",
                               "LiveWithoutToolbar", ""};

class Session {
 public:
  Session(const std::uint8_t* data, std::size_t size, FuzzWindow& window)
      : in_(data, size), window_(window) {}

  void run(FuzzEntryProc entry) {
    // Comes before the entry point because the plug-in may ask for the host version from inside
    // it.
    beginFuzzHost(in_);
    effect_ = entry(fuzzHostCallback);
    if (effect_) {
      if (effect_->magic != kEffectMagic) fuzzFault("record without the magic");
      setFuzzHostEffect(effect_);
      // The clamp keeps a negative or huge count from sizing the audio buffers; process() uses
      // these copies from here on.
      inputs_ = std::clamp(effect_->numInputs, 0, 16);
      outputs_ = std::clamp(effect_->numOutputs, 0, 16);
      // Scanners ask a few things before they open the plug-in, if they open it at all.
      const int queries = in_.range(0, 3);
      for (int i = 0; i < queries; ++i) query();
      // One byte in sixteen skips effOpen and all steps. Spent input reads 0 and does the same, so
      // an empty input runs only the entry point and effClose.
      if (in_.byte() % 16 != 0) {
        dispatch(effOpen);
        for (int calls = 0; calls < kMaxCalls && !in_.empty(); ++calls) step();
      }
      if (editorOpen_) closeEditor();
      // The last use of effect_, since the plug-in may free its record during this call.
      dispatch(effClose);
    }
    endFuzzHost();
  }

 private:
  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                     float opt = 0.0f) {
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
  }

  // Reaches one below and one past the valid range: 10 parameters give -1 to 10, where 0 to 9
  // exist.
  VstInt32 parameterIndex() { return in_.range(-1, effect_->numParams); }

  void query() {
    switch (in_.byte() % 4) {
      case 0: dispatch(effGetPlugCategory); break;
      case 1: dispatch(effGetVstVersion); break;
      case 2: text(kTextOpcodes[5 + in_.byte() % 3]); break;
      default: canDo(); break;
    }
  }

  void step() {
    switch (in_.byte() % 20) {
      case 0: case 1: case 2: process(); break;
      case 3: parameter(); break;
      case 4: dispatch(effMainsChanged, 0, in_.byte() % 4 == 0 ? 0 : 1); break;
      case 5: sampleRate(); break;
      case 6: dispatch(effSetBlockSize, 0, in_.range(0, 1 << 16)); break;
      case 7: events(); break;
      case 8: getChunk(); break;
      case 9: setChunk(); break;
      case 10: editor(); break;
      case 11: text(kTextOpcodes[in_.byte() % std::size(kTextOpcodes)]); break;
      case 12: plain(); break;
      case 13: programs(); break;
      case 14: canDo(); break;
      case 15: keys(); break;
      case 16: records(); break;
      case 17: dispatch(effSetProcessPrecision, 0, in_.range(0, 2)); break;
      case 18: dispatch(effString2Parameter, parameterIndex(), 0, hostText(16).data()); break;
      default: anyOpcode(); break;
    }
  }

  void parameter() {
    const VstInt32 index = parameterIndex();
    if (in_.flag()) {
      // The normalised range and its edges most of the time; any float now and then.
      const float value = in_.flag() ? in_.anyFloat() : static_cast<float>(in_.byte() % 5) / 4.0f;
      effect_->setParameter(effect_, index, value);
    } else {
      (void)effect_->getParameter(effect_, index);
    }
  }

  void sampleRate() {
    constexpr float rates[] = {44100.0f, 48000.0f, 96000.0f, 192000.0f, 22050.0f, 12345.678f, 8000.0f};
    const std::uint8_t pick = in_.byte();
    // Seven of 256 byte values pick a listed rate; the rest give a whole number from 1 to 1000000.
    float rate = pick < 7 ? rates[pick] : 1.0f + static_cast<float>(in_.u32() % 1000000u);
    dispatch(effSetSampleRate, 0, 0, nullptr, rate);
  }

  void process() {
    const bool wide = in_.flag();
    // A quarter of the blocks may run to 8192 frames, the others to 512, and zero is possible.
    // Nothing ties the count to the last effSetBlockSize, which step() draws on its own.
    const std::int32_t frames = in_.byte() % 4 == 0 ? in_.range(0, 8192) : in_.range(0, 512);
    const bool inPlace = in_.byte() % 4 == 0;
    if (wide) {
      audio64_.prepare(in_, inputs_, outputs_, frames, inPlace);
      effect_->processDoubleReplacing(effect_, audio64_.inputs(), audio64_.outputs(), frames);
      audio64_.check();
    } else {
      audio32_.prepare(in_, inputs_, outputs_, frames, inPlace);
      effect_->processReplacing(effect_, audio32_.inputs(), audio32_.outputs(), frames);
      audio32_.check();
    }
  }

  void events() {
    // Lives only until this method returns; a plug-in that keeps the pointers for its next block
    // reads freed memory.
    FuzzEvents list(in_);
    dispatch(effProcessEvents, 0, 0, list.record());
  }

  void getChunk() {
    void* data = nullptr;
    const VstInt32 preset = in_.byte() % 4 == 0;
    const VstIntPtr size = dispatch(effGetChunk, preset, 0, &data);
    if (size < 0) fuzzFault("chunk of negative size");
    if (size == 0) return;
    if (!data) fuzzFault("chunk size without chunk data");
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // The chunk's memory belongs to the plug-in, so it is copied at once; copying also reads every
    // byte the size claims. A size of 0 has returned above and leaves the earlier chunk for
    // setChunk().
    chunk_.assign(bytes, bytes + size);
  }

  // The last chunk the plug-in gave, or bytes of the input; either bent here and there.
  void setChunk() {
    std::vector<std::uint8_t> bytes = chunk_;
    if (bytes.empty() || in_.byte() % 4 == 0) {
      bytes.resize(static_cast<std::size_t>(in_.range(0, 300)));
      if (bytes.size() >= 4 && in_.flag()) {
        const float marker = -1000.0f;
        std::memcpy(bytes.data(), &marker, sizeof marker);
        in_.bytes(bytes.data() + 4, bytes.size() - 4);
      } else {
        in_.bytes(bytes.data(), bytes.size());
      }
    } else {
      // bytes is not empty in this branch, which keeps the modulo valid. The 16-bit draw reaches
      // offsets up to 65535, so in a larger chunk the changes fall within the first 65536 bytes.
      const int bends = in_.range(0, 3);
      for (int i = 0; i < bends; ++i) bytes[in_.u16() % bytes.size()] = in_.byte();
      // One time in eight the chunk is cut: 100 bytes become anything from 0 to 100, the + 1
      // keeping the full length possible.
      if (in_.byte() % 8 == 0) bytes.resize(in_.u16() % (bytes.size() + 1));
    }
    // Exactly the bytes given, so a read past them is caught.
    std::vector<std::uint8_t> exact(bytes);
    dispatch(effSetChunk, in_.byte() % 4 == 0, static_cast<VstIntPtr>(exact.size()),
             exact.empty() ? nullptr : exact.data());
  }

  void editor() {
    switch (in_.byte() % 6) {
      case 0: {
        ERect* rect = nullptr;
        if (dispatch(effEditGetRect, 0, 0, &rect) && rect) {
          volatile VstInt16 edge = rect->right;
          (void)edge;
        }
        break;
      }
      case 1:  // a second open without a close is something hosts do
        // The hook hears of the old editor's end, though the plug-in gets no effEditClose. After
        // that editorOpen_ follows the new answer, so a reopen answered with 0 counts as closed.
        if (editorOpen_) window_.closing();
        editorOpen_ = dispatch(effEditOpen, 0, 0, window_.parent()) != 0;
        if (editorOpen_) window_.opened(effect_);
        break;
      case 2: closeEditor(); break;
      case 3: {
        const int idles = in_.range(1, 4);
        for (int i = 0; i < idles; ++i) {
          dispatch(effEditIdle);
          window_.pump();
        }
        break;
      }
      case 4: {
        ERect area{0, 0, static_cast<VstInt16>(in_.range(0, 400)), static_cast<VstInt16>(in_.range(0, 300))};
        dispatch(effEditDraw, 0, 0, &area);
        break;
      }
      default: {
        // The ranges go 20 beyond a 300 by 400 area on each side, so points outside the editor
        // come up too.
        const int x = in_.range(-20, 320);
        const int y = in_.range(-20, 420);
        switch (in_.byte() % 4) {
          case 0: window_.pointer(FuzzPointer::press, x, y); break;
          case 1: window_.pointer(FuzzPointer::release, x, y); break;
          case 2: window_.pointer(FuzzPointer::move, x, y); break;
          default: dispatch(effEditMouse, x, y); break;
        }
        break;
      }
    }
  }

  // Unpaired closes are something hosts do too.
  void closeEditor() {
    // The hook runs before effEditClose, while the editor still exists, and only for an open
    // editor; the opcode goes out either way.
    if (editorOpen_) window_.closing();
    dispatch(effEditClose);
    editorOpen_ = false;
  }

  TextBuffer hostText(std::size_t limit) {
    TextBuffer buffer(limit);
    // text() returns at most limit bytes, which is what fill() needs. Callers take data() from the
    // returned temporary, which lasts until their dispatch() has returned.
    buffer.fill(in_.text(limit));
    return buffer;
  }

  void text(const TextOpcode& op) {
    TextBuffer buffer(static_cast<std::size_t>(op.limit));
    const VstInt32 index = op.indexed ? parameterIndex() : 0;
    const VstIntPtr category = op.opcode == effGetProgramNameIndexed ? in_.range(-1, 2) : 0;
    dispatch(op.opcode, index, category, buffer.data());
    buffer.check(op.opcode);
  }

  void plain() {
    const VstInt32 opcode = kPlainOpcodes[in_.byte() % std::size(kPlainOpcodes)];
    dispatch(opcode, in_.range(-1, 4), static_cast<VstIntPtr>(static_cast<std::int32_t>(in_.u32())),
             nullptr, in_.anyFloat());
  }

  void programs() {
    if (in_.flag()) {
      // Also tries one past the end: 8 programs give 0 to 8. With none, max() still leaves 0 and
      // 1.
      dispatch(effSetProgram, 0, in_.range(0, std::max(effect_->numPrograms, 1)));
    } else {
      dispatch(effSetProgramName, 0, 0, hostText(kVstMaxProgNameLen).data());
    }
  }

  void canDo() {
    if (in_.flag()) {
      dispatch(effCanDo, 0, 0, hostText(32).data());
    } else {
      // The cast only fits the dispatcher's void*; these are string literals, so a plug-in must
      // not write to them.
      dispatch(effCanDo, 0, 0, const_cast<char*>(kCanDos[in_.byte() % std::size(kCanDos)]));
    }
  }

  void keys() {
    const VstInt32 opcode = in_.flag() ? effEditKeyDown : effEditKeyUp;
    dispatch(opcode, in_.range(0, 255), in_.range(0, 60), nullptr, static_cast<float>(in_.range(0, 15)));
  }

  // Opcodes that hand the plug-in records to fill or read.
  void records() {
    constexpr VstInt32 opcodes[] = {effGetInputProperties, effGetOutputProperties,
                                    effGetParameterProperties, effSetSpeakerArrangement,
                                    effGetSpeakerArrangement, effVendorSpecific,
                                    effBeginLoadBank, effBeginLoadProgram};
    const VstInt32 opcode = opcodes[in_.byte() % std::size(opcodes)];
    std::vector<std::uint8_t> first(kRecordRoom), second(kRecordRoom);
    void* firstPointer = first.data();
    void* secondPointer = second.data();
    VstIntPtr value = static_cast<VstIntPtr>(in_.range(0, 4));
    void* ptr = first.data();
    if (opcode == effSetSpeakerArrangement) {
      value = reinterpret_cast<VstIntPtr>(first.data());
      ptr = second.data();
    } else if (opcode == effGetSpeakerArrangement) {
      // Here the plug-in gets the addresses of two pointers it may redirect. They start at the
      // zeroed rooms, so one that follows them instead finds memory. effSetSpeakerArrangement
      // above gets the rooms themselves.
      value = reinterpret_cast<VstIntPtr>(&firstPointer);
      ptr = &secondPointer;
    }
    dispatch(opcode, in_.range(-1, 4), value, ptr, in_.anyFloat());
  }

  // An opcode this interface does not know, or one that needs no more than room.
  void anyOpcode() {
    VstInt32 opcode = in_.range(0, 127);
    // These would end the record early, take the room for something else, such as a window or an
    // array of pointers, or get any float as the sample rate, so a version query replaces them.
    // run() and the other steps send them with fitting arguments.
    if (opcode == effOpen || opcode == effClose || opcode == effEditOpen || opcode == effSetChunk ||
        opcode == effGetChunk || opcode == effProcessEvents || opcode == effEditGetRect ||
        opcode == effGetSpeakerArrangement || opcode == effSetSpeakerArrangement ||
        opcode == effSetSampleRate)
      opcode = effGetVstVersion;
    std::vector<std::uint8_t> room(kRecordRoom);
    dispatch(opcode, in_.range(-1, 4), in_.range(0, 4), room.data(), in_.anyFloat());
  }

  FuzzInput in_;
  FuzzWindow& window_;
  AEffect* effect_ = nullptr;
  VstInt32 inputs_ = 0;
  VstInt32 outputs_ = 0;
  bool editorOpen_ = false;
  // The last non-empty chunk from getChunk(). setChunk() bends a copy, so this stays as the
  // plug-in gave it.
  std::vector<std::uint8_t> chunk_;
  FuzzAudio<float> audio32_;
  FuzzAudio<double> audio64_;
};

}  // namespace

void runFuzzSession(FuzzEntryProc entry, const std::uint8_t* data, std::size_t size,
                    FuzzWindow& window) {
  Session(data, size, window).run(entry);
}
