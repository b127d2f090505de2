/*
 * Connects the adapter's events to the effect by filling a table the caller owns. The whole table
 * is cleared before the assignments, so nothing from earlier contents survives and an entry
 * without an assignment stays empty.
 */
#include "runtime/effect_callbacks.h"

// The key entries stay empty: key presses in the editor reach no effect code.
void Effect_FillCallbacks(PluxCallbacks* table) {
  if (table == nullptr) return;
  *table = PluxCallbacks{};
  table->onCreate = Effect_OnCreate;
  // Deletes the effect object, where onClose only runs a section, so no other entry may use the
  // handle's effect afterwards.
  table->onDestroy = Effect_OnDestroy;
  table->onOpen = Effect_OnOpen;
  table->onSuspend = Effect_OnSuspend;
  table->onResume = Effect_OnResume;
  table->onIdle = Effect_OnIdle;
  table->onClose = Effect_OnClose;
  table->onDraw = Effect_OnDraw;
  table->onMouseDown = Effect_OnMouseDown;
  table->onMouseUp = Effect_OnMouseUp;
  table->onMouseMoved = Effect_OnMouseMoved;
  table->getVendorVersion = Effect_GetVendorVersion;
  table->getVendorString = Effect_GetVendorString;
  table->getProductString = Effect_GetProductString;
  table->getEffectName = Effect_GetEffectName;
  table->getProgramName = Effect_GetProgramName;
  table->setProgramName = Effect_SetProgramName;
  table->getProgramNameIndexed = Effect_GetProgramNameIndexed;
  table->getParameter = Effect_GetParameter;
  table->setParameter = Effect_SetParameter;
  table->getParameterName = Effect_GetParameterName;
  table->getParameterLabel = Effect_GetParameterLabel;
  table->getParameterDisplay = Effect_GetParameterDisplay;
  table->processReplacing = Effect_ProcessReplacing;
  table->processDoubleReplacing = Effect_ProcessDoubleReplacing;
  // With no effect behind the handle, getChunk answers 0 and setChunk the byte count it was given.
  table->getChunk = Effect_GetChunk;
  table->setChunk = Effect_SetChunk;
}
