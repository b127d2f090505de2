// The exported entry points of the screenshot test's plug-in.
#include "tests/screenshot/pattern_picture.h"

namespace {

AEffect* create(audioMasterCallback host) {
  CPlux* plux = createPatternPlugin(host);
  return plux ? Plux_GetAEffect(plux) : nullptr;
}

}  // namespace

extern "C" {
__attribute__((visibility("default"))) AEffect* VSTPluginMain(audioMasterCallback host) {
  return create(host);
}
__attribute__((visibility("default"))) AEffect* MAIN(audioMasterCallback host) {
  return create(host);
}
}
