#include "runtime/effect_callbacks.h"
#include "runtime/tvorpex.h"

namespace {
constexpr std::int32_t kEditorWidth = 300;
constexpr std::int32_t kEditorHeight = 400;

template <typename Section>
void runSection(CPlux* plux, Section section) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  (effect->*section)();
}
}  // namespace

TVorpex* effectOf(CPlux* plux) { return static_cast<TVorpex*>(Plux_GetUserData(plux)); }

// Runs inside Plux_Create, before the entry point has stored the handle in the
// effect, so everything goes through the handle given here.
void Effect_OnCreate(CPlux* plux) {
  const TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  Plux_SetNumInputs(plux, effect->channelCount);
  Plux_SetNumOutputs(plux, effect->channelCount);
  Plux_SetUniqueID(plux, effect->uniqueId);
  Plux_CreateEditor(plux, kEditorWidth, kEditorHeight);
  Plux_ProgramsAreChunks(plux, true);
}

void Effect_OnDestroy(CPlux* plux) {
  delete effectOf(plux);
}

void Effect_OnOpen(CPlux* plux) { runSection(plux, &TVorpex::doOpen); }
void Effect_OnSuspend(CPlux* plux) { runSection(plux, &TVorpex::doSuspend); }
void Effect_OnResume(CPlux* plux) { runSection(plux, &TVorpex::doResume); }
void Effect_OnIdle(CPlux* plux) { runSection(plux, &TVorpex::doIdle); }
void Effect_OnClose(CPlux* plux) { runSection(plux, &TVorpex::doClose); }

// The drawing section takes the editor's size from the adapter itself.
void Effect_OnDraw(CPlux* plux, double /*width*/, double /*height*/) {
  runSection(plux, &TVorpex::doGfx);
}
