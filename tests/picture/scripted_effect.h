// The product's effect with a drawing section that a test can replace, so that
// the drawing services run inside a real drawing on the kit's frame.
#pragma once

#include <functional>

#include "effect/tvorpex_effect.h"

class ScriptedEffect : public TVorpexEffect {
 public:
  void doGfx() override {
    if (script)
      script(*this);
    else
      TVorpexEffect::doGfx();
  }

  std::function<void(ScriptedEffect&)> script;
};
