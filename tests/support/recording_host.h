// The tests' host callback: records every call and answers from its fields, as
// a host that has everything the plug-in asks for. The host constructed last
// is the one that answers; it installs itself on construction, and when it
// goes the one before it answers again. With none live every call gets 0, so
// a plug-in created then is refused for want of a version.
#pragma once

#include <string>
#include <vector>

#include "platform/vst/aeffect.h"

struct HostCall {
  AEffect* effect;
  VstInt32 opcode;
  VstInt32 index;
  VstIntPtr value;
  void* ptr;
  float opt;
};

class RecordingHost {
 public:
  RecordingHost();
  ~RecordingHost();
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  static VstIntPtr callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                            void* ptr, float opt);

  int count(VstInt32 opcode) const;
  const HostCall* last(VstInt32 opcode) const;

  VstIntPtr version = 2400;
  VstIntPtr currentId = 0;
  VstIntPtr eventsAnswer = 1;
  VstIntPtr displayAnswer = 1;
  VstIntPtr vendorVersion = 0;
  VstIntPtr language = 0;
  VstTimeInfo* timeInfo = nullptr;  // null: the host has no time information
  std::string vendor;  // empty: the host declines the query
  std::string product;

  std::vector<HostCall> calls;
  std::vector<VstMidiEvent> sentMidi;
  std::vector<VstMidiSysexEvent> sentSysEx;

 private:
  VstIntPtr answer(const HostCall& call);
  void recordEvents(const VstEvents* events);

  RecordingHost* before_ = nullptr;  // the host that answered until this one came
};
