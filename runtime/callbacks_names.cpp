/*
 * Answers requests for the vendor version and the vendor, product, effect and program names from
 * fields of the effect object. The string getters share one path, in which a member pointer picks
 * the string and a bounded copy writes it out. Only the program name can be changed here.
 */
#include <cstring>
#include <string>

#include "runtime/effect_callbacks.h"
#include "runtime/tvorpex.h"

namespace {
// The limits count characters before the terminating zero.
void copyBounded(char* text, const std::string& value, int limit) {
  // Counting stops at the first zero byte, so a string with an embedded zero is cut there.
  const std::size_t length = std::strlen(value.c_str());
  const std::size_t bound = static_cast<std::size_t>(limit);
  const std::size_t count = length < bound ? length : bound;
  std::memcpy(text, value.c_str(), count);
  // With limit 4, "abcdef" gives "abcd" and a zero at text[4], so the buffer needs limit + 1
  // bytes.
  text[count] = '\0';
}

bool copyName(CPlux* plux, char* text, std::string CVorpexDescription::*field, int limit) {
  const TVorpex* effect = effectOf(plux);
  if (effect == nullptr || text == nullptr) return false;
  copyBounded(text, effect->*field, limit);
  return true;
}
}  // namespace

std::int32_t Effect_GetVendorVersion(CPlux* plux) {
  const TVorpex* effect = effectOf(plux);
  return effect == nullptr ? 0 : effect->vendorVersion;
}

bool Effect_GetVendorString(CPlux* plux, char* text) {
  return copyName(plux, text, &CVorpexDescription::vendorString, kVstMaxVendorStrLen);
}

bool Effect_GetProductString(CPlux* plux, char* text) {
  return copyName(plux, text, &CVorpexDescription::productString, kVstMaxProductStrLen);
}

bool Effect_GetEffectName(CPlux* plux, char* text) {
  return copyName(plux, text, &CVorpexDescription::effectName, kVstMaxEffectNameLen);
}

void Effect_GetProgramName(CPlux* plux, char* text) {
  // The result is dropped, so a missing effect shows only as text left untouched.
  copyName(plux, text, &CVorpexDescription::programName, kVstMaxProgNameLen);
}

void Effect_SetProgramName(CPlux* plux, char* text) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr || text == nullptr) return;
  // Stored at full length; the cut to kVstMaxProgNameLen comes when Effect_GetProgramName copies
  // it out.
  effect->programName = text;
}

// One program, and no indexed names offered for it.
bool Effect_GetProgramNameIndexed(CPlux* /*plux*/, std::int32_t /*category*/,
                                  std::int32_t /*index*/, char* /*text*/) {
  return false;
}
