// Each test module makes its plug-in here; the exported entry points of
// entry_posix.cpp or entry_win32.cpp call it.
#pragma once

#include "platform/vst/aeffect.h"

AEffect* createTestPlugin(audioMasterCallback host);
