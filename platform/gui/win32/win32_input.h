// Mouse and key messages in the kit's terms: CButton bits and VstKeyCode.
#pragma once

#include <windows.h>

#include "platform/gui/guitypes.h"
#include "platform/vst/aeffect.h"

// The buttons held and the modifiers, from a mouse message's key state.
int32 heldButtons(WPARAM keyState);
// Shift and Control from the key state, Alt from the keyboard.
int32 modifierButtons(WPARAM keyState);
// The key state a mouse message would carry for Shift and Control, read from
// the keyboard, for events that come without one.
WPARAM keyStateNow();
// The button a down, double-click or up message is about (0 for others).
int32 buttonOfMessage(UINT message, WPARAM wParam);
bool isDoubleClick(UINT message);

// A key message's VstKeyCode: a named key as its virt code, any other as its
// character (letters in lower case), with the modifier keys held now.
VstKeyCode keyCodeOf(WPARAM virtualKey, LPARAM keyData);
