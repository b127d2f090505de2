// A host of our own for the effect's tests: it creates the product's effect
// through its entry point, answers the host queries from fields a test sets, and
// drives the instance only through the AEffect record. The wall clock is the
// test's while an instance lives.
#pragma once

#include <cstdint>
#include <vector>

#include "effect/tvorpex_effect.h"
#include "platform/vst/aeffect.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_wall_clock.h"

// The recording host with time information to give and the wall clock.
struct TestHost : RecordingHost {
  TestHost() { timeInfo = &time; }
  VstTimeInfo time{};  // what the host answers while timeInfo points here
  TestWallClock clock;
};

// The host of the instance created last.
TestHost& testHost();

class EffectInstance {
 public:
  // Opens the instance; a positive rate is set and the instance resumed.
  explicit EffectInstance(float sampleRate = 44100.0f);
  ~EffectInstance();
  EffectInstance(const EffectInstance&) = delete;
  EffectInstance& operator=(const EffectInstance&) = delete;

  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                     void* ptr = nullptr, float opt = 0.0f);
  void open() { dispatch(effOpen); }
  void resume() { dispatch(effMainsChanged, 0, 1); }
  void suspend() { dispatch(effMainsChanged, 0, 0); }
  void setSampleRate(float rate) { dispatch(effSetSampleRate, 0, 0, nullptr, rate); }
  void setParameter(VstInt32 index, float value) { aeffect->setParameter(aeffect, index, value); }
  // The four switches by slider number 1 to 4.
  void setSwitches(float preCompression, float preFilter, float mono, float bypass);

  // One call of processDoubleReplacing over the two channels, which have the
  // same length; answers the outputs.
  std::vector<std::vector<double>> process(const std::vector<double>& left,
                                           const std::vector<double>& right);
  std::vector<std::vector<float>> processFloat(const std::vector<float>& left,
                                               const std::vector<float>& right);
  // One frame through processDoubleReplacing.
  std::pair<double, double> frame(double left, double right);

  TestHost host;  // before the plug-in, which it outlives
  AEffect* aeffect = nullptr;
  TVorpexEffect* effect = nullptr;
};

// The constant c repeated n times.
std::vector<double> constant(double c, std::size_t n);
