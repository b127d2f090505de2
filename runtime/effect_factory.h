// Creation of one plug-in instance. The runtime does not know the effect class:
// the module that carries the entry points (the product's effect, or a test
// module) defines createEffectObject.
#pragma once

#include "platform/vst/aeffect.h"

class TVorpex;

// A new effect object, fully constructed with its description and sliders.
TVorpex* createEffectObject();

// What every entry point does: builds the effect and its adapter and answers the
// plug-in record, or null (with nothing left allocated) when the host answers 0
// to the version query.
AEffect* createPlugin(audioMasterCallback audioMaster);
