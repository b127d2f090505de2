// WAV files: read 16-bit PCM and 32-bit float, write 32-bit float. Samples are
// held per channel as doubles, whatever the file stored.
#pragma once

#include <string>
#include <vector>

struct AudioData {
  double sampleRate = 44100.0;
  std::vector<std::vector<double>> channels;
  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

// False with the reason in `error` when the file is missing or not a WAV we read.
bool readWav(const std::string& path, AudioData& audio, std::string& error);
bool writeWav(const std::string& path, const AudioData& audio, std::string& error);
