// The C entry points of the AEffect record: each finds the AudioEffect behind
// the record and calls it, so no C++ exception reaches the host.
#pragma once

#include "platform/vst/aeffect.h"

void installEntryPoints(AEffect& effect);
