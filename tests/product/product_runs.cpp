/*
 * Builds the lists of action strings that the product tests pass to the shared host runner, with
 * started() putting the set-up before the switches.
 */
#include "tests/product/product_runs.h"

#include <cstdio>

namespace product {

const HostRunner& host() { return HostRunner::get(); }

std::vector<std::string> setSwitches(const Switches& switches) {
  // The order is the parameter index: entry i is sent as parameter i.
  const int values[] = {switches.preCompression, switches.preFilter, switches.mono, switches.bypass};
  std::vector<std::string> actions;
  for (int i = 0; i < 4; ++i)
    actions.push_back("set=" + std::to_string(i) + "," + std::to_string(values[i]));
  return actions;
}

std::vector<std::string> started(double sampleRate, int blockSize, const Switches& switches) {
  char rate[64];
  // 17 significant digits bring a rate such as 12345.678 back as the same double.
  std::snprintf(rate, sizeof rate, "rate=%.17g", sampleRate);
  return joined({"open", rate, "block=" + std::to_string(blockSize), "resume"},
                setSwitches(switches));
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

}  // namespace product
