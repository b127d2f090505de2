#include "host/x87_precision.h"

// Doubles never touch the x87 unit in this build.
void applyAudioX87Precision() {}

std::string x87ControlWord() { return "unsupported"; }
