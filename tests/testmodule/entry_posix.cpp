// Exported names of a Linux test module: VSTPluginMain, and main through a
// second function that carries that symbol name (C++ forbids a ::main that does
// not answer int). MAIN is the Windows modules' business.
#include "tests/testmodule/stack_probe.h"
#include "tests/testmodule/test_entry.h"

extern "C" [[gnu::visibility("default")]] AEffect* VSTPluginMain(audioMasterCallback host) {
  return createTestPlugin(host);
}

[[gnu::visibility("default")]] AEffect* testMainAlias(audioMasterCallback host) asm("main");

AEffect* testMainAlias(audioMasterCallback host) { return createTestPlugin(host); }
