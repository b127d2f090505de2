// The object the host sees as the plug-in. It knows the effect only through
// the callback table and the opaque user pointer handed to Plux_Create.
#pragma once

#include <cstdint>
#include <vector>

#include "adapter/plux.h"
#include "platform/vst/audioeffectx.h"

class CDrawContext;
class CFontDesc;

class CPlux : public AudioEffectX {
 public:
  static constexpr std::int32_t kMidiRingSize = 1000;

  CPlux(void* user, const PluxCallbacks& table, audioMasterCallback host,
        std::int32_t programCount, std::int32_t paramCount);
  ~CPlux() override;

  void open() override;
  void close() override;
  void suspend() override;
  void resume() override;
  void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) override;
  void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) override;
  void setParameter(VstInt32 index, float value) override;
  float getParameter(VstInt32 index) override;
  void setProgramName(char* name) override;
  void getProgramName(char* name) override;
  void getParameterLabel(VstInt32 index, char* label) override;
  void getParameterDisplay(VstInt32 index, char* text) override;
  void getParameterName(VstInt32 index, char* text) override;
  VstInt32 getChunk(void** data, bool isPreset) override;
  VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override;
  bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
  // Queues the MIDI events of the list in the ring; never allocates.
  VstInt32 processEvents(VstEvents* events) override;
  bool getEffectName(char* name) override;
  bool getVendorString(char* text) override;
  bool getProductString(char* text) override;
  VstInt32 getVendorVersion() override;
  // 1 for "receiveVstMidiEvent", -1 for anything else.
  VstInt32 canDo(const char* text) override;

  void* userData;
  // The view's draw context while onDraw runs; null at every other time.
  CDrawContext* drawContext = nullptr;
  std::int32_t midiWriteIndex = 0;
  std::int32_t midiReadIndex = 0;
  // One reference of ours on each; released only when the plug-in goes.
  std::vector<CFontDesc*> fonts;
  std::vector<VstMidiEvent> midiEvents;
  PluxCallbacks callbacks;

 private:
  void closeOpenEditor();
};

// Releases the adapter's reference on every cached font description.
void releaseFontCache(CPlux& plux);
