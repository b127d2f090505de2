/*
 * Supplies constant readings where no probe exists; installing leaves the effect untouched.
 */
#include "tests/testmodule/stack_probe.h"

int entryMisalignment() { return -1; }
int getParameterMisalignment() { return -1; }
void installStackProbes(AEffect&) {}
