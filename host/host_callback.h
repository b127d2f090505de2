// The host callback handed to the plug-in's entry point: answers what the
// plug-in asks and records what it reports.
#pragma once

#include <functional>

#include "platform/vst/aeffect.h"

VstIntPtr hostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                       void* ptr, float opt);

// Marks the calling thread as the audio thread for audioMasterGetCurrentProcessLevel.
void markAudioThread();

// What the open editor window does with audioMasterSizeWindow; empty: refused.
void setWindowResizer(std::function<bool(int width, int height)> resizer);
