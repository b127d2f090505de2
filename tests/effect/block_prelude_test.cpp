// The start of every block: the quarter-second tick on the wall clock, the
// display and latency requests, and the host's tempo and transport.
#include <gtest/gtest.h>

#include "tests/effect/effect_host.h"

namespace {
// Runs empty blocks at chosen times on a settable clock and reads what the start of each block
// leaves in the effect's host values and in the recording host. A tick falls due when more than
// 0.25 s have passed since the last one, and display requests wait for it; latency, tempo and
// transport are handled on blocks without a tick too. State carries over from block to block, so
// the order of the blockAt calls matters. The host reference is also used after a reopen, so
// open() has to keep the same effect object.
class BlockPrelude : public ::testing::Test {
 protected:
  void blockAt(double seconds) {
    testHost().clock.set(seconds);
    instance.process({}, {});
  }

  EffectInstance instance;
  HostValues& host = instance.effect->host;
};

TEST_F(BlockPrelude, TicksAtTheFirstBlockMoreThanAQuarterSecondOn) {
  struct Step {
    double time;
    double lastTick;
  };
  // The interval runs from the last tick, not along a fixed grid: after the tick at 1000.3, the
  // block at 1000.5 is only 0.2 s on and the next tick comes at 1000.6.
  const Step steps[] = {{1000.0, 1000.0}, {1000.1, 1000.0}, {1000.2, 1000.0}, {1000.25, 1000.0},
                        {1000.3, 1000.3}, {1000.4, 1000.3}, {1000.5, 1000.3}, {1000.6, 1000.6}};
  for (const Step& s : steps) {
    blockAt(s.time);
    EXPECT_NEAR(host.lastTickTime, s.lastTick, 1e-6) << "block at " << s.time;
  }
}

TEST_F(BlockPrelude, ExactlyAQuarterSecondDoesNotTick) {
  blockAt(1000.0);
  // 1000.0 and 1000.25 are exact in binary, so the difference is exactly 0.25 and really tests the
  // "more than".
  blockAt(1000.25);
  EXPECT_EQ(host.lastTickTime, 1000.0);
  blockAt(1000.250001);
  EXPECT_NEAR(host.lastTickTime, 1000.250001, 1e-7);
}

TEST_F(BlockPrelude, ClockSetBackStopsTicksUntilItHasPassedTheLastTick) {
  blockAt(1000.0);
  // The first two times give a negative difference; the last two are past the old tick, but by no
  // more than 0.25 s.
  for (const double t : {900.0, 950.0, 1000.2, 1000.25}) {
    blockAt(t);
    EXPECT_EQ(host.lastTickTime, 1000.0) << t;
  }
  blockAt(1000.3);
  EXPECT_NEAR(host.lastTickTime, 1000.3, 1e-6);
}

TEST_F(BlockPrelude, FirstBlockAfterEveryOpenTicks) {
  blockAt(1000.0);
  instance.open();
  // Only 0.1 s after the previous tick, so without the reopen this block would not tick.
  blockAt(1000.1);
  EXPECT_NEAR(host.lastTickTime, 1000.1, 1e-6);
}

TEST_F(BlockPrelude, DisplayRequestWaitsForTheTick) {
  blockAt(1000.0);
  host.displayUpdateRequest = 1.0;
  blockAt(1000.1);
  EXPECT_EQ(testHost().count(audioMasterUpdateDisplay), 0);
  EXPECT_EQ(host.displayUpdateRequest, 1.0);
  blockAt(1000.3);
  EXPECT_EQ(testHost().count(audioMasterUpdateDisplay), 1);
  EXPECT_EQ(host.displayUpdateRequest, 0.0);
  // Another tick, but the request was cleared when it was served, so the count stays at 1.
  blockAt(1000.6);
  EXPECT_EQ(testHost().count(audioMasterUpdateDisplay), 1);
}

TEST_F(BlockPrelude, TinyDisplayRequestIsFalseAndLeftAlone) {
  host.displayUpdateRequest = 0.000001;
  // The first block ticks, so it is the size of the request that holds it back, not the timing.
  blockAt(1000.0);
  EXPECT_EQ(testHost().count(audioMasterUpdateDisplay), 0);
  EXPECT_EQ(host.displayUpdateRequest, 0.000001);
}

TEST_F(BlockPrelude, LatencyChangeIsReportedOnceRoundedToSamples) {
  AEffect& record = *instance.aeffect;
  host.latencyRequest = 64.0;
  blockAt(1000.0);
  EXPECT_EQ(record.initialDelay, 64);
  EXPECT_EQ(host.latencyReported, 64.0);
  // Another report would put 64 back.
  record.initialDelay = 0;
  // 0.000001 away from the reported 64 counts as no change, so the 0 planted in the record
  // survives.
  host.latencyRequest = 64.000001;
  blockAt(1000.01);
  EXPECT_EQ(record.initialDelay, 0);
  EXPECT_EQ(host.latencyReported, 64.0);

  struct Report {
    double request;
    VstInt32 delay;
  };
  // Halves round upward: -1.5 gives -1, where std::lround would give -2. 2.99995 gives 3, so the
  // value is not truncated. latencyReported keeps the request unrounded.
  for (const Report& r : {Report{2.99995, 3}, Report{-1.5, -1}}) {
    host.latencyRequest = r.request;
    blockAt(1000.02);
    EXPECT_EQ(record.initialDelay, r.delay) << r.request;
    EXPECT_EQ(host.latencyReported, r.request);
  }
}

TEST_F(BlockPrelude, TransportStates) {
  struct Transport {
    VstInt32 flags;
    double playState;
  };
  // Playing contributes 1 and recording 4, so both together give 5.
  const Transport cases[] = {{0, 0.0},
                             {kVstTransportPlaying, 1.0},
                             {kVstTransportRecording, 4.0},
                             {kVstTransportPlaying | kVstTransportRecording, 5.0}};
  for (const Transport& c : cases) {
    testHost().time.flags = c.flags | kVstTempoValid | kVstTimeSigValid | kVstPpqPosValid;
    testHost().time.ppqPos = 12.5;
    blockAt(1000.0);
    EXPECT_EQ(host.playState, c.playState) << c.flags;
    EXPECT_EQ(host.playPosition, 12.5);
  }
}

TEST_F(BlockPrelude, TempoAndTimeSignatureFollowTheHost) {
  testHost().time.tempo = 132.5;
  testHost().time.timeSigNumerator = 7;
  testHost().time.timeSigDenominator = 8;
  blockAt(1000.0);
  EXPECT_EQ(host.hostTempo, 132.5);
  EXPECT_EQ(host.currentTempo, 132.5);
  EXPECT_EQ(host.currentTimeSigNumerator, 7.0);
  EXPECT_EQ(host.currentTimeSigDenominator, 8.0);
}

TEST_F(BlockPrelude, HostWithoutTimeInformationKeepsTempoAndStopsTransport) {
  testHost().time = VstTimeInfo{};
  testHost().time.tempo = 90.0;
  testHost().time.timeSigNumerator = 3;
  testHost().time.timeSigDenominator = 4;
  testHost().time.ppqPos = 8.0;
  // Only the playing bit is set, none of the valid bits, yet the tempo and time signature are
  // still taken over.
  testHost().time.flags = kVstTransportPlaying;
  blockAt(1000.0);
  ASSERT_EQ(host.playState, 1.0);
  // From here the host answers with no time information at all: the musical values stay, while
  // play state and position fall to 0.
  testHost().timeInfo = nullptr;
  blockAt(1000.1);
  EXPECT_EQ(host.hostTempo, 90.0);
  EXPECT_EQ(host.currentTimeSigNumerator, 3.0);
  EXPECT_EQ(host.currentTimeSigDenominator, 4.0);
  EXPECT_EQ(host.playState, 0.0);
  EXPECT_EQ(host.playPosition, 0.0);
}

TEST(BlockPreludeAtResume, HostWithoutTimeInformationGivesTempoZero) {
  EffectInstance instance(0.0f);
  // Gone before resume, and no block has run, so the tempo becomes 0 instead of keeping an earlier
  // value as a block does.
  testHost().timeInfo = nullptr;
  instance.setSampleRate(44100.0f);
  instance.resume();
  EXPECT_EQ(instance.effect->host.hostTempo, 0.0);
  EXPECT_EQ(instance.effect->host.currentSampleRate, 44100.0);
}
}  // namespace
