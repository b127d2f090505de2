// The screenshot test's plug-in: an editor of 160 by 120 that paints a fixed
// picture (rectangles filled and outlined, upright, level and slanted lines,
// text, the test bitmap from an embedded resource) and keeps the last mouse
// press and release, which the host reads back as parameters.
#pragma once

#include <cstdint>

#include "adapter/plux.h"

inline constexpr std::int32_t kPatternWidth = 160;
inline constexpr std::int32_t kPatternHeight = 120;
// The test bitmap's resource id in the module.
inline constexpr std::int32_t kPatternBitmapId = 3;

// What the host reads with getParameter.
enum PatternParameter : std::int32_t {
  kDownCount,
  kDownX,
  kDownY,
  kDownButtons,
  kUpCount,
  kUpX,
  kUpY,
  kUpButtons,
  kDraws,
  kPatternParameterCount,
};

struct PatternState {
  double values[kPatternParameterCount] = {};
  PluxBitmap* bitmap = nullptr;
};

const PluxCallbacks& patternCallbacks();
// The plug-in made with a new state of its own, or null.
CPlux* createPatternPlugin(audioMasterCallback host);
