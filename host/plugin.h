// The loaded plug-in as the host sees it: its AEffect record and the calls a
// host may make on it. Every call goes through plugin_calls.h.
#pragma once

#include <string>

#include "platform/vst/aeffect.h"

struct TextAnswer {
  std::string text;
  VstIntPtr result = 0;
  int bytesWritten = 0;  // how far into the host's buffer the plug-in wrote
};

class Plugin {
 public:
  explicit Plugin(AEffect* effect) : effect_(effect) {}

  AEffect& record() const { return *effect_; }
  bool isOpen() const { return effect_ != nullptr; }

  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                     void* ptr = nullptr, float opt = 0.0f);
  // Asks for a text in a buffer far larger than any published limit, so a
  // plug-in that writes too much is caught in bytesWritten, not by a crash.
  TextAnswer queryText(VstInt32 opcode, VstInt32 index = 0);
  void setParameter(VstInt32 index, float value);
  float getParameter(VstInt32 index);
  void processReplacing(float** inputs, float** outputs, VstInt32 frames);
  void processDoubleReplacing(double** inputs, double** outputs, VstInt32 frames);
  // effClose: the record belongs to the plug-in again and is never touched after.
  VstIntPtr close();

 private:
  AEffect* effect_;
};
