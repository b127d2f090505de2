#include "host/event_list.h"

#include <algorithm>
#include <cstddef>

void EventList::addMidi(VstInt32 deltaFrames, int status, int data1, int data2) {
  VstMidiEvent event{};
  event.type = kVstMidiType;
  event.byteSize = sizeof(VstMidiEvent);
  event.deltaFrames = deltaFrames;
  event.midiData[0] = static_cast<char>(status);
  event.midiData[1] = static_cast<char>(data1);
  event.midiData[2] = static_cast<char>(data2);
  midi_.push_back(event);
  order_.push_back({false, midi_.size() - 1});
}

void EventList::addSysEx(VstInt32 deltaFrames, std::vector<unsigned char> dump) {
  dumps_.push_back(std::move(dump));
  VstMidiSysexEvent event{};
  event.type = kVstSysExType;
  event.byteSize = sizeof(VstMidiSysexEvent);
  event.deltaFrames = deltaFrames;
  event.dumpBytes = static_cast<VstInt32>(dumps_.back().size());
  sysex_.push_back(event);
  order_.push_back({true, sysex_.size() - 1});
}

VstEvents* EventList::build() {
  constexpr std::size_t header = offsetof(VstEvents, events) / sizeof(std::uintptr_t);
  static_assert(offsetof(VstEvents, events) % sizeof(std::uintptr_t) == 0);
  // Room for at least the two slots of the nominal record, so its full size is ours.
  block_.assign(header + std::max<std::size_t>(order_.size(), 2), 0);
  auto* events = reinterpret_cast<VstEvents*>(block_.data());
  events->numEvents = static_cast<VstInt32>(order_.size());
  // The pointer array runs past the two slots the record declares.
  auto** slots = reinterpret_cast<VstEvent**>(block_.data() + header);
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Slot& slot = order_[i];
    if (slot.isSysEx) {
      // Pointers into the dumps are set only now: the vectors may have moved since.
      VstMidiSysexEvent& event = sysex_[slot.index];
      event.sysexDump = reinterpret_cast<char*>(dumps_[slot.index].data());
      slots[i] = reinterpret_cast<VstEvent*>(&event);
    } else {
      slots[i] = reinterpret_cast<VstEvent*>(&midi_[slot.index]);
    }
  }
  return events;
}
