// The four switches, the effect's host parameters, and the one rule for
// reading them: at 0, their default, a switch runs its stage (mono folds the
// pair down) and leaves the bypass off; any other value skips the stage or
// turns the bypass on. A value that is not a number counts as 0.
#pragma once

#include <cstdint>

#include "runtime/shared_values.h"
#include "runtime/value_rules.h"

// Slider numbers of the four switches.
inline constexpr std::int32_t kPreCompressionSlider = 1;
inline constexpr std::int32_t kPreFilterSlider = 2;
inline constexpr std::int32_t kMonoSlider = 3;
inline constexpr std::int32_t kBypassSlider = 4;

// The host, the editor or a restore may be writing a switch meanwhile: each
// test is one read of it.
inline bool stageEnabled(const double& sliderValue) {
  return !values::isTrue(values::finiteOrZero(loadShared(sliderValue)));
}

inline bool bypassed(const double& bypassSliderValue) { return !stageEnabled(bypassSliderValue); }
