// MIDI in through the ring and out to the host.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "adapter/cplux.h"
#include "tests/support/recording_host.h"

namespace {

// Value-initialising the event zeroes the fields not set here (flags, noteLength, detune and so
// on), so tests that compare whole records with memcmp start from known bytes.
VstMidiEvent noteOn(VstInt32 delta, char status, char data1, char data2) {
  VstMidiEvent event{};
  event.type = kVstMidiType;
  event.byteSize = sizeof(VstMidiEvent);
  event.deltaFrames = delta;
  event.midiData[0] = status;
  event.midiData[1] = data1;
  event.midiData[2] = data2;
  return event;
}

// A host's event list of any length.
class EventList {
 public:
  // Only the address is kept, so an event has to outlive the list. A null pointer is accepted on
  // purpose: one test needs a hole in the list.
  void add(VstEvent* event) { pointers.push_back(event); }
  void add(VstMidiEvent& event) { add(reinterpret_cast<VstEvent*>(&event)); }
  void add(VstMidiSysexEvent& event) { add(reinterpret_cast<VstEvent*>(&event)); }
  VstEvents* events() {
    // The buffer is rebuilt on each call, so a returned list is good only until the next call or
    // the end of this object. sizeof(VstEvents) already holds two pointers, which leaves two slots
    // more than the list fills.
    storage.assign(sizeof(VstEvents) + pointers.size() * sizeof(VstEvent*), 0);
    auto* list = reinterpret_cast<VstEvents*>(storage.data());
    list->numEvents = static_cast<VstInt32>(pointers.size());
    // The record declares two pointers; a host's list carries numEvents of them.
    VstEvent** slot = list->events;
    for (VstEvent* pointer : pointers) *slot++ = pointer;
    return list;
  }

 private:
  std::vector<VstEvent*> pointers;
  std::vector<unsigned char> storage;
};

// Runs the adapter with an all-null callback table, so the queue and the sending functions are
// exercised with no effect code behind them.
class Midi : public ::testing::Test {
 protected:
  void SetUp() override {
    const PluxCallbacks empty{};
    plux = Plux_Create(nullptr, &empty, RecordingHost::callback, 1, 1);
    ASSERT_NE(plux, nullptr);
    record = Plux_GetAEffect(plux);
  }
  // Closing the record also destroys the object behind plux, so neither pointer may be used after
  // this.
  void TearDown() override { record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f); }
  VstIntPtr send(EventList& list) {
    return record->dispatcher(record, effProcessEvents, 0, 0, list.events(), 0.0f);
  }
  // One result of Plux_ReceiveMidi: answer is 1 when an event was taken and 0 when the queue was
  // empty.
  struct Received {
    std::int32_t answer, delta, status, data1, data2;
  };
  Received receive() {
    Received r{};
    r.answer = Plux_ReceiveMidi(plux, &r.delta, &r.status, &r.data1, &r.data2);
    return r;
  }
  // Sends count note events whose delta frames number them from first.
  void sendNumbered(int first, int count) {
    std::vector<VstMidiEvent> events;
    for (int i = 0; i < count; ++i) events.push_back(noteOn(first + i, '\x90', 60, 100));
    EventList list;
    // Addresses are taken only after the vector is complete, because a push_back that reallocates
    // would leave the list pointing at freed events.
    for (VstMidiEvent& event : events) list.add(event);
    EXPECT_EQ(send(list), 1);
  }
  RecordingHost host;
  CPlux* plux = nullptr;
  AEffect* record = nullptr;
};

// The bytes are read as signed: 0x90 is 144 unsigned and arrives as 144 - 256 = -112, while 0x3C
// and 0x64 stay 60 and 100.
TEST_F(Midi, ANoteOnArrivesWithSignWidenedBytes) {
  VstMidiEvent event = noteOn(17, '\x90', 0x3C, 0x64);
  EventList list;
  list.add(event);
  EXPECT_EQ(send(list), 1);
  const Received first = receive();
  EXPECT_EQ(first.answer, 1);
  EXPECT_EQ(first.delta, 17);
  EXPECT_EQ(first.status, -112);
  EXPECT_EQ(first.data1, 60);
  EXPECT_EQ(first.data2, 100);
  // Starting from 5 shows that a read of the empty queue overwrites all four outputs with zero
  // instead of leaving them alone.
  std::int32_t values[4] = {5, 5, 5, 5};
  EXPECT_EQ(Plux_ReceiveMidi(plux, &values[0], &values[1], &values[2], &values[3]), 0);
  EXPECT_EQ(values[0] | values[1] | values[2] | values[3], 0);
}

TEST_F(Midi, OnlyMidiEventsAreQueuedInListOrderWithAllTheirBytes) {
  VstMidiEvent first = noteOn(3, '\x90', 61, 1);
  first.byteSize = 0;  // a queued copy never trusts the size
  first.noteLength = 480;
  first.noteOffset = 12;
  first.detune = -5;
  first.noteOffVelocity = 64;
  VstMidiEvent second = noteOn(9, '\x80', 62, 2);
  VstMidiSysexEvent sysex{};
  sysex.type = kVstSysExType;
  sysex.byteSize = sizeof sysex;
  EventList list;
  list.add(sysex);
  list.add(first);
  list.add(nullptr);
  list.add(second);
  EXPECT_EQ(send(list), 1);
  // Four list entries advance the index by two: the sysex and the null pointer take no slot.
  EXPECT_EQ(plux->midiWriteIndex, 2);
  // The expected copy still has byteSize 0, so the queue must neither use that field as a length
  // nor correct it.
  VstMidiEvent expected = first;
  EXPECT_EQ(std::memcmp(&plux->midiEvents[0], &expected, sizeof expected), 0);
  EXPECT_EQ(std::memcmp(&plux->midiEvents[1], &second, sizeof second), 0);
  EXPECT_EQ(receive().data1, 61);
  EXPECT_EQ(receive().data1, 62);
  EXPECT_EQ(receive().answer, 0);
}

TEST_F(Midi, AnEventOfAnotherTypeWithMidiBytesIsSkipped) {
  VstMidiEvent odd = noteOn(1, '\x90', 60, 100);
  // The type field alone decides; the valid note bytes behind it do not rescue the event.
  odd.type = 2;
  EventList list;
  list.add(odd);
  EXPECT_EQ(send(list), 1);
  EXPECT_EQ(receive().answer, 0);
}

// An empty list counts as handled and answers 1, a null list answers 0, both through the
// dispatcher and by direct call. Neither moves the write index.
TEST_F(Midi, EmptyAndMissingListsChangeNothing) {
  EventList empty;
  EXPECT_EQ(send(empty), 1);
  EXPECT_EQ(record->dispatcher(record, effProcessEvents, 0, 0, nullptr, 0.0f), 0);
  EXPECT_EQ(plux->processEvents(nullptr), 0);
  EXPECT_EQ(plux->midiWriteIndex, 0);
  EXPECT_EQ(receive().answer, 0);
}

// The ring has 1000 slots and equal indices mean empty. After 1000 writes the write index is back
// at 0, where the read index still stands, so the full ring can't be told from an empty one.
TEST_F(Midi, ThousandUnreadEventsReadAsEmpty) {
  sendNumbered(0, 1000);
  EXPECT_EQ(plux->midiWriteIndex, 0);
  EXPECT_EQ(receive().answer, 0);
}

// Event 1001 overwrites slot 0 and moves the write index to 1. With the read index at 0 just that
// slot is readable, and it holds delta 1000.
TEST_F(Midi, After1001UnreadEventsOnlyTheNewestRemains) {
  sendNumbered(0, 1001);
  const Received newest = receive();
  EXPECT_EQ(newest.answer, 1);
  EXPECT_EQ(newest.delta, 1000);
  EXPECT_EQ(receive().answer, 0);
}

// Each block is drained before the next, so nothing is overwritten. Block two fills slots 600 to
// 999 and then 0 to 199, which takes both indices across the end of the ring.
TEST_F(Midi, TheRingWrapsAroundWhenItIsRead) {
  for (int block = 0; block < 3; ++block) {
    sendNumbered(block * 600, 600);
    for (int i = 0; i < 600; ++i) ASSERT_EQ(receive().delta, block * 600 + i);
    EXPECT_EQ(receive().answer, 0);
  }
}

TEST_F(Midi, MissingOutPointersAreSkipped) {
  sendNumbered(42, 1);
  std::int32_t status = 0;
  EXPECT_EQ(Plux_ReceiveMidi(plux, nullptr, &status, nullptr, nullptr), 1);
  EXPECT_EQ(status, -112);
  // The previous call consumed the event although it asked for the status only, so nothing is left
  // here.
  EXPECT_EQ(Plux_ReceiveMidi(plux, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Midi, SendMidiBuildsOneEventOfLowBytes) {
  EXPECT_TRUE(Plux_SendMidi(plux, 5, 0x90, 60, 100));
  ASSERT_EQ(host.sentMidi.size(), 1u);
  const VstMidiEvent& sent = host.sentMidi[0];
  EXPECT_EQ(sent.type, kVstMidiType);
  EXPECT_EQ(sent.byteSize, 32);
  EXPECT_EQ(sent.deltaFrames, 5);
  const unsigned char expected[4] = {0x90, 0x3C, 0x64, 0x00};
  EXPECT_EQ(std::memcmp(sent.midiData, expected, 4), 0);
  EXPECT_EQ(sent.flags | sent.noteLength | sent.noteOffset | sent.detune, 0);
  // Each argument is cut to its low byte: 0x1B0 becomes 0xB0, 0x107 becomes 0x07 and -1 becomes
  // 0xFF.
  EXPECT_TRUE(Plux_SendMidi(plux, 0, 0x1B0, 0x107, -1));
  const unsigned char wrapped[3] = {0xB0, 0x07, 0xFF};
  EXPECT_EQ(std::memcmp(host.sentMidi[1].midiData, wrapped, 3), 0);
}

TEST_F(Midi, SendSysExPassesTheDumpUncopied) {
  char dump[] = {'\xF0', 0x7E, 0x7F, '\xF7'};
  EXPECT_TRUE(Plux_SendSysEx(plux, 3, dump, 4));
  ASSERT_EQ(host.sentSysEx.size(), 1u);
  const VstMidiSysexEvent& sent = host.sentSysEx[0];
  EXPECT_EQ(sent.type, kVstSysExType);
  EXPECT_EQ(sent.byteSize, 32);
  EXPECT_EQ(sent.deltaFrames, 3);
  EXPECT_EQ(sent.dumpBytes, 4);
  // Comparing addresses, not contents, proves that the host receives the caller's own buffer.
  EXPECT_EQ(sent.sysexDump, dump);
  EXPECT_EQ(sent.flags | sent.resvd1 | sent.resvd2, 0);
}

// A null dump or a negative length is refused before the host is called, so the recorder stays
// empty.
TEST_F(Midi, SysExThatAHostCouldNotReadIsNotSent) {
  char dump[4] = {};
  EXPECT_FALSE(Plux_SendSysEx(plux, 0, nullptr, 4));
  EXPECT_FALSE(Plux_SendSysEx(plux, 0, dump, -1));
  EXPECT_TRUE(host.sentSysEx.empty());
}

// A nonzero answer is not enough for success: 2 and -1 make both senders return false just as 0
// does.
TEST_F(Midi, AHostThatRefusesEventsMakesSendingFail) {
  char dump[4] = {};
  for (VstIntPtr answer : {VstIntPtr{0}, VstIntPtr{2}, VstIntPtr{-1}}) {
    host.eventsAnswer = answer;
    EXPECT_FALSE(Plux_SendMidi(plux, 0, 0x90, 60, 100)) << answer;
    EXPECT_FALSE(Plux_SendSysEx(plux, 0, dump, 4)) << answer;
  }
}

}  // namespace
