// The names a host looks the plug-in up by. Every one creates a new instance.
// The Windows module also exports main, mapped onto VSTPluginMain by its .def
// file; a Linux module gets its main from main_alias_posix.cpp.
#include "runtime/effect_factory.h"

extern "C" {

[[gnu::visibility("default")]] AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
  return createPlugin(audioMaster);
}

[[gnu::visibility("default")]] AEffect* MAIN(audioMasterCallback audioMaster) {
  return createPlugin(audioMaster);
}

}  // extern "C"
