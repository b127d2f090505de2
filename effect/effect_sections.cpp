// The sections other than the per-frame chain and the drawing: open, init,
// slider change, block start and the state exchange.
#include <string>

#include "effect/tvorpex_effect.h"

namespace {
struct DataFileName {
  std::int32_t index;
  const char* name;
};

// By image index; the module carries each of them as the resource of that id.
constexpr DataFileName kDataFileNames[] = {
    {0, "ZORVANTIC_LogoTealGlow_Ostravelind.png"},
    {1, "Microphone_-_Bayernhof_Museum_-_DSC06319_Final.png"},
    {2, "Ostravelind_PreComp_ON.png"},
    {3, "Ostravelind_PreComp_OFF.png"},
    {4, "Ostravelind_PreFilter_ON.png"},
    {5, "Ostravelind_PreFilter_OFF.png"},
    {6, "Ostravelind_MONO_ON.png"},
    {7, "Ostravelind_MONO_OFF.png"},
    {8, "Ostravelind_BYPASS_ON.png"},
    {9, "Ostravelind_BYPASS_OFF.png"},
};

constexpr std::int32_t kFontFaceString = 10000;
constexpr std::int32_t kVersionPrefixString = 10001;
constexpr double kRedrawsPerSecond = 30.0;
// The names carry 20180722; the editor has always shown the day before.
constexpr double kVersionNumber = 20180721.0;

constexpr double kFirstSerializedSlider = 1.0;
constexpr double kLastSerializedSlider = 64.0;
constexpr std::int32_t kSerializeIterationLimit = 1000000;
constexpr std::int32_t kStateHandle = 0;
}  // namespace

void TVorpexEffect::doOpen() {
  runtimeReset();
  host = HostValues{};
  chain = ChainState{};
  versionNumber = 0.0;
  serializeIndex = 0.0;
  resetPictureVariables();
  // An entry that exists is replaced; names under other indices stay.
  for (const DataFileName& file : kDataFileNames)
    dataFileNames.insert_or_assign(file.index, std::string(file.name));
  strings.insert_or_assign(kFontFaceString, std::string("Courier New"));
  strings.insert_or_assign(kVersionPrefixString, std::string("v"));
}

// Only the pre-filter comes to rest: meters, detector and centring carry over a
// suspend and resume.
void TVorpexEffect::doInit() {
  storeShared(redrawRate, kRedrawsPerSecond);
  initRefresh();
  sectionPreamble();
  storeShared(versionNumber, kVersionNumber);
  storeShared(chain.preFilterPrevOutRight, 0.0);
  storeShared(chain.preFilterPrevOutLeft, 0.0);
  storeShared(chain.preFilterPrevInRight, 0.0);
  storeShared(chain.preFilterPrevInLeft, 0.0);
}

void TVorpexEffect::doSlider() { sectionPreamble(); }

void TVorpexEffect::doBlock() {
  blockPrelude();
  sectionPreamble();
}

// Sliders 1 to 64 travel in the chunk whether or not a switch is registered
// under them, so every saved state has the same 260-byte layout.
void TVorpexEffect::doSerialize() {
  serializeIndex = kFirstSerializedSlider;
  std::int32_t iterations = 0;
  do {
    fileExchange(kStateHandle, &sliderValue(toSliderNumber(serializeIndex)));
    serializeIndex = finiteOrZero(serializeIndex + 1.0);
  } while (serializeIndex <= kLastSerializedSlider && ++iterations < kSerializeIterationLimit);
}
