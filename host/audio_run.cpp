/*
 * Feeds audio through the plug-in block by block on a dedicated thread and gathers the output,
 * statistics and signs of which buffers were written. For a measured run, up to two helper threads
 * change a parameter or restore state at the same time; the audio waits until they have started,
 * and they stop when it sets the done flag. Each block is loaded, snapshotted, processed, compared
 * with the snapshot and appended to the result. The caller reads the result only after every
 * thread has been joined. The background variant uses the same buffers but discards the output and
 * runs until told to stop.
 */
#include "host/audio_run.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "host/host_callback.h"
#include "host/host_state.h"
#include "host/signal_source.h"
#include "host/x87_precision.h"

namespace {

// Host-owned channel buffers for one precision. In place, input and output
// pointers share buffers; separately, inputs keep a copy to prove they were not written.
template <typename Sample>
class BlockBuffers {
 public:
  // The pointer arrays refer to the vectors in storage_, so those must not be resized afterwards;
  // load() overwrites them in place.
  BlockBuffers(int inputs, int outputs, bool inPlace, std::size_t frames)
      : inPlace_(inPlace), inputs_(std::max(inputs, 0)), outputs_(std::max(outputs, 0)) {
    // With 2 inputs and 1 output this makes 2 shared buffers in place, or 3 separate ones.
    std::size_t count = inPlace ? std::max(inputs_, outputs_) : inputs_ + outputs_;
    // At least one sample per channel, so a block size of zero still gives real pointers.
    storage_.assign(count, std::vector<Sample>(std::max<std::size_t>(frames, 1)));
    saved_ = storage_;
    for (int c = 0; c < inputs_; ++c) inputPointers_.push_back(storage_[c].data());
    for (int c = 0; c < outputs_; ++c) outputPointers_.push_back(storage_[outputSlot(c)].data());
    // Never hand the plug-in a null array, even with no channels.
    inputPointers_.push_back(nullptr);
    outputPointers_.push_back(nullptr);
  }

  // Fills everything first, then copies the input over it. What remains of the fill is the
  // separate outputs, the tail of a short block and, in place, outputs beyond the last input.
  void load(const AudioData& input, std::size_t start, std::size_t frames, double fill) {
    for (auto& channel : storage_) std::fill(channel.begin(), channel.end(), static_cast<Sample>(fill));
    for (int c = 0; c < inputs_; ++c) {
      for (std::size_t f = 0; f < frames; ++f)
        storage_[c][f] = static_cast<Sample>(input.channels[c][start + f]);
    }
    // The snapshot must follow the input copy, since the checks after processing compare with
    // exactly what the plug-in was given.
    saved_ = storage_;
  }

  Sample** inputs() { return inputPointers_.data(); }
  Sample** outputs() { return outputPointers_.data(); }

  bool inputsUntouched() const {
    // In place, writing an output also writes the input buffer, so the question has no meaning.
    if (inPlace_) return true;
    for (int c = 0; c < inputs_; ++c) {
      if (!sameBits(storage_[c], saved_[c])) return false;
    }
    return true;
  }

  // Compares whole buffers, including samples past a short block's frames. An output rewritten
  // with the bits it already held counts as untouched, as when audio passes through unchanged in
  // place.
  bool outputsUntouched() const {
    for (int c = 0; c < outputs_; ++c) {
      if (!sameBits(storage_[outputSlot(c)], saved_[outputSlot(c)])) return false;
    }
    return true;
  }

  // The output must already have a channel for each plug-in output. Only the frames asked for are
  // taken, not the tail of a short block.
  void append(AudioData& output, std::size_t frames) const {
    for (int c = 0; c < outputs_; ++c) {
      const Sample* out = outputPointers_[c];
      output.channels[c].insert(output.channels[c].end(), out, out + frames);
    }
  }

 private:
  std::size_t outputSlot(int channel) const {
    // With 2 inputs, output 0 is buffer 2 when separate and buffer 0 in place.
    return static_cast<std::size_t>(inPlace_ ? channel : inputs_ + channel);
  }

  // NaN outputs must count as written when they replaced a number, so compare bits.
  static bool sameBits(const std::vector<Sample>& a, const std::vector<Sample>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](Sample x, Sample y) {
      return std::memcmp(&x, &y, sizeof(Sample)) == 0;
    });
  }

  bool inPlace_;
  int inputs_;
  int outputs_;
  std::vector<std::vector<Sample>> storage_;
  std::vector<std::vector<Sample>> saved_;
  std::vector<Sample*> inputPointers_;
  std::vector<Sample*> outputPointers_;
};

// Two overloads let processBlocks choose the plug-in's entry by sample type alone.
void process(Plugin& plugin, float** inputs, float** outputs, VstInt32 frames) {
  plugin.processReplacing(inputs, outputs, frames);
}
void process(Plugin& plugin, double** inputs, double** outputs, VstInt32 frames) {
  plugin.processDoubleReplacing(inputs, outputs, frames);
}

template <typename Sample>
void processBlocks(Plugin& plugin, const AudioRunSpec& spec, const AudioData& input,
                   std::size_t total, AudioRunResult& result) {
  const AEffect& record = plugin.record();
  std::size_t block = static_cast<std::size_t>(std::max<VstInt32>(spec.blockSize, 0));
  BlockBuffers<Sample> buffers(record.numInputs, record.numOutputs, spec.inPlace, block);
  // Rounds up: 2500 frames in blocks of 1024 take 3523 / 1024 = 3 calls, the last with 452 frames.
  // A total of zero makes no call unless the block size is zero too.
  std::size_t calls = block == 0 ? static_cast<std::size_t>(spec.zeroCalls) : (total + block - 1) / block;
  for (std::size_t call = 0; call < calls; ++call) {
    std::size_t start = call * block;
    // The inner minimum keeps the unsigned subtraction from wrapping below zero.
    std::size_t frames = std::min(block, total - std::min(start, total));
    buffers.load(input, start, frames, spec.fill);
    process(plugin, buffers.inputs(), buffers.outputs(), static_cast<VstInt32>(frames));
    // Both flags accumulate: one call that writes a buffer clears its flag for the whole run.
    result.inputsUntouched = result.inputsUntouched && buffers.inputsUntouched();
    result.outputsUntouched = result.outputsUntouched && buffers.outputsUntouched();
    buffers.append(result.output, frames);
    // Moved on after the call, so during processing the position is that of the block's first
    // frame. The load and store are separate steps, so an update by another thread in between
    // would be lost.
    hostState().samplePosition = hostState().samplePosition.load() + static_cast<double>(frames);
    result.frames += static_cast<long long>(frames);
    ++result.calls;
  }
}

// Two runs whose outputs have the same digest gave the same bits.
std::uint64_t digestOf(const std::vector<double>& channel) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (double v : channel) {
    std::uint64_t bits;
    // Hashing the bits, not the value, keeps 0.0 and -0.0 apart and lets NaNs be compared.
    std::memcpy(&bits, &v, sizeof bits);
    // Takes the low byte first by shifting, so the digest does not depend on the machine's byte
    // order.
    for (int i = 0; i < 8; ++i) hash = (hash ^ ((bits >> (8 * i)) & 0xff)) * 0x100000001b3u;
  }
  return hash;
}

ChannelStats statsOf(const std::vector<double>& channel) {
  ChannelStats stats;
  stats.digest = digestOf(channel);
  if (channel.empty()) return stats;
  stats.first = channel.front();
  stats.last = channel.back();
  for (double v : channel) {
    // One NaN or infinity would spoil the peak and sum, so these are only counted. Samples 0.5,
    // NaN, -2 give peak 2, sum -1.5 and one non-finite; first and last are kept as they are.
    if (!std::isfinite(v)) {
      ++stats.nonFinite;
      continue;
    }
    stats.peak = std::max(stats.peak, std::fabs(v));
    stats.sum += v;
  }
  return stats;
}

// Alternates the parameter between two values until the audio is done; it
// starts before the audio so the two threads really overlap.
void automate(Plugin& plugin, VstInt32 index, std::atomic<bool>& started,
              const std::atomic<bool>& done, long long& sets) {
  started = true;
  while (!done) {
    // The first set is 0.75, the next 0.25, and so on.
    plugin.setParameter(index, sets % 2 ? 0.25f : 0.75f);
    // A plain counter is enough because runAudio reads it only after joining this thread.
    ++sets;
    std::this_thread::yield();
  }
}

// Saves and restores the state in turn until the audio is done, as a host's
// editor thread does on preset changes; started like automate().
void restore(Plugin& plugin, const std::vector<char>& chunk, std::atomic<bool>& started,
             const std::atomic<bool>& done, long long& restores) {
  started = true;
  std::vector<char> bytes;
  while (!done) {
    void* saved = nullptr;
    (void)plugin.dispatch(effGetChunk, 0, 0, &saved);
    // A fresh copy each time: the plug-in may keep nothing of the host's buffer.
    bytes = chunk;
    plugin.dispatch(effSetChunk, 0, static_cast<VstIntPtr>(bytes.size()), bytes.data());
    ++restores;
    std::this_thread::yield();
  }
}

}  // namespace

// Blocks until the audio and any helper threads have ended, so the references they hold to the
// arguments and the result stay valid.
AudioRunResult runAudio(Plugin& plugin, const AudioRunSpec& spec, const AudioData& input,
                        std::size_t frames) {
  AudioRunResult result;
  result.output.sampleRate = hostState().sampleRate.load();
  // One empty channel per output must exist before the audio thread starts appending.
  result.output.channels.assign(std::max(plugin.record().numOutputs, 0), {});
  const bool restoring = !spec.restoreChunk.empty();
  // The audio waits for every second thread there is.
  const int waiting = (spec.automateIndex >= 0) + restoring;
  std::atomic<bool> automationStarted{false}, restoreStarted{false};
  std::atomic<bool> done{false};
  std::thread automation;
  if (spec.automateIndex >= 0)
    automation = std::thread(automate, std::ref(plugin), spec.automateIndex, std::ref(automationStarted),
                             std::cref(done), std::ref(result.automateSets));
  std::thread restorer;
  if (restoring)
    restorer = std::thread(restore, std::ref(plugin), std::cref(spec.restoreChunk),
                           std::ref(restoreStarted), std::cref(done), std::ref(result.restores));
  std::thread audio([&] {
    // Marking and precision are set from inside the thread, before any processing, because the x87
    // control word belongs to the thread.
    markAudioThread();
    applyAudioX87Precision();
    while (automationStarted.load() + restoreStarted.load() < waiting) std::this_thread::yield();
    if (spec.doublePrecision) {
      processBlocks<double>(plugin, spec, input, frames, result);
    } else {
      processBlocks<float>(plugin, spec, input, frames, result);
    }
    // Read here for the same reason: another thread would report its own control word.
    result.x87Control = x87ControlWord();
    done = true;
  });
  // The audio is joined first, since it is what sets done and lets the helpers leave their loops.
  audio.join();
  if (automation.joinable()) automation.join();
  if (restorer.joinable()) restorer.join();
  for (const auto& channel : result.output.channels) result.stats.push_back(statsOf(channel));
  return result;
}

// The thread keeps references to the plug-in and the stop flag, so both must outlive it; the block
// size is copied.
std::thread startBackgroundAudio(Plugin& plugin, VstInt32 blockSize,
                                 const std::atomic<bool>& stop) {
  return std::thread([&plugin, blockSize, &stop] {
    markAudioThread();
    // Zero or a negative size becomes one frame, so each call makes progress.
    std::size_t block = static_cast<std::size_t>(std::max<VstInt32>(blockSize, 1));
    SignalSpec quiet{SignalKind::sine, 0.1, 440.0, 1};
    // One block of signal is made up front and replayed on each pass, which keeps signal
    // generation out of the loop.
    AudioData input = makeSignal(quiet, std::max(plugin.record().numInputs, 0), block,
                                 hostState().sampleRate.load());
    BlockBuffers<float> buffers(plugin.record().numInputs, plugin.record().numOutputs, false, block);
    while (!stop) {
      buffers.load(input, 0, block, 0.0);
      plugin.processReplacing(buffers.inputs(), buffers.outputs(), static_cast<VstInt32>(block));
      hostState().samplePosition = hostState().samplePosition.load() + static_cast<double>(block);
    }
  });
}
