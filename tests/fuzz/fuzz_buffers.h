// What a session hands the plug-in: text buffers of the published size with a
// guard behind them, event lists allocated exactly as long as they say, and
// audio buffers of exactly the block's length.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/vst/aeffect.h"
#include "tests/fuzz/fuzz_host.h"
#include "tests/fuzz/fuzz_input.h"

// A guard rather than ASan alone: the DLL under Wine has no sanitizer.
class TextBuffer {
 public:
  // Bytes 0 to limit hold the text and its NUL, and the 64 bytes behind them are the guard. A
  // limit of 8 gives 73 bytes, with the guard at 9 to 72. The text part starts zeroed, so a buffer
  // the plug-in leaves alone passes check().
  explicit TextBuffer(std::size_t limit) : limit_(limit), storage_(limit + 1 + kGuard, 0) {
    std::fill(storage_.begin() + static_cast<std::ptrdiff_t>(limit + 1), storage_.end(), kGuardByte);
  }
  char* data() { return storage_.data(); }
  // The text may have at most limit_ bytes: the copy takes the NUL along and tests nothing, so a
  // longer text would overwrite the guard and check() would blame the plug-in.
  void fill(const std::string& text) { std::memcpy(storage_.data(), text.c_str(), text.size() + 1); }
  void check(VstInt32 opcode) const {
    for (std::size_t i = limit_ + 1; i < storage_.size(); ++i)
      if (storage_[i] != kGuardByte) reportOverrun(opcode);
    // A text that fills all limit_ + 1 bytes without a NUL leaves the guard whole, so the
    // terminator needs its own test.
    if (!std::memchr(storage_.data(), 0, limit_ + 1)) reportOverrun(opcode);
  }

 private:
  static constexpr std::size_t kGuard = 64;
  static constexpr char kGuardByte = '\x5a';
  [[noreturn]] static void reportOverrun(VstInt32 opcode) {
    std::string what = "text of opcode " + std::to_string(opcode) + " runs past the host's buffer";
    fuzzFault(what.c_str());
  }
  std::size_t limit_;
  std::vector<char> storage_;
};

// Builds an event list whose pointers lead into vectors this object owns, so it must outlive the
// call that gets record(). A copy would still point into the original's events.
class FuzzEvents {
 public:
  explicit FuzzEvents(FuzzInput& in) {
    const int count = in.byte() % 4 == 0 ? in.range(0, 64) : in.range(0, 6);
    // At least two slots are allocated even for a count of 0 or 1; resize() zeroes them, so slots
    // beyond numEvents are null. From two events on, the list ends right after its last pointer.
    const std::size_t pointers = static_cast<std::size_t>(std::max(count, 2));
    list_.resize(offsetof(VstEvents, events) + pointers * sizeof(VstEvent*));
    events_.resize(static_cast<std::size_t>(count));
    dumps_.resize(static_cast<std::size_t>(count));
    auto* list = reinterpret_cast<VstEvents*>(list_.data());
    list->numEvents = count;
    list->reserved = 0;
    VstEvent** slots = list->events;
    for (int i = 0; i < count; ++i) slots[i] = makeEvent(in, static_cast<std::size_t>(i));
  }
  VstEvents* record() { return reinterpret_cast<VstEvents*>(list_.data()); }

 private:
  VstEvent* makeEvent(FuzzInput& in, std::size_t i) {
    std::vector<std::uint8_t>& storage = events_[i];
    storage.assign(std::max(sizeof(VstMidiEvent), sizeof(VstMidiSysexEvent)), 0);
    const std::uint8_t kind = in.byte() % 8;
    const VstInt32 delta = in.byte() % 8 == 0 ? static_cast<VstInt32>(in.u32()) : in.range(0, 600);
    if (kind == 7) {
      VstMidiSysexEvent sysex{};
      sysex.type = kVstSysExType;
      sysex.byteSize = sizeof sysex;
      sysex.deltaFrames = delta;
      // Sized before data() is taken below, as a later resize could move the dump. Bytes the input
      // lacks stay zero.
      dumps_[i].resize(static_cast<std::size_t>(in.range(0, 64)));
      in.bytes(dumps_[i].data(), dumps_[i].size());
      sysex.dumpBytes = static_cast<VstInt32>(dumps_[i].size());
      sysex.sysexDump = dumps_[i].empty() ? nullptr : dumps_[i].data();
      std::memcpy(storage.data(), &sysex, sizeof sysex);
    } else {
      VstMidiEvent midi{};
      midi.type = kind == 6 ? static_cast<VstInt32>(in.range(0, 8)) : kVstMidiType;
      midi.byteSize = sizeof midi;
      midi.deltaFrames = delta;
      midi.flags = in.flag() ? kVstMidiEventIsRealtime : 0;
      midi.noteLength = static_cast<VstInt32>(in.u16());
      in.bytes(midi.midiData, 3);
      midi.detune = static_cast<char>(in.byte());
      midi.noteOffVelocity = static_cast<char>(in.byte());
      std::memcpy(storage.data(), &midi, sizeof midi);
    }
    return reinterpret_cast<VstEvent*>(storage.data());
  }

  std::vector<std::uint8_t> list_;
  std::vector<std::vector<std::uint8_t>> events_;
  std::vector<std::vector<char>> dumps_;
};

// Channel buffers for one processing call: prepare() comes first, then inputs() and outputs() go
// to the plug-in, then check(). Each prepare() rebuilds the buffers, so pointers from an earlier
// one no longer hold.
template <typename Sample>
class FuzzAudio {
 public:
  void prepare(FuzzInput& in, VstInt32 inputs, VstInt32 outputs, std::int32_t frames, bool inPlace) {
    // At least one sample even for zero frames, so channel pointers are real and the modulo in
    // fillChannel() never divides by zero.
    const auto length = static_cast<std::size_t>(std::max(frames, 1));
    inPlace_ = inPlace;
    // In-place processing needs a buffer for each output too: 1 input and 2 outputs give 2
    // channels, the second with no input pointer.
    channels_.assign(static_cast<std::size_t>(std::max(inputs, outputs)), std::vector<Sample>(length));
    outputsOnly_.assign(static_cast<std::size_t>(outputs), std::vector<Sample>(length, Sample(-7)));
    for (auto& channel : channels_) fillChannel(in, channel);
    inputPointers_.clear();
    outputPointers_.clear();
    for (VstInt32 c = 0; c < inputs; ++c) inputPointers_.push_back(channels_[static_cast<std::size_t>(c)].data());
    for (VstInt32 c = 0; c < outputs; ++c)
      outputPointers_.push_back(inPlace ? channels_[static_cast<std::size_t>(c)].data()
                                        : outputsOnly_[static_cast<std::size_t>(c)].data());
    inputPointers_.push_back(nullptr);
    outputPointers_.push_back(nullptr);
    if (!inPlace) saved_ = channels_;
  }
  Sample** inputs() { return inputPointers_.data(); }
  Sample** outputs() { return outputPointers_.data(); }

  // A host's separate input buffers belong to the host.
  void check() const {
    if (inPlace_) return;
    // Bytes are compared, not values: a NaN is unequal to itself, so == would report an untouched
    // channel.
    for (std::size_t c = 0; c < channels_.size(); ++c)
      if (std::memcmp(channels_[c].data(), saved_[c].data(), channels_[c].size() * sizeof(Sample)) != 0)
        fuzzFault("a separate input buffer was written");
  }

 private:
  void fillChannel(FuzzInput& in, std::vector<Sample>& channel) {
    const std::uint8_t mode = in.byte() % 6;
    const double level = in.byte() / 64.0;
    switch (mode) {
      case 0: break;  // silence
      case 1: std::fill(channel.begin(), channel.end(), static_cast<Sample>(in.anyDouble())); break;
      case 2: in.bytes(channel.data(), channel.size() * sizeof(Sample)); break;  // any bits
      case 3: noise(channel, in.u32(), level); break;
      default: {
        // 0.0627 radians a sample makes a period of about 100 samples. The level runs from 0 to
        // 255 / 64 = 3.98, so peaks can go well beyond 1.
        for (std::size_t i = 0; i < channel.size(); ++i)
          channel[i] = static_cast<Sample>(level * std::sin(0.0627 * static_cast<double>(i)));
        // One sample of anything inside a plain signal.
        if (mode == 5) channel[in.u16() % channel.size()] = static_cast<Sample>(in.anyDouble());
        break;
      }
    }
  }

  // The whole channel grows from one four-byte seed, so a long block costs little input. The top
  // 24 bits of the state, 0 to 16777215, divided by 8388608 and less 1 give values from -1 to just
  // below 1, which level then scales.
  static void noise(std::vector<Sample>& channel, std::uint32_t seed, double level) {
    std::uint32_t state = seed | 1u;
    for (Sample& x : channel) {
      state = state * 1664525u + 1013904223u;
      x = static_cast<Sample>(level * (static_cast<double>(state >> 8) / 8388608.0 - 1.0));
    }
  }

  bool inPlace_ = false;
  std::vector<std::vector<Sample>> channels_;
  std::vector<std::vector<Sample>> outputsOnly_;
  std::vector<std::vector<Sample>> saved_;
  std::vector<Sample*> inputPointers_;
  std::vector<Sample*> outputPointers_;
};
