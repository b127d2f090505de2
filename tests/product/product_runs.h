// What the product tests share: the runner of the host's integration tests, the
// product's switches as host actions, and the frames of a WAV the host wrote.
#pragma once

#include <string>
#include <vector>

#include "tests/support/host_runner.h"
#include "tests/support/wav_frames.h"

namespace product {

const HostRunner& host();

// The four switches, parameters 0 to 3: pre-compression, pre-filter, mono and
// bypass. 0 switches the first three stages on and the bypass off.
struct Switches {
  int preCompression = 0;
  int preFilter = 0;
  int mono = 0;
  int bypass = 0;
};
constexpr Switches kCentringAlone{1, 1, 1, 0};
constexpr Switches kBypass{0, 0, 0, 1};

// "set=INDEX,VALUE" for each switch.
std::vector<std::string> setSwitches(const Switches& switches);
// The start every run of the product makes: open, sample rate, block size,
// resume, then the switches.
std::vector<std::string> started(double sampleRate, int blockSize, const Switches& switches);
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& more);

}  // namespace product
