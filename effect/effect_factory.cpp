// The one effect class the product's entry points make.
#include "effect/tvorpex_effect.h"
#include "runtime/effect_factory.h"

TVorpex* createEffectObject() { return new TVorpexEffect(); }
