// Every call from the host into the plug-in goes through these functions. The
// 32-bit Windows build routes them through a shim that leaves the stack off a
// 16-byte boundary, as hosts built by other compilers do; elsewhere they are
// plain calls.
#pragma once

#include <string>

#include "host/module_loader.h"
#include "platform/vst/aeffect.h"

// ESP & 15 at the moment of the call: 0, 4, 8 or 12, or kRotateMisalignment for
// 4, 8, 12, 4, ... call after call.
inline constexpr int kRotateMisalignment = -1;

bool callsCanMisalign();
void setCallMisalignment(int offset);
std::string callMisalignmentName();

AEffect* callEntry(PluginEntryProc entry, audioMasterCallback host);
VstIntPtr callDispatcher(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                         void* ptr, float opt);
void callProcessReplacing(AEffect* effect, float** inputs, float** outputs, VstInt32 frames);
void callProcessDoubleReplacing(AEffect* effect, double** inputs, double** outputs,
                                VstInt32 frames);
void callSetParameter(AEffect* effect, VstInt32 index, float value);
float callGetParameter(AEffect* effect, VstInt32 index);
