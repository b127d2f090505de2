/*
 * An unreadable file and a channel number out of range both give an empty vector.
 */
#include "tests/support/wav_frames.h"

#include "host/wav_file.h"

std::vector<double> channelOf(const std::string& path, std::size_t channel) {
  AudioData audio;
  std::string error;
  if (!readWav(path, audio, error) || channel >= audio.channels.size()) return {};
  return audio.channels[channel];
}
