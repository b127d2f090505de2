/*
 * Turns the host's 2.x opcodes into calls on virtual methods that a plug-in overrides, and leaves
 * other opcodes to the base dispatcher. Requests the other way go through callHost, each wrapper
 * casting or testing its integer answer. Null pointers are stopped in the dispatcher, so overrides
 * reached through it can use their argument directly.
 */
#include "platform/vst/audioeffectx.h"

namespace {
char* textBuffer(void* ptr) { return static_cast<char*>(ptr); }
}  // namespace

VstIntPtr AudioEffectX::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                   float opt) {
  switch (opcode) {
    case effProcessEvents: return ptr ? processEvents(static_cast<VstEvents*>(ptr)) : 0;
    case effGetProgramNameIndexed:
      if (!ptr) return 0;
      // The category arrives in value and the program number in index, hence the swapped order.
      return getProgramNameIndexed(static_cast<VstInt32>(value), index, textBuffer(ptr)) ? 1 : 0;
    case effGetPlugCategory: return getPlugCategory();
    case effGetEffectName: return ptr && getEffectName(textBuffer(ptr)) ? 1 : 0;
    case effGetVendorString: return ptr && getVendorString(textBuffer(ptr)) ? 1 : 0;
    case effGetProductString: return ptr && getProductString(textBuffer(ptr)) ? 1 : 0;
    case effGetVendorVersion: return getVendorVersion();
    // A host asking about nothing gets "no", never "don't know".
    case effCanDo: return ptr ? canDo(static_cast<const char*>(ptr)) : -1;
    case effGetVstVersion: return getVstVersion();
    default: return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
  }
}

void AudioEffectX::resume() {
  // Only a definite 1 counts here: the default canDo answer of 0, don't know, requests no MIDI.
  if (hasFlag(effFlagsIsSynth) || canDo("receiveVstMidiEvent") == 1) wantEvents(1);
}

VstTimeInfo* AudioEffectX::getTimeInfo(VstInt32 filter) {
  // The address comes back as an integer; 0 becomes null, so callers must test it.
  return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

bool AudioEffectX::updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }

bool AudioEffectX::sendVstEventsToHost(VstEvents* events) {
  // Success is exactly 1 here, while the other yes-or-no requests accept any nonzero answer.
  return events && callHost(audioMasterProcessEvents, 0, 0, events) == 1;
}

void AudioEffectX::wantEvents(VstInt32 filter) { callHost(audioMasterWantMidi, 0, filter); }

bool AudioEffectX::getHostVendorString(char* text) {
  return text && callHost(audioMasterGetVendorString, 0, 0, text) != 0;
}

bool AudioEffectX::getHostProductString(char* text) {
  return text && callHost(audioMasterGetProductString, 0, 0, text) != 0;
}

VstInt32 AudioEffectX::getHostVendorVersion() {
  return static_cast<VstInt32>(callHost(audioMasterGetVendorVersion));
}

VstInt32 AudioEffectX::getHostLanguage() {
  return static_cast<VstInt32>(callHost(audioMasterGetLanguage));
}
