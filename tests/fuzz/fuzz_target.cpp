// The libFuzzer entry: the product's own entry point, linked in, so every
// library of the plug-in reports its coverage to the fuzzer. The Linux module
// offers a host no editor, so this side needs no window; the replay of the
// corpus against the DLL under Wine drives the editor in a real one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gui/offscreen_render.h"
#include "tests/fuzz/fuzz_session.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback host);

// The fuzzer owns this process, so at its end it may free what cairo and
// fontconfig keep for the whole process, which the leak check would count.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::atexit(releaseProcessFontCaches);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWindow noWindow;
  runFuzzSession(VSTPluginMain, data, size, noWindow);
  return 0;
}
