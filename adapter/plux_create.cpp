// Creation of the adapter and its two accessors.
#include "adapter/cplux.h"
#include "platform/boundary/boundary.h"

CPlux* Plux_Create(void* userData, const PluxCallbacks* callbacks, audioMasterCallback audioMaster,
                   std::int32_t numPrograms, std::int32_t numParams) {
  // A host that does not know its own version (or no host at all) gets no plug-in,
  // and nothing is allocated for it.
  if (!audioMaster || audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
    return nullptr;
  const PluxCallbacks table = callbacks ? *callbacks : PluxCallbacks{};
  CPlux* plux = boundary::guarded(static_cast<CPlux*>(nullptr), [&] {
    return new CPlux(userData, table, audioMaster, numPrograms, numParams);
  });
  if (!plux) return nullptr;
  if (plux->callbacks.onCreate) plux->callbacks.onCreate(plux);
  return plux;
}

AEffect* Plux_GetAEffect(CPlux* plux) { return plux ? plux->getAeffect() : nullptr; }

void* Plux_GetUserData(CPlux* plux) { return plux ? plux->userData : nullptr; }
