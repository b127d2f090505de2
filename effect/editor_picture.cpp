// The editor picture: the drawing section and the variables it keeps. Until the
// picture is drawn here the editor shows an empty view.
#include "effect/tvorpex_effect.h"

void TVorpexEffect::doGfx() {}

void TVorpexEffect::resetPictureVariables() {}
