#include <memory>

#include "platform/boundary/boundary.h"
#include "runtime/effect_callbacks.h"
#include "runtime/effect_factory.h"
#include "runtime/tvorpex.h"

AEffect* createPlugin(audioMasterCallback audioMaster) {
  // The host calls in here first: nothing thrown while building gets past.
  return boundary::guarded(static_cast<AEffect*>(nullptr), [&]() -> AEffect* {
    // Plux_Create copies the table, so it need only live for this call.
    PluxCallbacks table;
    Effect_FillCallbacks(&table);
    std::unique_ptr<TVorpex> effect(createEffectObject());
    if (!effect) return nullptr;
    const auto parameterCount = static_cast<std::int32_t>(effect->sliderInfos.size());
    CPlux* plux = Plux_Create(effect.get(), &table, audioMaster, 1, parameterCount);
    if (plux == nullptr) return nullptr;  // the effect made for this host dies with the pointer
    // From here the adapter owns the effect and destroys it through onDestroy.
    TVorpex* owned = effect.release();
    owned->pPlux = plux;
    return Plux_GetAEffect(plux);
  });
}
