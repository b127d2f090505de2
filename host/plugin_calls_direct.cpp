/*
 * Makes each call directly through the plug-in's function pointers, so no stack offset is applied
 * and a requested one is ignored.
 */
#include "host/plugin_calls.h"

bool callsCanMisalign() { return false; }

// This build's calling convention has no 4-byte stack slots to misalign.
void setCallMisalignment(int) {}

std::string callMisalignmentName() { return "none"; }

AEffect* callEntry(PluginEntryProc entry, audioMasterCallback host) { return entry(host); }

// The record goes back in as the first argument because the plug-in's C functions have no other
// link to their instance. Neither the record nor its function pointer is tested here, so the
// caller must do that first; Plugin checks the record.
VstIntPtr callDispatcher(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                         void* ptr, float opt) {
  return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

void callProcessReplacing(AEffect* effect, float** inputs, float** outputs, VstInt32 frames) {
  effect->processReplacing(effect, inputs, outputs, frames);
}

void callProcessDoubleReplacing(AEffect* effect, double** inputs, double** outputs,
                                VstInt32 frames) {
  effect->processDoubleReplacing(effect, inputs, outputs, frames);
}

void callSetParameter(AEffect* effect, VstInt32 index, float value) {
  effect->setParameter(effect, index, value);
}

float callGetParameter(AEffect* effect, VstInt32 index) {
  return effect->getParameter(effect, index);
}
