// Events the host hands to effProcessEvents, in the order they were queued. The
// list owns every record and the SysEx dumps; the VstEvents block it builds stays
// valid until the list changes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vst/aeffect.h"

class EventList {
 public:
  void addMidi(VstInt32 deltaFrames, int status, int data1, int data2);
  void addSysEx(VstInt32 deltaFrames, std::vector<unsigned char> dump);
  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  VstEvents* build();

 private:
  struct Slot {
    bool isSysEx;
    std::size_t index;
  };
  std::vector<VstMidiEvent> midi_;
  std::vector<VstMidiSysexEvent> sysex_;
  std::vector<std::vector<unsigned char>> dumps_;
  std::vector<Slot> order_;
  std::vector<std::uintptr_t> block_;  // VstEvents header plus its pointer array
};
