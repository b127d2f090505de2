// Older Linux hosts look for main. C++ forbids a ::main that does not answer
// int, so another function carries that symbol name. Only a module may hold it:
// in a program it would clash with the program's own main.
#include "runtime/effect_factory.h"

[[gnu::visibility("default")]] AEffect* vstMainAlias(audioMasterCallback audioMaster) asm("main");

AEffect* vstMainAlias(audioMasterCallback audioMaster) { return createPlugin(audioMaster); }
