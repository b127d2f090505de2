// The objects behind an AEffect record that the product's entry point made:
// the adapter that answers for the record, and the effect it serves.
#pragma once

#include "adapter/cplux.h"
#include "effect/tvorpex_effect.h"
#include "platform/vst/aeffect.h"

inline CPlux* pluxOf(AEffect* aeffect) {
  return static_cast<CPlux*>(static_cast<AudioEffect*>(aeffect->object));
}

inline TVorpexEffect* effectOf(AEffect* aeffect) {
  return static_cast<TVorpexEffect*>(static_cast<TVorpex*>(Plux_GetUserData(pluxOf(aeffect))));
}
