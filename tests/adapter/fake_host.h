// A host callback for tests: records every call and answers from its fields.
// Only one fake host is live at a time; it installs itself on construction.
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

class FakeHost {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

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
  VstTimeInfo* timeInfo = nullptr;
  std::string vendor;  // empty: the host declines the query
  std::string product;

  std::vector<HostCall> calls;
  std::vector<VstMidiEvent> sentMidi;
  std::vector<VstMidiSysexEvent> sentSysEx;

 private:
  VstIntPtr answer(const HostCall& call);
  void recordEvents(const VstEvents* events);
};
