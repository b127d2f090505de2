/*
 * Keeps a journal of the effect sections that ran and makes plug-in instances through
 * createPlugin. The static describe and lastCreated carry data across that call: PluginInstance
 * installs its description, the new object runs it and publishes its own address, and
 * PluginInstance then picks that address up. Instances therefore have to be made one after
 * another, not from several threads at once.
 */
#include "tests/runtime/recording_effect.h"

#include "runtime/effect_factory.h"

RecordingEffect* RecordingEffect::lastCreated = nullptr;
std::int32_t RecordingEffect::liveCount = 0;
std::function<void(RecordingEffect&)> RecordingEffect::describe = describeDefault;

const char* const kLongName = "ZQRVANTIC - Recordophonics - (20180722)!";

RecordingEffect::RecordingEffect() {
  ++liveCount;
  lastCreated = this;
  // Calling an empty std::function throws, so a test may pass an empty description and get an
  // undescribed effect.
  if (describe) describe(*this);
}

RecordingEffect::~RecordingEffect() {
  --liveCount;
  // Destroying an older effect leaves the pointer to a newer one alone.
  if (lastCreated == this) lastCreated = nullptr;
}

void RecordingEffect::doSlider() {
  // Copied on entry, so a test can tell whether bound was written before or after the slider
  // section ran.
  boundSeenBySlider = bound;
  calls.push_back("slider");
}

void RecordingEffect::doBlock() {
  ++blockCount;
  calls.push_back("block");
}

void RecordingEffect::doSample() {
  ++sampleCount;
  if (onSample) onSample(*this);
}

void RecordingEffect::doInit() { calls.push_back("init"); }

void RecordingEffect::doGfx() { calls.push_back("gfx"); }

void RecordingEffect::doSerialize() {
  calls.push_back("serialize");
  for (std::int32_t n = 1; n <= serializeCount; ++n) fileExchange(0, &sliderValue(n));
}

void describeDefault(RecordingEffect& effect) {
  effect.effectName = kLongName;
  effect.productString = kLongName;
  effect.programName = kLongName;
  effect.vendorString = "ZQRVANTIC";
  effect.vendorVersion = 1000;
  effect.uniqueId = 6248;
  effect.channelCount = 2;
  effect.addSlider(1, nullptr, 0.0, 0.0, 1.0, 1.0, "", "", "", "QAV's PreCompression ON or OFF");
  effect.addSlider(2, nullptr, 0.0, 0.0, 1.0, 1.0, "", "", "", "QAV's PreFilter ON or OFF");
  effect.addSlider(3, nullptr, 0.0, 0.0, 1.0, 1.0, "", "", "", "QAV's MONO ON or OFF");
  effect.addSlider(4, nullptr, 0.0, 0.0, 1.0, 1.0, "", "", "", "QAV's BYPASS ON or OFF");
  effect.serializeCount = 64;
}

TVorpex* createEffectObject() { return new RecordingEffect(); }

PluginInstance::PluginInstance(std::function<void(RecordingEffect&)> description) {
  const auto previous = RecordingEffect::describe;
  RecordingEffect::describe = std::move(description);
  aeffect = createPlugin(RecordingHost::callback);
  // Put back before the null check, so a failed creation does not leave its description behind for
  // the next instance.
  RecordingEffect::describe = previous;
  if (aeffect == nullptr) return;
  effect = RecordingEffect::lastCreated;
  plux = effect->pPlux;
}

PluginInstance::~PluginInstance() {
  if (aeffect != nullptr) aeffect->dispatcher(aeffect, effClose, 0, 0, nullptr, 0.0f);
}
