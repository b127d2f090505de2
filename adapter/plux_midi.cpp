// MIDI both ways: the ring that the host's events fill, and single events sent
// to the host. Everything here runs on the audio thread and allocates nothing.
#include <cstring>

#include "adapter/cplux.h"

namespace {
std::int32_t nextSlot(std::int32_t slot) { return slot + 1 >= CPlux::kMidiRingSize ? 0 : slot + 1; }

void write(std::int32_t* target, std::int32_t value) {
  if (target) *target = value;
}

std::int32_t lowByte(std::int32_t value) { return value & 0xff; }
}  // namespace

VstInt32 CPlux::processEvents(VstEvents* events) {
  if (!events) return 0;
  // The host allocates numEvents pointers where the record declares two: walk
  // them from the first, so that no index runs past the declared array.
  VstEvent* const* next = events->events;
  for (VstInt32 i = 0; i < events->numEvents; ++i, ++next) {
    const VstEvent* event = *next;
    if (!event || event->type != kVstMidiType) continue;
    // Always the full record, whatever byteSize claims: the ring slots are fixed.
    VstMidiEvent& slot = midiEvents[static_cast<std::size_t>(midiWriteIndex)];
    std::memcpy(&slot, event, sizeof slot);
    slot.type = kVstMidiType;
    midiWriteIndex = nextSlot(midiWriteIndex);
  }
  return 1;
}

std::int32_t Plux_ReceiveMidi(CPlux* plux, std::int32_t* deltaFrames, std::int32_t* status,
                              std::int32_t* data1, std::int32_t* data2) {
  if (!plux) return 0;
  if (plux->midiReadIndex == plux->midiWriteIndex) {
    write(deltaFrames, 0);
    write(status, 0);
    write(data1, 0);
    write(data2, 0);
    return 0;
  }
  const VstMidiEvent& event = plux->midiEvents[static_cast<std::size_t>(plux->midiReadIndex)];
  write(deltaFrames, event.deltaFrames);
  write(status, static_cast<signed char>(event.midiData[0]));
  write(data1, static_cast<signed char>(event.midiData[1]));
  write(data2, static_cast<signed char>(event.midiData[2]));
  plux->midiReadIndex = nextSlot(plux->midiReadIndex);
  return 1;
}

bool Plux_SendMidi(CPlux* plux, std::int32_t deltaFrames, std::int32_t status, std::int32_t data1,
                   std::int32_t data2) {
  if (!plux) return false;
  VstMidiEvent event{};
  event.type = kVstMidiType;
  event.byteSize = sizeof(VstMidiEvent);
  event.deltaFrames = deltaFrames;
  event.midiData[0] = static_cast<char>(lowByte(status));
  event.midiData[1] = static_cast<char>(lowByte(data1));
  event.midiData[2] = static_cast<char>(lowByte(data2));
  VstEvents list{};
  list.numEvents = 1;
  list.events[0] = reinterpret_cast<VstEvent*>(&event);
  return plux->sendVstEventsToHost(&list);
}

bool Plux_SendSysEx(CPlux* plux, std::int32_t deltaFrames, char* dump, std::int32_t length) {
  // A host would read length bytes from the dump: a missing dump is sent only empty.
  if (!plux || length < 0 || (!dump && length != 0)) return false;
  VstMidiSysexEvent event{};
  event.type = kVstSysExType;
  event.byteSize = 32;
  event.deltaFrames = deltaFrames;
  event.dumpBytes = length;
  event.sysexDump = dump;
  VstEvents list{};
  list.numEvents = 1;
  list.events[0] = reinterpret_cast<VstEvent*>(&event);
  return plux->sendVstEventsToHost(&list);
}
