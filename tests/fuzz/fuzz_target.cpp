// The libFuzzer entry: the product's own entry point, linked in, so every
// library of the plug-in reports its coverage to the fuzzer.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_session.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback host);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  runFuzzSession(VSTPluginMain, data, size, FuzzWindow{});
  return 0;
}
