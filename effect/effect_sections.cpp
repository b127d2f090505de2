// The sections other than the per-frame chain and the drawing: open, init,
// slider change, block start and the state exchange.
#include <string>

#include "effect/editor_layout.h"
#include "effect/tvorpex_effect.h"
#include "resources/image_set.h"

namespace {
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
  // The module carries each picture as the resource of its index. An entry
  // that exists is replaced; names under other indices stay.
  for (const EmbeddedImage& image : embeddedImages)
    dataFileNames.insert_or_assign(image.id, std::string(image.fileName));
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
    fileExchange(kStateHandle, &sliderValue(values::toSliderNumber(serializeIndex)));
    serializeIndex = values::finiteOrZero(serializeIndex + 1.0);
  } while (serializeIndex <= kLastSerializedSlider && ++iterations < kSerializeIterationLimit);
}
