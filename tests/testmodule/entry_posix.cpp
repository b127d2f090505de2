// Exported names of a Linux test module, as the product's: VSTPluginMain, MAIN,
// and main through a further function that carries that symbol name (C++
// forbids a ::main that does not answer int).
#include "tests/testmodule/stack_probe.h"
#include "tests/testmodule/test_entry.h"

extern "C" [[gnu::visibility("default")]] AEffect* VSTPluginMain(audioMasterCallback host) {
  return createTestPlugin(host);
}

extern "C" [[gnu::visibility("default")]] AEffect* MAIN(audioMasterCallback host) {
  return createTestPlugin(host);
}

[[gnu::visibility("default")]] AEffect* testMainAlias(audioMasterCallback host) asm("main");

AEffect* testMainAlias(audioMasterCallback host) { return createTestPlugin(host); }
