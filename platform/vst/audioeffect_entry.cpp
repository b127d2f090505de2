#include "platform/vst/audioeffect_entry.h"

#include "platform/boundary/boundary.h"
#include "platform/vst/audioeffect.h"

namespace {

VstIntPtr dispatchEntry(AEffect* record, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                        void* ptr, float opt) {
  AudioEffect* effect = AudioEffect::fromAeffect(record);
  if (!effect) return 0;
  const auto dispatch = [&] { return effect->dispatcher(opcode, index, value, ptr, opt); };
  if (opcode != effClose) return boundary::guarded(VstIntPtr{0}, dispatch);
  // The host lets go of the record here, whatever its close did; it only
  // unloads the library afterwards.
  boundary::guarded(dispatch);
  delete effect;
  return 1;
}

// The accumulating form is obsolete; hosts that still call it get silence from us
// rather than a null pointer.
void processEntry(AEffect*, float**, float**, VstInt32) {}

// The frame count goes on as the host gave it, negative too: what a count of
// 0 or less means is the plug-in's to decide.
void processReplacingEntry(AEffect* record, float** inputs, float** outputs, VstInt32 frames) {
  AudioEffect* effect = AudioEffect::fromAeffect(record);
  if (!effect) return;
  boundary::guarded([&] { effect->processReplacing(inputs, outputs, frames); });
}

void processDoubleReplacingEntry(AEffect* record, double** inputs, double** outputs,
                                 VstInt32 frames) {
  AudioEffect* effect = AudioEffect::fromAeffect(record);
  if (!effect) return;
  boundary::guarded([&] { effect->processDoubleReplacing(inputs, outputs, frames); });
}

void setParameterEntry(AEffect* record, VstInt32 index, float value) {
  AudioEffect* effect = AudioEffect::fromAeffect(record);
  if (!effect) return;
  boundary::guarded([&] { effect->setParameter(index, value); });
}

float getParameterEntry(AEffect* record, VstInt32 index) {
  AudioEffect* effect = AudioEffect::fromAeffect(record);
  if (!effect) return 0.0f;
  return boundary::guarded(0.0f, [&] { return effect->getParameter(index); });
}

}  // namespace

void installEntryPoints(AEffect& effect) {
  effect.dispatcher = dispatchEntry;
  effect.process = processEntry;
  effect.setParameter = setParameterEntry;
  effect.getParameter = getParameterEntry;
  effect.processReplacing = processReplacingEntry;
  effect.processDoubleReplacing = processDoubleReplacingEntry;
}
