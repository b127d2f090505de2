/*
 * Builds the record a host holds and keeps the plug-in's state behind it. The constructor fills
 * the record and installs its entry points; from then on fromAeffect leads from the record to the
 * object, and callHost leads from the object to the host. The setters for program, rate and block
 * size ignore values out of range.
 */
#include "platform/vst/audioeffect.h"

#include <cmath>
#include <cstring>

#include "platform/vst/aeffeditor.h"
#include "platform/vst/audioeffect_entry.h"

namespace {
constexpr VstInt32 kNoEffectId = 0x4E6F4566;  // 'NoEf'

// A count of -3 becomes 0, and setProgram then refuses every index.
constexpr VstInt32 notNegative(VstInt32 count) { return count < 0 ? 0 : count; }
}  // namespace

AudioEffect::AudioEffect(audioMasterCallback host, VstInt32 programCount, VstInt32 paramCount)
    : audioMaster(host),
      numPrograms(notNegative(programCount)),
      numParams(notNegative(paramCount)) {
  std::memset(&cEffect, 0, sizeof cEffect);
  cEffect.magic = kEffectMagic;
  cEffect.numPrograms = this->numPrograms;
  cEffect.numParams = this->numParams;
  cEffect.numInputs = 1;
  cEffect.numOutputs = 2;
  cEffect.flags = effFlagsCanReplacing;
  cEffect.ioRatio = 1.0f;
  cEffect.object = this;
  cEffect.uniqueID = kNoEffectId;
  cEffect.version = 1;
  installEntryPoints(cEffect);
}

AudioEffect::~AudioEffect() {
  // The derived part of the effect is already destroyed here, so an editor's destructor must not
  // call its overrides.
  delete editor;
  editor = nullptr;
  cEffect.object = nullptr;
}

AudioEffect* AudioEffect::fromAeffect(AEffect* effect) {
  // A record whose object was cleared gives null too, so callers must check the result.
  if (!effect || effect->magic != kEffectMagic) return nullptr;
  return static_cast<AudioEffect*>(effect->object);
}

void AudioEffect::setProgram(VstInt32 program) {
  if (program >= 0 && program < numPrograms) curProgram = program;
}

void AudioEffect::setSampleRate(float rate) {
  if (std::isfinite(rate) && rate > 0.0f) sampleRate = rate;
}

void AudioEffect::setBlockSize(VstInt32 size) {
  if (size > 0) blockSize = size;
}

void AudioEffect::setEditor(AEffEditor* newEditor) {
  // Setting the same editor again must not delete it, but still refreshes the flag.
  if (editor && editor != newEditor) delete editor;
  editor = newEditor;
  setFlag(effFlagsHasEditor, newEditor != nullptr && newEditor->opensInHostWindow());
}

void AudioEffect::setFlag(VstInt32 flag, bool state) {
  if (state)
    cEffect.flags |= flag;
  else
    cEffect.flags &= ~flag;
}

VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt) {
  return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

VstInt32 AudioEffect::getMasterVersion() {
  // A host that answers 0, or no host at all, counts as version 1.
  const auto version = static_cast<VstInt32>(callHost(audioMasterVersion));
  return version == 0 ? 1 : version;
}

VstInt32 AudioEffect::getCurrentUniqueId() {
  return static_cast<VstInt32>(callHost(audioMasterCurrentId));
}

void AudioEffect::masterIdle() { callHost(audioMasterIdle); }

void AudioEffect::setParameterAutomated(VstInt32 index, float value) {
  // The plug-in takes the value before the host hears of it, so a host that reads the parameter
  // during the callback can find the new one.
  setParameter(index, value);
  callHost(audioMasterAutomate, index, 0, nullptr, value);
}
