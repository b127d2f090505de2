// The 2.x layer of the plug-in base: names, events, canDo, time information
// and the host queries that came with it.
#pragma once

#include "platform/vst/audioeffect.h"

enum VstPlugCategory : VstInt32 {
  kPlugCategUnknown = 0,
  kPlugCategEffect = 1,
  kPlugCategSynth = 2,
};

inline constexpr VstInt32 kVstVersion = 2400;

class AudioEffectX : public AudioEffect {
 public:
  AudioEffectX(audioMasterCallback host, VstInt32 programCount, VstInt32 paramCount)
      : AudioEffect(host, programCount, paramCount) {}

  VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                       float opt) override;

  // Asks the host for MIDI when the plug-in is a synth or says it takes MIDI.
  void resume() override;

  virtual bool getProgramNameIndexed(VstInt32 /*category*/, VstInt32 /*index*/, char* /*text*/) {
    return false;
  }
  virtual VstInt32 processEvents(VstEvents* /*events*/) { return 0; }
  virtual bool getEffectName(char* /*name*/) { return false; }
  virtual bool getVendorString(char* /*text*/) { return false; }
  virtual bool getProductString(char* /*text*/) { return false; }
  virtual VstInt32 getVendorVersion() { return 0; }
  // 1 yes, -1 no, 0 don't know.
  virtual VstInt32 canDo(const char* /*text*/) { return 0; }
  virtual VstInt32 getVstVersion() { return kVstVersion; }
  virtual VstInt32 getPlugCategory() {
    return hasFlag(effFlagsIsSynth) ? kPlugCategSynth : kPlugCategUnknown;
  }

  void isSynth(bool state = true) { setFlag(effFlagsIsSynth, state); }

  // ---- requests to the host; 0, false or null without a host callback ----
  // The record belongs to the host and is only valid until the next call.
  virtual VstTimeInfo* getTimeInfo(VstInt32 filter);
  virtual bool updateDisplay();
  virtual bool sendVstEventsToHost(VstEvents* events);
  virtual void wantEvents(VstInt32 filter = 1);
  virtual bool getHostVendorString(char* text);
  virtual bool getHostProductString(char* text);
  virtual VstInt32 getHostVendorVersion();
  virtual VstInt32 getHostLanguage();
};
