// What a host sees of the effect before any audio: names, identifiers,
// parameters, and the state that open and resume leave behind.
#include <gtest/gtest.h>

#include <string>

#include "tests/effect/effect_host.h"

namespace {
const std::string kFullName = "ZORVANTIC - Quentarophonics - (20180722)";

std::string hostText(EffectInstance& instance, VstInt32 opcode, VstInt32 index = 0) {
  char text[256];
  // Filled with a non-zero byte so that the end of the text has to come from the effect: the
  // returned string stops at the first zero, and a zeroed buffer would hide a missing one.
  std::fill(std::begin(text), std::end(text), '\x7f');
  instance.dispatch(opcode, index, 0, text);
  return text;
}

TEST(EffectIdentity, RecordCarriesTheDescription) {
  // A rate of 0 leaves the instance opened but neither given a sample rate nor resumed.
  EffectInstance instance(0.0f);
  const AEffect& record = *instance.aeffect;
  EXPECT_EQ(record.numParams, 4);
  EXPECT_EQ(record.numPrograms, 1);
  EXPECT_EQ(record.numInputs, 2);
  EXPECT_EQ(record.numOutputs, 2);
  EXPECT_EQ(record.uniqueID, 6248);
  EXPECT_EQ(instance.dispatch(effGetVendorVersion), 1000);
}

TEST(EffectIdentity, NamesReachTheHostCutToTheirBuffers) {
  EffectInstance instance(0.0f);
  EXPECT_EQ(kFullName.size(), 40u);
  // Of the 40 characters the effect name keeps 32, ending in "(2", and the program name 24, ending
  // in "Quentarophon".
  EXPECT_EQ(hostText(instance, effGetEffectName), kFullName.substr(0, 32));
  EXPECT_EQ(hostText(instance, effGetProgramName), kFullName.substr(0, 24));
  EXPECT_EQ(hostText(instance, effGetProductString), kFullName);
  EXPECT_EQ(hostText(instance, effGetVendorString), "ZORVANTIC");
  // Only the answers to the host are cut; the effect itself holds the whole name.
  EXPECT_EQ(instance.effect->effectName, kFullName);
  EXPECT_EQ(instance.effect->programName, kFullName);
}

TEST(EffectIdentity, FourSwitchesAtZeroShownAsNumbers) {
  EffectInstance instance(0.0f);
  // The full names cut to 8 characters, which is why the first two switches read the same to the
  // host.
  const char* const names[] = {"QAV's Pr", "QAV's Pr", "QAV's MO", "QAV's BY"};
  const char* const fullNames[] = {"QAV's PreCompression ON or OFF", "QAV's PreFilter ON or OFF",
                                   "QAV's MONO ON or OFF", "QAV's BYPASS ON or OFF"};
  for (VstInt32 i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hostText(instance, effGetParamName, i), names[i]);
    EXPECT_EQ(hostText(instance, effGetParamDisplay, i), "0.00");
    EXPECT_EQ(instance.aeffect->getParameter(instance.aeffect, i), 0.0f);
    const SliderInfo& info = instance.effect->sliderInfos[static_cast<std::size_t>(i)];
    EXPECT_EQ(info.name, fullNames[i]);
    // Slider numbers count from 1, the host's parameter indices from 0.
    EXPECT_EQ(info.number, i + 1);
    EXPECT_EQ(info.boundVariable, nullptr);
    EXPECT_EQ(info.minimum, 0.0);
    EXPECT_EQ(info.maximum, 1.0);
    EXPECT_EQ(info.step, 1.0);
    EXPECT_TRUE(info.optionNames.empty());
  }
}

TEST(EffectIdentity, SwitchesFollowTheHostInSteps) {
  EffectInstance instance;
  instance.setParameter(3, 0.7f);
  // With a step of 1 the value 0.7 snaps to 1 and 0.2 to 0. The values are stored by slider
  // number, so host parameter 3 is element 4.
  EXPECT_EQ(instance.effect->sliderValues[4], 1.0);
  EXPECT_EQ(hostText(instance, effGetParamDisplay, 3), "1.00");
  instance.setParameter(3, 0.2f);
  EXPECT_EQ(instance.effect->sliderValues[4], 0.0);
}

void expectOpenState(const TVorpexEffect& effect) {
  // The sizes are checked as well as the entries, so that anything left from an earlier session
  // fails here. A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(effect.dataFileNames.size(), 10u);
  EXPECT_EQ(effect.dataFileNames.at(0), "ZORVANTIC_LogoTealGlow_Ostravelind.png");
  EXPECT_EQ(effect.dataFileNames.at(1), "Microphone_-_Bayernhof_Museum_-_DSC06319_Final.png");
  EXPECT_EQ(effect.dataFileNames.at(2), "Ostravelind_PreComp_ON.png");
  EXPECT_EQ(effect.dataFileNames.at(5), "Ostravelind_PreFilter_OFF.png");
  EXPECT_EQ(effect.dataFileNames.at(6), "Ostravelind_MONO_ON.png");
  EXPECT_EQ(effect.dataFileNames.at(9), "Ostravelind_BYPASS_OFF.png");
  ASSERT_EQ(effect.strings.size(), 2u);
  EXPECT_EQ(effect.strings.at(10000), "Courier New");
  EXPECT_EQ(effect.strings.at(10001), "v");
  EXPECT_EQ(effect.host.currentSampleRate, 0.0);
  EXPECT_EQ(effect.host.lastTickTime, 0.0);
  EXPECT_EQ(effect.chain.inputEnvelopeLeft, 0.0);
  EXPECT_EQ(effect.chain.runningMaxRight, 0.0);
  EXPECT_EQ(effect.versionNumber, 0.0);
  EXPECT_EQ(effect.serializeIndex, 0.0);
}

TEST(EffectIdentity, OpenZeroesTheVariablesAndDeclaresNamesAndLiterals) {
  EffectInstance instance;
  // Audio is run first so that the chain holds state; otherwise the zeros expected after reopening
  // would prove nothing.
  instance.process(constant(0.5, 64), constant(-0.3, 64));
  // A key that open does not declare: if it survived, strings would have three entries instead of
  // two.
  instance.effect->strings[42] = "left over";
  instance.open();
  expectOpenState(*instance.effect);
  // Opening twice in a row must replace the declarations, not add to them.
  instance.open();
  expectOpenState(*instance.effect);
}

TEST(EffectIdentity, ResumeReadsTheHostBeforeTheFirstBlock) {
  // The constructor has opened, set the rate and resumed, but no audio has run. Open alone leaves
  // the current rate and the version number at 0, so the values below come from the later two
  // calls.
  EffectInstance instance(48000.0f);
  const TVorpexEffect& effect = *instance.effect;
  EXPECT_EQ(effect.host.hostSampleRate, 48000.0);
  EXPECT_EQ(effect.host.currentSampleRate, 48000.0);
  EXPECT_EQ(effect.host.hostInputCount, 2.0);
  EXPECT_EQ(effect.host.currentBlockSize, effect.host.hostBlockSize);
  EXPECT_EQ(effect.versionNumber, 20180721.0);
  EXPECT_EQ(effect.redrawRate, 30.0);
  EXPECT_EQ(effect.chain.preFilterPrevInLeft, 0.0);
}
}  // namespace
