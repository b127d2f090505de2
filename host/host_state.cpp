/*
 * Holds the single host state and logs the plug-in's requests for later reading. Counting uses
 * atomics and takes no lock, while automation and events go into vectors behind one mutex, and
 * their readers return copies made under it. Event data is copied on arrival, so the log does not
 * depend on the plug-in's memory once the callback has returned.
 */
#include "host/host_state.h"

#include <cstring>

namespace {

// The position in the table is the opcode, so the order must not change and an unnamed opcode
// still needs an entry.
constexpr const char* kOpcodeNames[] = {
    "automate", "version", "currentId", "idle", "pinConnected", "", "wantMidi", "getTime",
    "processEvents", "setTime", "tempoAt", "getNumAutomatableParameters",
    "getParameterQuantization", "ioChanged", "needIdle", "sizeWindow", "getSampleRate",
    "getBlockSize", "getInputLatency", "getOutputLatency", "getPreviousPlug", "getNextPlug",
    "willReplaceOrAccumulate", "getCurrentProcessLevel", "getAutomationState", "offlineStart",
    "offlineRead", "offlineWrite", "offlineGetCurrentPass", "offlineGetCurrentMetaPass",
    "setOutputSampleRate", "getOutputSpeakerArrangement", "getVendorString", "getProductString",
    "getVendorVersion", "vendorSpecific", "setIcon", "canDo", "getLanguage", "openWindow",
    "closeWindow", "getDirectory", "updateDisplay", "beginEdit", "endEdit", "openFileSelector",
    "closeFileSelector", "editFile", "getChunkFile", "getInputSpeakerArrangement"};

RecordedEvent copyEvent(const VstEvent& event) {
  RecordedEvent copy{event.type, event.deltaFrames, {}};
  // The type tells which full record lies behind the common event header, so it is tested before
  // each cast. Other types keep their type and deltaFrames but get no bytes.
  if (event.type == kVstMidiType) {
    const auto& midi = reinterpret_cast<const VstMidiEvent&>(event);
    copy.bytes.assign(midi.midiData, midi.midiData + 4);
  } else if (event.type == kVstSysExType) {
    const auto& sysex = reinterpret_cast<const VstMidiSysexEvent&>(event);
    // A null dump or a length of zero or less leaves bytes empty instead of forming an invalid
    // range.
    if (sysex.sysexDump && sysex.dumpBytes > 0)
      copy.bytes.assign(sysex.sysexDump, sysex.sysexDump + sysex.dumpBytes);
  }
  return copy;
}

}  // namespace

void HostLog::countRequest(VstInt32 opcode) {
  // With 64 counters, opcode 63 is the last one counted. Others are dropped here, and requests
  // answers 0 for them.
  if (opcode >= 0 && opcode < kOpcodes) ++counts_[opcode];
}

int HostLog::requests(VstInt32 opcode) const {
  return opcode >= 0 && opcode < kOpcodes ? counts_[opcode].load() : 0;
}

void HostLog::recordAutomation(VstInt32 index, float value) {
  std::lock_guard<std::mutex> guard(lock_);
  automation_.push_back({index, value});
}

void HostLog::recordEvents(const VstEvents* events) {
  if (!events) return;
  std::lock_guard<std::mutex> guard(lock_);
  // The pointer array is numEvents long, whatever length the record declares.
  VstEvent* const* slots = events->events;
  for (VstInt32 i = 0; i < events->numEvents; ++i) {
    // Null slots are skipped, so fewer events than numEvents may be logged.
    if (slots[i]) events_.push_back(copyEvent(*slots[i]));
  }
}

std::vector<RecordedAutomation> HostLog::automation() const {
  std::lock_guard<std::mutex> guard(lock_);
  return automation_;
}

std::vector<RecordedEvent> HostLog::events() const {
  std::lock_guard<std::mutex> guard(lock_);
  return events_;
}

HostState& hostState() {
  // Built on the first call; C++ guarantees that threads arriving together still get one fully
  // constructed object.
  static HostState state;
  return state;
}

std::string hostOpcodeName(VstInt32 opcode) {
  constexpr VstInt32 known = sizeof kOpcodeNames / sizeof kOpcodeNames[0];
  // The range test must come before the table is read. An opcode past the end, such as 60, becomes
  // "opcode60".
  if (opcode >= 0 && opcode < known && std::strlen(kOpcodeNames[opcode]) > 0)
    return kOpcodeNames[opcode];
  return "opcode" + std::to_string(opcode);
}
