// A test effect on top of TVorpex that records which sections ran, and a host
// of our own that creates it through the runtime's creation path.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "adapter/plux.h"
#include "runtime/tvorpex.h"
#include "tests/support/recording_host.h"

class RecordingEffect : public TVorpex {
 public:
  RecordingEffect();
  ~RecordingEffect() override;

  void doSlider() override;
  void doBlock() override;
  void doSample() override;
  void doInit() override;
  void doGfx() override;
  void doSerialize() override;

  // Sections in the order they ran; blocks and frames are only counted.
  std::vector<std::string> calls;
  std::int32_t blockCount = 0;
  std::int32_t sampleCount = 0;
  // What doSample does besides counting; nothing by default.
  std::function<void(RecordingEffect&)> onSample;
  // doSerialize exchanges slider values 1..serializeCount with handle 0.
  std::int32_t serializeCount = 0;
  // The slider value doSlider saw, with the bound variable, for ordering checks.
  double boundSeenBySlider = 0.0;
  double bound = 0.0;

  static RecordingEffect* lastCreated;
  static std::int32_t liveCount;
  // Runs at the end of construction, in place of an effect's description.
  static std::function<void(RecordingEffect&)> describe;
};

// The description the tests start from: four switches like the product's,
// 40-character names, two channels.
void describeDefault(RecordingEffect& effect);

extern const char* const kLongName;  // 40 characters

// One plug-in instance made the way a host makes it, closed when it goes.
class PluginInstance {
 public:
  explicit PluginInstance(std::function<void(RecordingEffect&)> description = describeDefault);
  ~PluginInstance();
  PluginInstance(const PluginInstance&) = delete;
  PluginInstance& operator=(const PluginInstance&) = delete;

  RecordingHost host;  // before the plug-in, which it outlives
  AEffect* aeffect = nullptr;
  RecordingEffect* effect = nullptr;
  CPlux* plux = nullptr;
};
