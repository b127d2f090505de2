#include "platform/boundary/boundary.h"
#include "runtime/effect_callbacks.h"
#include "runtime/tvorpex.h"

std::int32_t Effect_GetChunk(CPlux* plux, void** data, std::int32_t isPreset) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return 0;
  return effect->getChunk(data, isPreset);
}

// The host's byte count comes back whatever happens to the chunk, a chunk
// that runs out of memory too.
std::int32_t Effect_SetChunk(CPlux* plux, void* data, std::int32_t byteSize,
                             std::int32_t isPreset) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return byteSize;
  return boundary::guarded(byteSize, [&] { return effect->setChunk(data, byteSize, isPreset); });
}
