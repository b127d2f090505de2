// The effect side of the adapter's callback table. Every callback takes the
// adapter handle, finds the effect object through the adapter's user pointer
// and answers a neutral value when there is none. What a section throws goes
// on to the boundary it came through, which answers neutrally: the entry
// point the host called, or for drawing the kit's paint and for idle the
// editor's idle. Only Effect_SetChunk and Effect_SetParameter stop it
// themselves (see there).
#pragma once

#include <cstdint>

#include "adapter/plux.h"

class TVorpex;

TVorpex* effectOf(CPlux* plux);

// Lifecycle, idle and drawing.
void Effect_OnCreate(CPlux* plux);
void Effect_OnDestroy(CPlux* plux);
void Effect_OnOpen(CPlux* plux);
void Effect_OnSuspend(CPlux* plux);
void Effect_OnResume(CPlux* plux);
void Effect_OnIdle(CPlux* plux);
void Effect_OnClose(CPlux* plux);
void Effect_OnDraw(CPlux* plux, double width, double height);

// Mouse.
void Effect_OnMouseDown(CPlux* plux, double x, double y, std::int32_t buttons);
void Effect_OnMouseUp(CPlux* plux, double x, double y, std::int32_t buttons);
void Effect_OnMouseMoved(CPlux* plux, double x, double y, std::int32_t buttons);

// Names and versions.
std::int32_t Effect_GetVendorVersion(CPlux* plux);
bool Effect_GetVendorString(CPlux* plux, char* text);
bool Effect_GetProductString(CPlux* plux, char* text);
bool Effect_GetEffectName(CPlux* plux, char* text);
void Effect_GetProgramName(CPlux* plux, char* text);
void Effect_SetProgramName(CPlux* plux, char* text);
bool Effect_GetProgramNameIndexed(CPlux* plux, std::int32_t category, std::int32_t index,
                                  char* text);

// Parameters.
double Effect_GetParameter(CPlux* plux, std::int32_t index);
void Effect_SetParameter(CPlux* plux, std::int32_t index, double value);
void Effect_GetParameterName(CPlux* plux, std::int32_t index, char* text);
void Effect_GetParameterLabel(CPlux* plux, std::int32_t index, char* text);
void Effect_GetParameterDisplay(CPlux* plux, std::int32_t index, char* text);

// Processing.
void Effect_ProcessReplacing(CPlux* plux, float** inputs, float** outputs,
                             std::int32_t sampleFrames);
void Effect_ProcessDoubleReplacing(CPlux* plux, double** inputs, double** outputs,
                                   std::int32_t sampleFrames);

// State chunk.
std::int32_t Effect_GetChunk(CPlux* plux, void** data, std::int32_t isPreset);
std::int32_t Effect_SetChunk(CPlux* plux, void* data, std::int32_t byteSize,
                             std::int32_t isPreset);

// Empties all 29 entries, then sets all but the two key entries.
void Effect_FillCallbacks(PluxCallbacks* table);
