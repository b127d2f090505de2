// The host services: timing and transport, identity, flags and display.
#include <gtest/gtest.h>

#include <functional>

#include "adapter/cplux.h"
#include "tests/support/recording_host.h"
#include "tests/adapter/recording_callbacks.h"

namespace {

class HostServices : public ::testing::Test {
 protected:
  // Creating the effect may already call the host, so the record is emptied and a test sees only
  // the calls it causes.
  void SetUp() override {
    plux = effect.create(1, 4);
    ASSERT_NE(plux, nullptr);
    record = Plux_GetAEffect(plux);
    host.calls.clear();
  }
  // TearDown runs before the members are destroyed, so the host and the callbacks still exist
  // while the effect closes.
  void TearDown() override { record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f); }
  RecordingHost host;
  RecordingCallbacks effect;
  CPlux* plux = nullptr;
  AEffect* record = nullptr;
};

// The mask is the value each function has to send when it asks the host for the time. The last
// field is its answer once the host has filled the time record.
struct TimeCase {
  const char* name;
  std::function<double(CPlux*)> call;
  VstIntPtr mask;
  double filled;
};

// The functions that answer integers are converted to double to fit the table. The mask 9216 is
// 1024 + 8192, the VST flags for a valid tempo and a valid time signature requested in one call.
const TimeCase timeCases[] = {
    {"GetTempo", [](CPlux* p) { return Plux_GetTempo(p); }, kVstTempoValid, 120.0},
    {"GetPpqPos", [](CPlux* p) { return Plux_GetPpqPos(p); }, kVstPpqPosValid, 33.5},
    {"GetBarStartPos", [](CPlux* p) { return Plux_GetBarStartPos(p); }, kVstBarsValid, 32.0},
    {"IsPlaying", [](CPlux* p) { return double(Plux_IsPlaying(p)); }, 2, 1.0},
    {"IsRecording", [](CPlux* p) { return double(Plux_IsRecording(p)); }, 8, 0.0},
    {"GetTempoAndTimeSig",
     [](CPlux* p) { return double(Plux_GetTempoAndTimeSig(p, nullptr, nullptr, nullptr)); }, 9216,
     1.0},
};

TEST_F(HostServices, TimeFunctionsAnswerZeroWithoutTimeInformation) {
  for (const TimeCase& c : timeCases) {
    // Cleared for each case, so that the call found below belongs to this function and not to the
    // one before it.
    host.calls.clear();
    EXPECT_EQ(c.call(plux), 0.0) << c.name;
    const HostCall* ask = host.last(audioMasterGetTime);
    ASSERT_NE(ask, nullptr) << c.name;
    EXPECT_EQ(ask->value, c.mask) << c.name;
    EXPECT_EQ(ask->effect, record) << c.name;
  }
  // The outputs start at -1, and a sum of -3 shows that a failing call leaves all three alone.
  double tempo = -1.0, numerator = -1.0, denominator = -1.0;
  EXPECT_EQ(Plux_GetTempoAndTimeSig(plux, &tempo, &numerator, &denominator), 0);
  EXPECT_EQ(tempo + numerator + denominator, -3.0);
}

TEST_F(HostServices, TimeFunctionsReadTheHostRecordAsFilled) {
  VstTimeInfo time{};
  time.tempo = 120.0;
  time.ppqPos = 33.5;
  time.barStartPos = 32.0;
  time.timeSigNumerator = 3;
  time.timeSigDenominator = 4;
  // The validity bits are not examined: only the transport bits count.
  time.flags = kVstTransportPlaying;
  host.timeInfo = &time;
  // Only the playing bit is set here, which is why the table expects 1 from IsPlaying and 0 from
  // IsRecording.
  for (const TimeCase& c : timeCases) EXPECT_EQ(c.call(plux), c.filled) << c.name;
  // The assignment replaces the playing bit, so the two transport answers must swap.
  time.flags = kVstTransportRecording;
  EXPECT_EQ(Plux_IsPlaying(plux), 0);
  EXPECT_EQ(Plux_IsRecording(plux), 1);

  double tempo = 0.0, numerator = 0.0, denominator = 0.0;
  EXPECT_EQ(Plux_GetTempoAndTimeSig(plux, &tempo, &numerator, &denominator), 1);
  EXPECT_EQ(tempo, 120.0);
  EXPECT_EQ(numerator, 3.0);
  EXPECT_EQ(denominator, 4.0);
  // The signature pointers are null and are skipped; the tempo is still written and the call still
  // answers 1.
  double onlyTempo = 0.0;
  EXPECT_EQ(Plux_GetTempoAndTimeSig(plux, &onlyTempo, nullptr, nullptr), 1);
  EXPECT_EQ(onlyTempo, 120.0);
}

TEST_F(HostServices, SettersWriteTheRecordAndAnswerOne) {
  EXPECT_EQ(Plux_SetNumInputs(plux, 2), 1);
  EXPECT_EQ(Plux_SetNumOutputs(plux, 6), 1);
  EXPECT_EQ(Plux_GetNumInputs(plux), 2);
  EXPECT_EQ(Plux_GetNumOutputs(plux), 6);
  EXPECT_EQ(Plux_SetUniqueID(plux, 0x4F7A5172), 1);
  EXPECT_EQ(record->uniqueID, 0x4F7A5172);
  EXPECT_EQ(Plux_SetInitialDelay(plux, 128), 1);
  EXPECT_EQ(record->initialDelay, 128);
  EXPECT_EQ(Plux_ProgramsAreChunks(plux, true), 1);
  EXPECT_NE(record->flags & effFlagsProgramChunks, 0);
  EXPECT_EQ(Plux_ProgramsAreChunks(plux, false), 1);
  EXPECT_EQ(record->flags & effFlagsProgramChunks, 0);
  EXPECT_EQ(Plux_SetIsSynth(plux, true), 1);
  // The category is asked through the dispatcher as a host would ask. The 2 is the VST category
  // for synths, so the setter changes this answer as well as the flag.
  EXPECT_EQ(record->dispatcher(record, effGetPlugCategory, 0, 0, nullptr, 0.0f), 2);
  EXPECT_EQ(Plux_SetIsSynth(plux, false), 1);
  EXPECT_EQ(record->flags & effFlagsIsSynth, 0);
}

TEST_F(HostServices, SampleRateAndBlockSizeComeFromTheBase) {
  // These are the values before the host has announced any. Afterwards the rate arrives in the
  // float argument and the block size in the integer value.
  EXPECT_EQ(Plux_GetSampleRate(plux), 44100.0f);
  EXPECT_EQ(Plux_GetBlockSize(plux), 1024);
  record->dispatcher(record, effSetSampleRate, 0, 0, nullptr, 12345.678f);
  record->dispatcher(record, effSetBlockSize, 0, 250, nullptr, 0.0f);
  EXPECT_EQ(Plux_GetSampleRate(plux), 12345.678f);
  EXPECT_EQ(Plux_GetBlockSize(plux), 250);
}

TEST_F(HostServices, AutomationSetsTheParameterThenTellsTheHost) {
  host.calls.clear();
  EXPECT_EQ(Plux_SetParameterAutomated(plux, 2, 0.1), 1);
  EXPECT_EQ(effect.log.back(), "setParameter");
  EXPECT_EQ(effect.lastIndex, 2);
  // The value 0.1 is narrowed to a float on its way to the effect and widened again, so it is
  // compared with the float's value. The host receives the same float in its last argument.
  EXPECT_EQ(effect.lastValue, static_cast<double>(0.1f));
  // Exactly one call is expected: automation must reach the host once and bring no other request
  // with it.
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].opcode, audioMasterAutomate);
  EXPECT_EQ(host.calls[0].index, 2);
  EXPECT_EQ(host.calls[0].opt, 0.1f);
}

TEST_F(HostServices, DisplayAndIdle) {
  EXPECT_TRUE(Plux_UpdateDisplay(plux));
  // The answer of the display update is the host's own, so changing the host's reply flips it.
  host.displayAnswer = 0;
  EXPECT_FALSE(Plux_UpdateDisplay(plux));
  EXPECT_EQ(Plux_MasterIdle(plux), 1);
  EXPECT_EQ(host.count(audioMasterIdle), 1);
}

TEST_F(HostServices, TheHostsIdentity) {
  // A host that reports version 0 is treated as version 1; other versions, such as 2400, pass
  // through unchanged.
  host.version = 0;
  EXPECT_EQ(Plux_GetMasterVersion(plux), 1);
  host.version = 2400;
  EXPECT_EQ(Plux_GetMasterVersion(plux), 2400);
  host.currentId = 0x41424344;
  EXPECT_EQ(Plux_GetCurrentUniqueId(plux), 0x41424344);
  host.vendorVersion = 803;
  EXPECT_EQ(Plux_GetHostVendorVersion(plux), 803);
  host.language = 2;
  EXPECT_EQ(Plux_GetHostLanguage(plux), 2);

  // The buffer has room for 64 characters and the terminator. Its initial text shows that a
  // declined query writes nothing, not even an empty string.
  char text[65] = "untouched";
  EXPECT_FALSE(Plux_GetHostVendorString(plux, text));
  EXPECT_FALSE(Plux_GetHostProductString(plux, text));
  EXPECT_STREQ(text, "untouched");
  host.vendor = "Fake Vendor";
  host.product = "Fake Host";
  EXPECT_TRUE(Plux_GetHostVendorString(plux, text));
  EXPECT_STREQ(text, "Fake Vendor");
  EXPECT_TRUE(Plux_GetHostProductString(plux, text));
  EXPECT_STREQ(text, "Fake Host");
  // The host has a vendor name by now, so the refusal comes from the missing buffer alone.
  EXPECT_FALSE(Plux_GetHostVendorString(plux, nullptr));
}

}  // namespace
