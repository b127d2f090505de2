// MIDI the host queues reaches the adapter's ring and is read back by the
// module during processing; what the module sends returns to the host's log.
#include <gtest/gtest.h>

#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

TEST(Midi, QueuedEventsAreReadBackInOrderAndSysExIsSkipped) {
  HostOutput out = host().run(Module::recording,
                              {"open", "resume", "midi=17,0x90,60,100", "sysex=0,f07e7f0601f7",
                               "midi=3,0x80,60,0", "midi=0,0xb0,7,127", "process=silence,frames=64",
                               "get=2", "program-names=4", "host-log"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("events.sent"), "4");
  EXPECT_EQ(out.value("events.result"), "1");
  EXPECT_EQ(out.value("param.2.value"), "3");
  // Status bytes come back widened as signed 8-bit values.
  EXPECT_EQ(out.value("program.indexed.0.name"), "17 -112 60 100");
  EXPECT_EQ(out.value("program.indexed.1.name"), "3 -128 60 0");
  EXPECT_EQ(out.value("program.indexed.2.name"), "0 -80 7 127");
  EXPECT_EQ(out.value("program.indexed.3"), "0");
  EXPECT_EQ(out.value("host.events.count"), "3");
  EXPECT_EQ(out.value("host.event.0"), "midi 17 903c6400");
  EXPECT_EQ(out.value("host.event.1"), "midi 3 803c0000");
  EXPECT_EQ(out.value("host.event.2"), "midi 0 b0077f00");
}

TEST(Midi, AnEmptyListIsAcceptedAndQueuesNothing) {
  HostOutput out = host().run(Module::recording,
                              {"events", "process=silence,frames=16", "get=2"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("events.sent"), "0");
  EXPECT_EQ(out.value("events.result"), "1");
  EXPECT_EQ(out.value("param.2.value"), "0");
}

TEST(Midi, EventsSentInSeveralListsAllArrive) {
  HostOutput out = host().run(Module::recording,
                              {"midi=1,0x90,1,1", "events", "midi=2,0x90,2,2", "midi=3,0x90,3,3",
                               "events", "process=silence,frames=16", "get=2",
                               "program-names=3"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("param.2.value"), "3");
  EXPECT_EQ(out.value("program.indexed.2.name"), "3 -112 3 3");
}

TEST(Midi, ResumeAsksTheHostForMidi) {
  HostOutput out = host().run(Module::recording, {"open", "resume", "suspend", "resume", "host-log"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("host.asked.wantMidi"), "2");
}

}  // namespace
