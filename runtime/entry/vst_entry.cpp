// The names a host looks the plug-in up by. Every one creates a new instance.
// A module also exports main, which its link maps onto VSTPluginMain (the .def
// file on Windows, a linker alias on Linux).
#include "runtime/effect_factory.h"

extern "C" {

[[gnu::visibility("default")]] AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
  return createPlugin(audioMaster);
}

[[gnu::visibility("default")]] AEffect* MAIN(audioMasterCallback audioMaster) {
  return createPlugin(audioMaster);
}

}  // extern "C"
