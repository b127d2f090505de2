#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/boundary/boundary.h"
#include "runtime/effect_callbacks.h"
#include "runtime/tvorpex.h"
#include "runtime/value_rules.h"

namespace {
// Host indices come unchecked from the host; one outside the list addresses nothing.
SliderInfo* sliderAt(TVorpex* effect, std::int32_t index) {
  if (effect == nullptr || index < 0 || static_cast<std::size_t>(index) >= effect->sliderInfos.size())
    return nullptr;
  return &effect->sliderInfos[static_cast<std::size_t>(index)];
}

void writeParamText(char* text, const std::string& value) {
  const std::size_t length = std::strlen(value.c_str());
  const auto limit = static_cast<std::size_t>(kVstMaxParamStrLen);
  const std::size_t count = length < limit ? length : limit;
  std::memcpy(text, value.c_str(), count);
  text[count] = '\0';
}

// The nearest multiple of the step, counted from 0, halves rounding up. A step
// of 0 has no grid, and the value is taken as it comes.
double roundToStep(double value, double step) {
  if (step == 0.0) return value;
  return std::floor((value + 0.5 * step) / step) * step;
}

std::string numberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// NaN and values below the list give the first option, values above it the last.
std::size_t optionIndex(const SliderInfo& info, double value) {
  const std::size_t count = info.optionNames.size();
  const double p = ((value - info.minimum) * static_cast<double>(count - 1)) /
                   (info.maximum - info.minimum);
  if (!(p > 0.0)) return 0;
  if (p >= static_cast<double>(count - 1)) return count - 1;
  return static_cast<std::size_t>(p);
}

std::string displayText(TVorpex& effect, const SliderInfo& info) {
  const double value = loadShared(effect.sliderValue(info.number));
  if (info.optionNames.empty()) return numberText(value);
  return info.optionNames[optionIndex(info, value)];
}

template <typename Text>
void writeSliderText(CPlux* plux, std::int32_t index, char* text, Text makeText) {
  if (text == nullptr) return;
  TVorpex* effect = effectOf(plux);
  const SliderInfo* info = sliderAt(effect, index);
  text[0] = '\0';
  if (info == nullptr) return;
  writeParamText(text, makeText(*effect, *info));
}
}  // namespace

double Effect_GetParameter(CPlux* plux, std::int32_t index) {
  TVorpex* effect = effectOf(plux);
  const SliderInfo* info = sliderAt(effect, index);
  if (info == nullptr) return 0.0;
  const double range = info->maximum - info->minimum;
  // A range of one point (a file list with one option) has no position in it.
  if (range == 0.0) return 0.0;
  return (loadShared(effect->sliderValue(info->number)) - info->minimum) / range;
}

void Effect_SetParameter(CPlux* plux, std::int32_t index, double value) {
  TVorpex* effect = effectOf(plux);
  const SliderInfo* info = sliderAt(effect, index);
  if (info == nullptr) return;
  const double mapped = info->minimum + (info->maximum - info->minimum) * value;
  const double rounded = roundToStep(mapped, info->step);
  double& stored = effect->sliderValue(info->number);
  if (values::nearlyEqual(rounded, loadShared(stored))) return;
  storeShared(stored, rounded);
  if (info->boundVariable != nullptr) storeShared(*info->boundVariable, rounded);
  // The value is stored; the plug-in's own automation (from the editor) goes
  // on to tell the host of it even when the section fails.
  boundary::guarded([&] { effect->doSlider(); });
}

void Effect_GetParameterName(CPlux* plux, std::int32_t index, char* text) {
  writeSliderText(plux, index, text, [](TVorpex&, const SliderInfo& info) { return info.name; });
}

void Effect_GetParameterLabel(CPlux* plux, std::int32_t index, char* text) {
  writeSliderText(plux, index, text, [](TVorpex&, const SliderInfo& info) { return info.label; });
}

void Effect_GetParameterDisplay(CPlux* plux, std::int32_t index, char* text) {
  writeSliderText(plux, index, text, displayText);
}
