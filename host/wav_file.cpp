/*
 * Converts between WAV bytes and per-channel samples, building or reading the whole file in
 * memory. readWav walks the chunks, lets readFormat fill a Format and ends at the first data chunk
 * that follows one, which decode splits into channels. writeWav goes the other way, with a fixed
 * header and interleaved floats. The byte helpers spell out little-endian order, so the
 * processor's own order plays no part in the integers.
 */
#include "host/wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xfffe;

struct Format {
  std::uint16_t code = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bits = 0;
};

// The top byte is cast before its shift, since as a plain int a value of 128 or more would be
// moved into the sign bit.
std::uint32_t read32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

// Needs the 16 bytes of the basic form. The byte rate and block size at offsets 8 to 13 are
// skipped, as decode works out the frame width from channels and bits.
bool readFormat(const unsigned char* p, std::uint32_t size, Format& format) {
  if (size < 16) return false;
  format.code = read16(p);
  format.channels = read16(p + 2);
  format.sampleRate = read32(p + 4);
  format.bits = read16(p + 14);
  // The extensible form names the real format in the first two bytes of its GUID.
  if (format.code == kFormatExtensible && size >= 26) format.code = read16(p + 24);
  return true;
}

bool decode(const Format& format, const unsigned char* p, std::size_t size, AudioData& audio,
            std::string& error) {
  bool pcm16 = format.code == kFormatPcm && format.bits == 16;
  bool float32 = format.code == kFormatFloat && format.bits == 32;
  if (!pcm16 && !float32) {
    error = "unsupported WAV sample format (16-bit PCM and 32-bit float are read)";
    return false;
  }
  if (format.channels == 0) {
    error = "WAV file without channels";
    return false;
  }
  std::size_t width = format.bits / 8;
  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames and leave
  // 2 bytes unread.
  std::size_t frames = size / (width * format.channels);
  audio.sampleRate = format.sampleRate;
  audio.channels.assign(format.channels, std::vector<double>(frames));
  for (std::size_t f = 0; f < frames; ++f) {
    for (std::size_t c = 0; c < format.channels; ++c) {
      const unsigned char* s = p + (f * format.channels + c) * width;
      if (pcm16) {
        // The cast restores the sign, so 0x8000 becomes -1.0 and 0x7fff becomes about 0.99997.
        audio.channels[c][f] = static_cast<std::int16_t>(read16(s)) / 32768.0;
      } else {
        float value;
        std::uint32_t bits = read32(s);
        // Copying the bits gives the stored float unchanged; a cast from the integer would convert
        // its number instead.
        std::memcpy(&value, &bits, 4);
        audio.channels[c][f] = value;
      }
    }
  }
  return true;
}

}  // namespace

bool readWav(const std::string& path, AudioData& audio, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open WAV file: " + path;
    return false;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a WAV file: " + path;
    return false;
  }
  Format format;
  bool haveFormat = false;
  // Continues only while a full 8-byte chunk header is left; chunks of other kinds are stepped
  // over.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = read32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    // A chunk may claim more bytes than the file has. Cutting it to what is there still yields the
    // frames of a truncated recording.
    std::size_t available = std::min<std::size_t>(size, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
      haveFormat = readFormat(body, static_cast<std::uint32_t>(available), format);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      // Samples cannot be interpreted before their format is known, so this order ends in the
      // error below.
      if (!haveFormat) break;
      return decode(format, body, available, audio, error);
    }
    // Chunks start at even offsets, and the padding byte is not part of the size: a 5-byte chunk
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  error = "WAV file without format or data: " + path;
  return false;
}

bool writeWav(const std::string& path, const AudioData& audio, std::string& error) {
  auto channels = static_cast<std::uint16_t>(audio.channels.size());
  std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.frames() * channels * 4);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, kFormatFloat);
  put16(out, channels);
  put32(out, static_cast<std::uint32_t>(audio.sampleRate));
  put32(out, static_cast<std::uint32_t>(audio.sampleRate) * channels * 4);
  put16(out, static_cast<std::uint16_t>(channels * 4));
  put16(out, 32);
  out += "data";
  put32(out, dataBytes);
  // Frames are interleaved, and the count comes from the first channel, so the others must be at
  // least as long.
  for (std::size_t f = 0; f < audio.frames(); ++f) {
    for (const auto& channel : audio.channels) {
      float value = static_cast<float>(channel[f]);
      std::uint32_t bits;
      std::memcpy(&bits, &value, 4);
      put32(out, bits);
    }
  }
  std::ofstream file(path, std::ios::binary);
  // Writing to a stream that did not open fails as well, so this one test also covers a bad path.
  if (!file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
    error = "cannot write WAV file: " + path;
    return false;
  }
  return true;
}
