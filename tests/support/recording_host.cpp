/*
 * Live hosts form a linked chain: current is the newest, and before_ leads to the older ones. The
 * static callback, which has no object of its own, finds its host through current, records the
 * call and then answers it. The chain has no lock, so hosts and callbacks belong on one thread.
 */
#include "tests/support/recording_host.h"

#include <cstring>

namespace {
RecordingHost* current = nullptr;

// An empty text leaves the caller's buffer alone; otherwise the buffer must have room for the
// terminator as well.
VstIntPtr copyText(const std::string& text, void* ptr) {
  if (text.empty()) return 0;
  std::memcpy(ptr, text.c_str(), text.size() + 1);
  return 1;
}
}  // namespace

RecordingHost::RecordingHost() : before_(current) {
  // Recording a call must not allocate: tests count the adapter's allocations.
  calls.reserve(4096);
  // before_ took the old value in the initialiser, so the link is in place before this overwrites
  // it.
  current = this;
}

// Hosts may go in any order: this one leaves the chain wherever it stands.
RecordingHost::~RecordingHost() {
  if (current == this) {
    current = before_;
    return;
  }
  // With A, B and C made in that order, destroying B points C's before_ at A, and C goes on
  // answering.
  for (RecordingHost* host = current; host; host = host->before_)
    if (host->before_ == this) {
      host->before_ = before_;
      return;
    }
}

VstIntPtr RecordingHost::callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                  void* ptr, float opt) {
  if (!current) return 0;
  const HostCall call{effect, opcode, index, value, ptr, opt};
  current->calls.push_back(call);
  return current->answer(call);
}

int RecordingHost::count(VstInt32 opcode) const {
  int n = 0;
  for (const HostCall& call : calls) n += call.opcode == opcode ? 1 : 0;
  return n;
}

// Searches from the newest call back; the pointer leads into calls, so it dies when that vector
// reallocates or is cleared.
const HostCall* RecordingHost::last(VstInt32 opcode) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->opcode == opcode) return &*it;
  return nullptr;
}

// Opcodes without a case are still recorded, but get 0.
VstIntPtr RecordingHost::answer(const HostCall& call) {
  switch (call.opcode) {
    case audioMasterVersion: return version;
    case audioMasterCurrentId: return currentId;
    case audioMasterGetTime: return reinterpret_cast<VstIntPtr>(timeInfo);
    case audioMasterProcessEvents:
      recordEvents(static_cast<const VstEvents*>(call.ptr));
      return eventsAnswer;
    case audioMasterUpdateDisplay: return displayAnswer;
    case audioMasterGetVendorString: return copyText(vendor, call.ptr);
    case audioMasterGetProductString: return copyText(product, call.ptr);
    case audioMasterGetVendorVersion: return vendorVersion;
    case audioMasterGetLanguage: return language;
    default: return 0;
  }
}

void RecordingHost::recordEvents(const VstEvents* events) {
  // Through a pointer: the record declares room for two events only.
  VstEvent* const* next = events->events;
  for (VstInt32 i = 0; i < events->numEvents; ++i, ++next) {
    // The type decides which full record the common header stands for; other types are skipped.
    const VstEvent* event = *next;
    if (event->type == kVstMidiType)
      sentMidi.push_back(*reinterpret_cast<const VstMidiEvent*>(event));
    else if (event->type == kVstSysExType)
      sentSysEx.push_back(*reinterpret_cast<const VstMidiSysexEvent*>(event));
  }
}
