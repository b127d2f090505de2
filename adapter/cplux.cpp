/*
 * Carries host operations on the plug-in over to the effect's callback table. Each override checks
 * its entry, passes this as the handle and converts between the host's types and the table's; a
 * null entry gives a neutral answer or does nothing. The constructor copies the table and sizes
 * the MIDI ring. The editor is closed before onClose and again before onDestroy, so neither entry
 * runs with a frame still open.
 */
#include "adapter/cplux.h"

#include <cstring>

#include "platform/boundary/boundary.h"
#include "platform/vst/aeffeditor.h"

CPlux::CPlux(void* user, const PluxCallbacks& table, audioMasterCallback host,
             std::int32_t programCount, std::int32_t paramCount)
    : AudioEffectX(host, programCount, paramCount),
      userData(user),
      midiEvents(kMidiRingSize, VstMidiEvent{}),
      callbacks(table) {
  canProcessReplacing(true);
  canDoubleReplacing(true);
}

CPlux::~CPlux() {
  // A host may close the plug-in with the editor still open; its frame must not
  // paint or idle into an effect that onDestroy is about to free.
  // Nothing may leave a destructor, so it guards what it calls itself.
  boundary::guarded([&] { closeOpenEditor(); });
  // The font references go before onDestroy, so that entry must not count on cached fonts still
  // being there.
  releaseFontCache(*this);
  // The body runs before the members are destroyed, so userData and the callback table are still
  // valid inside onDestroy.
  if (callbacks.onDestroy) boundary::guarded([&] { callbacks.onDestroy(this); });
}

// Shared by close() and the destructor, and harmless to repeat: CPluxEditor::close does nothing to
// a frame that is already gone.
void CPlux::closeOpenEditor() {
  if (AEffEditor* openEditor = getEditor()) openEditor->close();
}

void CPlux::open() {
  if (callbacks.onOpen) callbacks.onOpen(this);
}

void CPlux::close() {
  closeOpenEditor();
  if (callbacks.onClose) callbacks.onClose(this);
}

void CPlux::suspend() {
  if (callbacks.onSuspend) callbacks.onSuspend(this);
}

void CPlux::resume() {
  // The base class resumes first, so onResume runs on an effect whose base has already finished
  // resuming.
  AudioEffectX::resume();
  if (callbacks.onResume) callbacks.onResume(this);
}

void CPlux::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) {
  if (callbacks.processReplacing) callbacks.processReplacing(this, inputs, outputs, sampleFrames);
}

void CPlux::processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) {
  if (callbacks.processDoubleReplacing)
    callbacks.processDoubleReplacing(this, inputs, outputs, sampleFrames);
}

void CPlux::setParameter(VstInt32 index, float value) {
  // Parameters are float on the host's side and double in the table; getParameter narrows them
  // back, so digits beyond float precision are lost on the way out.
  if (callbacks.setParameter) callbacks.setParameter(this, index, static_cast<double>(value));
}

float CPlux::getParameter(VstInt32 index) {
  return callbacks.getParameter ? static_cast<float>(callbacks.getParameter(this, index)) : 0.0f;
}

void CPlux::setProgramName(char* name) {
  if (callbacks.setProgramName) callbacks.setProgramName(this, name);
}

void CPlux::getProgramName(char* name) {
  if (callbacks.getProgramName) callbacks.getProgramName(this, name);
}

void CPlux::getParameterLabel(VstInt32 index, char* label) {
  if (callbacks.getParameterLabel) callbacks.getParameterLabel(this, index, label);
}

void CPlux::getParameterDisplay(VstInt32 index, char* text) {
  if (callbacks.getParameterDisplay) callbacks.getParameterDisplay(this, index, text);
}

void CPlux::getParameterName(VstInt32 index, char* text) {
  if (callbacks.getParameterName) callbacks.getParameterName(this, index, text);
}

VstInt32 CPlux::getChunk(void** data, bool isPreset) {
  // The flag crosses as 1 or 0 because the table takes an integer. With no entry the answer is 0
  // and *data is not written.
  return callbacks.getChunk ? callbacks.getChunk(this, data, isPreset ? 1 : 0) : 0;
}

VstInt32 CPlux::setChunk(void* data, VstInt32 byteSize, bool isPreset) {
  return callbacks.setChunk ? callbacks.setChunk(this, data, byteSize, isPreset ? 1 : 0) : 0;
}

bool CPlux::getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) {
  // The && makes a missing entry answer false without a call, leaving text untouched.
  return callbacks.getProgramNameIndexed &&
         callbacks.getProgramNameIndexed(this, category, index, text);
}

bool CPlux::getEffectName(char* name) {
  return callbacks.getEffectName && callbacks.getEffectName(this, name);
}

bool CPlux::getVendorString(char* text) {
  return callbacks.getVendorString && callbacks.getVendorString(this, text);
}

bool CPlux::getProductString(char* text) {
  return callbacks.getProductString && callbacks.getProductString(this, text);
}

VstInt32 CPlux::getVendorVersion() {
  return callbacks.getVendorVersion ? callbacks.getVendorVersion(this) : 0;
}

VstInt32 CPlux::canDo(const char* text) {
  // The null test has to come first, since strcmp on a null pointer is undefined.
  return text && std::strcmp(text, "receiveVstMidiEvent") == 0 ? 1 : -1;
}
