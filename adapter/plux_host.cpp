// The effect's road to the host: channel counts, identity, flags, timing,
// transport and the host's own identity, each a thin layer over the base.
#include "adapter/cplux.h"

namespace {
// Both bits go into one request, so that tempo and signature are read from the same time record.
constexpr VstInt32 kTempoAndTimeSig = kVstTempoValid | kVstTimeSigValid;

}  // namespace

// A null plux gives 0, which the caller can't tell from an effect without inputs.
std::int32_t Plux_GetNumInputs(CPlux* plux) { return plux ? plux->getAeffect()->numInputs : 0; }

std::int32_t Plux_GetNumOutputs(CPlux* plux) { return plux ? plux->getAeffect()->numOutputs : 0; }

std::int32_t Plux_SetNumInputs(CPlux* plux, std::int32_t count) {
  // As in the other setters here, 0 means only that plux was null; 1 means the call was passed on,
  // not that the host agreed to the value.
  if (!plux) return 0;
  plux->setNumInputs(count);
  return 1;
}

std::int32_t Plux_SetNumOutputs(CPlux* plux, std::int32_t count) {
  if (!plux) return 0;
  plux->setNumOutputs(count);
  return 1;
}

std::int32_t Plux_SetUniqueID(CPlux* plux, std::int32_t id) {
  if (!plux) return 0;
  plux->setUniqueID(id);
  return 1;
}

std::int32_t Plux_SetIsSynth(CPlux* plux, bool flag) {
  if (!plux) return 0;
  // Despite its name, this base call sets the flag rather than asking for it, so false takes the
  // mark away again.
  plux->isSynth(flag);
  return 1;
}

std::int32_t Plux_ProgramsAreChunks(CPlux* plux, bool flag) {
  if (!plux) return 0;
  plux->programsAreChunks(flag);
  return 1;
}

std::int32_t Plux_SetInitialDelay(CPlux* plux, std::int32_t samples) {
  if (!plux) return 0;
  plux->setInitialDelay(samples);
  return 1;
}

float Plux_GetSampleRate(CPlux* plux) { return plux ? plux->getSampleRate() : 0.0f; }

std::int32_t Plux_GetBlockSize(CPlux* plux) { return plux ? plux->getBlockSize() : 0; }

double Plux_GetTempo(CPlux* plux) {
  // The mask names the field wanted from the host. The answer may be null, and 0.0 then stands for
  // no tempo, just as it does for a null plux.
  const VstTimeInfo* time = plux ? plux->getTimeInfo(kVstTempoValid) : nullptr;
  return time ? time->tempo : 0.0;
}

double Plux_GetPpqPos(CPlux* plux) {
  const VstTimeInfo* time = plux ? plux->getTimeInfo(kVstPpqPosValid) : nullptr;
  return time ? time->ppqPos : 0.0;
}

double Plux_GetBarStartPos(CPlux* plux) {
  const VstTimeInfo* time = plux ? plux->getTimeInfo(kVstBarsValid) : nullptr;
  return time ? time->barStartPos : 0.0;
}

std::int32_t Plux_IsPlaying(CPlux* plux) {
  const VstTimeInfo* time = plux ? plux->getTimeInfo(kVstTransportPlaying) : nullptr;
  // A record can come back while the transport stands still, so its presence proves nothing: the
  // flag bit itself is the answer.
  return time && (time->flags & kVstTransportPlaying) ? 1 : 0;
}

std::int32_t Plux_IsRecording(CPlux* plux) {
  const VstTimeInfo* time = plux ? plux->getTimeInfo(kVstTransportRecording) : nullptr;
  return time && (time->flags & kVstTransportRecording) ? 1 : 0;
}

std::int32_t Plux_GetTempoAndTimeSig(CPlux* plux, double* tempo, double* numerator,
                                     double* denominator) {
  const VstTimeInfo* time = plux ? plux->getTimeInfo(kTempoAndTimeSig) : nullptr;
  // Without a record the three targets keep their old values, so the caller must look at the
  // result before using them.
  if (!time) return 0;
  if (tempo) *tempo = time->tempo;
  // The signature's whole numbers widen to double: 6/8 arrives as 6.0 and 8.0. Each target may be
  // null on its own.
  if (numerator) *numerator = time->timeSigNumerator;
  if (denominator) *denominator = time->timeSigDenominator;
  return 1;
}

bool Plux_UpdateDisplay(CPlux* plux) { return plux && plux->updateDisplay(); }

std::int32_t Plux_SetParameterAutomated(CPlux* plux, std::int32_t index, double value) {
  if (!plux) return 0;
  // Narrowing to float rounds the value: 0.1 becomes the nearest float, so an exact comparison
  // with the caller's double can fail later.
  plux->setParameterAutomated(index, static_cast<float>(value));
  return 1;
}

std::int32_t Plux_GetHostLanguage(CPlux* plux) { return plux ? plux->getHostLanguage() : 0; }

bool Plux_GetHostVendorString(CPlux* plux, char* text) {
  // A null plux gives false and leaves text untouched. Otherwise text is handed on unchecked, and
  // the caller must provide room for the host's string.
  return plux && plux->getHostVendorString(text);
}

bool Plux_GetHostProductString(CPlux* plux, char* text) {
  return plux && plux->getHostProductString(text);
}

std::int32_t Plux_GetHostVendorVersion(CPlux* plux) {
  return plux ? plux->getHostVendorVersion() : 0;
}

std::int32_t Plux_GetMasterVersion(CPlux* plux) { return plux ? plux->getMasterVersion() : 0; }

std::int32_t Plux_GetCurrentUniqueId(CPlux* plux) { return plux ? plux->getCurrentUniqueId() : 0; }

std::int32_t Plux_MasterIdle(CPlux* plux) {
  if (!plux) return 0;
  plux->masterIdle();
  return 1;
}
