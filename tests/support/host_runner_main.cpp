// The host's integration tests run as one program per host build. When what a
// run needs is missing (the win32 folder was not built, or wine is absent),
// the program says why and answers 77, which CTest reports as skipped.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/host_runner.h"

constexpr int kSkipped = 77;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::string missing = HostRunner::get().missing();
  if (!missing.empty()) {
    std::printf("skipped: %s\n", missing.c_str());
    return kSkipped;
  }
  return RUN_ALL_TESTS();
}
