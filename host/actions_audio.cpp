/*
 * Runs audio through the plug-in for one action. The arguments become a ProcessRequest, the
 * request yields input samples from a made signal or a WAV file, and after the queued events are
 * sent runAudio does the processing. Bad arguments, channel counts, a missing entry point and an
 * unreadable input are refused before the events go out, so those failures leave the queue as it
 * was. Loading may still change the request: a WAV file decides the frame count that the later
 * steps use. The findings go out as report lines and, on demand, as WAV files.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "host/action_args.h"
#include "host/actions.h"
#include "host/audio_run.h"
#include "host/host_state.h"
#include "host/parse.h"
#include "host/report.h"
#include "host/signal_source.h"
#include "host/x87_precision.h"

namespace {

struct ProcessRequest {
  std::string source;
  SignalSpec signal;
  long long frames = 4096;
  // Tells an explicit frames= from the default of 4096: a WAV file is shortened only when a length
  // was asked for.
  bool framesGiven = false;
  std::string inputPath;
  std::string outputPath;
  std::string savedInputPath;  // the input as the plug-in got it, for listening side by side
  double offset = 0.0;  // added to every sample of a made signal
  AudioRunSpec run;
};

// Both bounds are inclusive and are tested as long long before the cast, so Target has to be wide
// enough for low..high.
template <typename Target>
bool integerKey(const Action& action, const std::string& key, const std::string& value,
                long long low, long long high, Target& target) {
  auto parsed = parseInteger(value);
  if (!parsed || *parsed < low || *parsed > high)
    return failAction(action, key + " must be an integer in " + std::to_string(low) + ".." +
                                  std::to_string(high));
  target = static_cast<Target>(*parsed);
  return true;
}

bool realKey(const Action& action, const std::string& key, const std::string& value,
             double& target) {
  auto parsed = parseReal(value);
  if (!parsed) return failAction(action, key + " must be a number");
  target = *parsed;
  return true;
}

// Prints nothing for an unknown word; readKey then falls through to its last line, which makes the
// error.
bool choiceKey(const std::string& value, const char* yes, const char* no, bool& target) {
  if (value != yes && value != no) return false;
  target = value == yes;
  return true;
}

// Reads the chunk while the arguments are parsed, so a bad path stops the action before any audio
// runs. An empty file is refused because an empty restoreChunk means that no restore was asked
// for.
bool chunkFileKey(const Action& action, const std::string& path, std::vector<char>& chunk) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return failAction(action, "cannot read " + path);
  chunk.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (chunk.empty()) return failAction(action, "empty chunk file " + path);
  return true;
}

// Each key overwrites its own field, so a key given twice takes the later value.
bool readKey(const Action& action, const std::string& key, const std::string& value,
             ProcessRequest& request) {
  AudioRunSpec& run = request.run;
  if (key == "frames") {
    request.framesGiven = true;
    return integerKey(action, key, value, 0, 1LL << 28, request.frames);
  }
  if (key == "block") return integerKey(action, key, value, 0, 1 << 24, run.blockSize);
  if (key == "calls") return integerKey(action, key, value, 0, 1 << 20, run.zeroCalls);
  if (key == "seed") return integerKey(action, key, value, 0, 0xffffffffLL, request.signal.seed);
  // Zero is the lowest index accepted, because reportResult reads a negative automateIndex as no
  // automation.
  if (key == "automate") return integerKey(action, key, value, 0, (1LL << 31) - 1, run.automateIndex);
  if (key == "restore") return chunkFileKey(action, value, run.restoreChunk);
  if (key == "amp") return realKey(action, key, value, request.signal.amplitude);
  if (key == "freq") return realKey(action, key, value, request.signal.frequency);
  if (key == "fill") return realKey(action, key, value, run.fill);
  if (key == "dc") return realKey(action, key, value, request.offset);
  if (key == "in") {
    request.inputPath = value;
    return true;
  }
  if (key == "out") {
    request.outputPath = value;
    return true;
  }
  if (key == "save-in") {
    request.savedInputPath = value;
    return true;
  }
  // A wrong word makes the condition false instead of returning, so precision=half ends at the
  // final "unknown or bad key" line.
  if (key == "precision" && choiceKey(value, "double", "float", run.doublePrecision)) return true;
  if (key == "buffers" && choiceKey(value, "inplace", "separate", run.inPlace)) return true;
  return failAction(action, "unknown or bad key: " + key + "=" + value);
}

// The first argument names the source, and the others must be key=value pairs. The signal keys and
// dc are accepted with wav too, but loadInput applies them only to made signals.
bool parseRequest(const Action& action, ProcessRequest& request) {
  // Set before the keys are read, so that block= can override the host's current size.
  request.run.blockSize = hostState().blockSize.load();
  request.source = textArg(action, 0, "sine");
  // Starts at 1 because argument 0 is the source; a key put first would be looked up as a signal
  // name.
  for (std::size_t i = 1; i < action.args.size(); ++i) {
    auto [key, value] = splitKeyValue(action.args[i]);
    if (!readKey(action, key, value, request)) return false;
  }
  if (request.source == "wav") {
    if (request.inputPath.empty()) return failAction(action, "wav needs in=PATH");
    return true;
  }
  auto kind = signalKindNamed(request.source);
  if (!kind) return failAction(action, "unknown signal: " + request.source);
  request.signal.kind = *kind;
  return true;
}

// A file with fewer channels than the plug-in's inputs repeats its last channel;
// extra channels are left out.
bool loadInput(const Action& action, ProcessRequest& request, int inputs, AudioData& input) {
  double rate = hostState().sampleRate.load();
  if (request.source != "wav") {
    input = makeSignal(request.signal, static_cast<std::size_t>(inputs),
                       static_cast<std::size_t>(request.frames), rate);
    for (auto& channel : input.channels)
      for (double& v : channel) v += request.offset;
    return true;
  }
  AudioData file;
  std::string error;
  if (!readWav(request.inputPath, file, error)) return failAction(action, error);
  reportDouble("process.in.rate", file.sampleRate);
  report("process.in.channels", static_cast<std::int64_t>(file.channels.size()));
  std::size_t frames = file.frames();
  // The key can shorten a file but not lengthen it: with 1000 frames in the file, frames=256 gives
  // 256 and frames=4096 still gives 1000.
  if (request.framesGiven) frames = std::min(frames, static_cast<std::size_t>(request.frames));
  // Written back because saveInput and runAudio take their length from the request.
  request.frames = static_cast<long long>(frames);
  // The samples are not resampled here; the file's own rate stays attached to them.
  input.sampleRate = file.sampleRate;
  input.channels.clear();
  for (int c = 0; c < inputs; ++c) {
    // With a stereo file and four inputs, the inputs get file channels 0, 1, 1 and 1.
    const auto& source = file.channels[std::min<std::size_t>(c, file.channels.size() - 1)];
    input.channels.emplace_back(source.begin(), source.begin() + static_cast<long>(frames));
  }
  return true;
}

// Takes the input by value, so the resize changes a copy and the run still gets the original.
bool saveInput(const Action& action, const ProcessRequest& request, AudioData input) {
  for (auto& channel : input.channels) channel.resize(static_cast<std::size_t>(request.frames));
  std::string error;
  if (!writeWav(request.savedInputPath, input, error)) return failAction(action, error);
  report("process.in.wav", request.savedInputPath);
  return true;
}

// Lines that depend on a setting, such as automation or restores, appear only when that setting
// was used, so a reader of the output must allow for their absence.
void reportResult(const ProcessRequest& request, const AudioRunResult& result) {
  report("process.frames", result.frames);
  report("process.calls", result.calls);
  report("process.block", request.run.blockSize);
  report("process.precision", request.run.doublePrecision ? "double" : "float");
  report("process.buffers", request.run.inPlace ? "inplace" : "separate");
  if (!request.run.inPlace) report("process.inputs.untouched", result.inputsUntouched ? 1 : 0);
  report("process.outputs.untouched", result.outputsUntouched ? 1 : 0);
  if (request.run.automateIndex >= 0) report("process.automate.sets", result.automateSets);
  if (!request.run.restoreChunk.empty()) report("process.restores", result.restores);
  for (std::size_t c = 0; c < result.stats.size(); ++c) {
    const ChannelStats& stats = result.stats[c];
    std::string key = "process.out." + std::to_string(c);
    reportDouble(key + ".peak", stats.peak);
    reportDouble(key + ".sum", stats.sum);
    reportDouble(key + ".first", stats.first);
    reportDouble(key + ".last", stats.last);
    report(key + ".nonfinite", stats.nonFinite);
    // Sixteen hexadecimal digits and the terminator need 17 bytes.
    char digest[24];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(stats.digest));
    report(key + ".digest", digest);
  }
  if (audioX87Precision() != 0) report("process.x87.control", result.x87Control);
}

}  // namespace

bool actionProcess(Session& session, const Action& action) {
  ProcessRequest request;
  if (!parseRequest(action, request)) return false;
  const AEffect& record = session.plugin.record();
  // Tested before loadInput turns the input count into a size, where a negative number would
  // become a huge one.
  if (record.numInputs < 0 || record.numOutputs < 0 || record.numInputs > 64 ||
      record.numOutputs > 64)
    return failAction(action, "the plug-in reports impossible channel counts");
  // Only the entry for the chosen precision matters: a plug-in with processReplacing alone passes
  // with float and is refused with double.
  if (request.run.doublePrecision ? !record.processDoubleReplacing : !record.processReplacing)
    return failAction(action, "the plug-in has no entry for this precision");
  AudioData input;
  if (!loadInput(action, request, record.numInputs, input)) return false;
  if (!request.savedInputPath.empty() && !saveInput(action, request, input)) return false;
  // The result is ignored because an empty queue is no error here. This stays after the last check
  // that can fail before the run, since sending empties the queue.
  sendPendingEvents(session);
  AudioRunResult result = runAudio(session.plugin, request.run, input,
                                    static_cast<std::size_t>(request.frames));
  reportResult(request, result);
  if (request.outputPath.empty()) return true;
  std::string error;
  // The figures are already printed by now, so a failed write makes the action false without
  // losing them.
  if (!writeWav(request.outputPath, result.output, error)) return failAction(action, error);
  report("process.wav", request.outputPath);
  return true;
}
