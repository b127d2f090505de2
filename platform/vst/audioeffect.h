// The plug-in base a host sees through the AEffect record: it owns that record,
// turns dispatcher opcodes into virtual calls and wraps the host callback.
#pragma once

#include "platform/vst/aeffect.h"

class AEffEditor;

class AudioEffect {
 public:
  AudioEffect(audioMasterCallback host, VstInt32 programCount, VstInt32 paramCount);
  // Deletes the editor, if one was set.
  virtual ~AudioEffect();

  AudioEffect(const AudioEffect&) = delete;
  AudioEffect& operator=(const AudioEffect&) = delete;

  // The host's opcodes as virtual calls; unknown opcodes answer 0.
  virtual VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                               float opt);

  virtual void open() {}
  virtual void close() {}
  virtual void suspend() {}
  virtual void resume() {}

  virtual void processReplacing(float** /*inputs*/, float** /*outputs*/,
                                VstInt32 /*sampleFrames*/) {}
  virtual void processDoubleReplacing(double** /*inputs*/, double** /*outputs*/,
                                      VstInt32 /*sampleFrames*/) {}

  virtual void setParameter(VstInt32 /*index*/, float /*value*/) {}
  virtual float getParameter(VstInt32 /*index*/) { return 0.0f; }
  virtual bool canParameterBeAutomated(VstInt32 /*index*/) { return true; }

  virtual void setProgram(VstInt32 program);
  virtual VstInt32 getProgram() { return curProgram; }
  virtual void setProgramName(char* /*name*/) {}
  virtual void getProgramName(char* /*name*/) {}
  virtual void getParameterLabel(VstInt32 /*index*/, char* /*label*/) {}
  virtual void getParameterDisplay(VstInt32 /*index*/, char* /*text*/) {}
  virtual void getParameterName(VstInt32 /*index*/, char* /*text*/) {}

  virtual VstInt32 getChunk(void** /*data*/, bool /*isPreset*/) { return 0; }
  virtual VstInt32 setChunk(void* /*data*/, VstInt32 /*byteSize*/, bool /*isPreset*/) { return 0; }

  // Hosts have been seen to send 0 or garbage here; the last sensible value is kept.
  virtual void setSampleRate(float rate);
  virtual void setBlockSize(VstInt32 size);

  // ---- flags and fields of the record ----
  void setUniqueID(VstInt32 id) { cEffect.uniqueID = id; }
  void setNumInputs(VstInt32 count) { cEffect.numInputs = count; }
  void setNumOutputs(VstInt32 count) { cEffect.numOutputs = count; }
  void setInitialDelay(VstInt32 samples) { cEffect.initialDelay = samples; }
  void canProcessReplacing(bool state = true) { setFlag(effFlagsCanReplacing, state); }
  void canDoubleReplacing(bool state = true) { setFlag(effFlagsCanDoubleReplacing, state); }
  void programsAreChunks(bool state = true) { setFlag(effFlagsProgramChunks, state); }
  // Takes ownership: the editor is deleted with the effect. The record
  // announces it only when it can open in the host's window.
  virtual void setEditor(AEffEditor* newEditor);

  // ---- accessors ----
  AEffect* getAeffect() { return &cEffect; }
  AEffEditor* getEditor() const { return editor; }
  float getSampleRate() const { return sampleRate; }
  VstInt32 getBlockSize() const { return blockSize; }
  VstInt32 getNumPrograms() const { return cEffect.numPrograms; }
  VstInt32 getNumParams() const { return cEffect.numParams; }

  // ---- requests to the host; all answer 0 without a host callback ----
  virtual VstInt32 getMasterVersion();
  virtual VstInt32 getCurrentUniqueId();
  virtual void masterIdle();
  virtual void setParameterAutomated(VstInt32 index, float value);

  // The object behind a record handed out by this base, or null.
  static AudioEffect* fromAeffect(AEffect* effect);

 protected:
  void setFlag(VstInt32 flag, bool state);
  bool hasFlag(VstInt32 flag) const { return (cEffect.flags & flag) != 0; }
  VstIntPtr callHost(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                     float opt = 0.0f);
  VstIntPtr dispatchEditor(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

  audioMasterCallback audioMaster;
  AEffEditor* editor = nullptr;
  float sampleRate = 44100.0f;
  VstInt32 blockSize = 1024;
  VstInt32 numPrograms;
  VstInt32 numParams;
  VstInt32 curProgram = 0;
  AEffect cEffect;
};
