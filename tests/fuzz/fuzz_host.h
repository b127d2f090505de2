// The fuzzed host: the callback a session hands to the entry point, answering
// every request from the session's input, as a host with any state might.
#pragma once

#include <cstdlib>

#include "platform/vst/aeffect.h"
#include "tests/fuzz/fuzz_input.h"

// The session whose input the callback reads; the callback has no user pointer
// of its own, and audioMasterVersion comes before there is a record to key on.
void beginFuzzHost(FuzzInput& input);
void endFuzzHost();
// The record the instance answered with, once there is one: requests carrying
// any other non-null record are a fault.
void setFuzzHostEffect(AEffect* effect);

VstIntPtr fuzzHostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                           void* ptr, float opt);

// A fault of the plug-in that only the interface shows: stop here, loudly.
[[noreturn]] void fuzzFault(const char* what);
