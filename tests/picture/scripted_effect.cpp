// The factory of the drawing-services tests' plug-in.
#include "runtime/effect_factory.h"
#include "tests/picture/scripted_effect.h"

TVorpex* createEffectObject() { return new ScriptedEffect(); }
