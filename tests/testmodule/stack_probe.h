// How far from a 16-byte boundary the host's stack was when it called the
// module, measured at the instruction the call landed on. Only the 32-bit Windows
// modules measure; elsewhere the answers are -1.
#pragma once

#include "platform/vst/aeffect.h"

int entryMisalignment();
// Of the getParameter call in progress (the probe runs just before it).
int getParameterMisalignment();
// Puts the probe in front of the record's getParameter.
void installStackProbes(AEffect& effect);
