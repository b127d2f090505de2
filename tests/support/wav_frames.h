// Reading back the audio vsthost writes, through the host's own WAV reader, so
// a test reads a file exactly as the host would read it again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One channel's frames of a WAV file; empty when it cannot be read.
std::vector<double> channelOf(const std::string& path, std::size_t channel);
