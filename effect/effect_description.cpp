// Who the effect is to the host: its names, identifiers, channels and the four
// switches, fixed at construction before the adapter exists.
#include "effect/tvorpex_effect.h"

namespace {
constexpr const char* kEffectName = "ZORVANTIC - Quentarophonics - (20180722)";
constexpr const char* kVendorName = "ZORVANTIC";
constexpr std::int32_t kVendorVersion = 1000;
constexpr std::int32_t kUniqueId = 6248;  // a plain number, not four characters
constexpr std::int32_t kChannelCount = 2;

struct SwitchSlider {
  std::int32_t number;
  const char* name;
};

constexpr SwitchSlider kSwitches[] = {
    {kPreCompressionSlider, "QAV's PreCompression ON or OFF"},
    {kPreFilterSlider, "QAV's PreFilter ON or OFF"},
    {kMonoSlider, "QAV's MONO ON or OFF"},
    {kBypassSlider, "QAV's BYPASS ON or OFF"},
};
}  // namespace

TVorpexEffect::TVorpexEffect() {
  effectName = kEffectName;
  productString = kEffectName;
  programName = kEffectName;
  vendorString = kVendorName;
  vendorVersion = kVendorVersion;
  uniqueId = kUniqueId;
  channelCount = kChannelCount;
  // Without a folder a switch has no option names, so the host shows 0 or 1.
  for (const SwitchSlider& s : kSwitches)
    addSlider(s.number, nullptr, 0.0, 0.0, 1.0, 1.0, "", "", "", s.name);
}

// The runtime layers release everything the effect holds.
TVorpexEffect::~TVorpexEffect() = default;
