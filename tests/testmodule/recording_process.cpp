#include <algorithm>
#include <cstring>

#include "tests/testmodule/recording_state.h"

namespace {

constexpr std::size_t kMidiLogSize = 256;

// Everything queued since the last block; each event goes back to the host too,
// so the host's record of incoming events can be checked.
void drainMidi(RecordingState& state) {
  ReceivedMidi event{};
  while (Plux_ReceiveMidi(state.plux, &event.deltaFrames, &event.status, &event.data1,
                          &event.data2)) {
    if (state.midi.size() < kMidiLogSize) state.midi.push_back(event);
    Plux_SendMidi(state.plux, event.deltaFrames, event.status, event.data1, event.data2);
  }
}

template <typename Sample>
void process(CPlux* plux, Sample** inputs, Sample** outputs, std::int32_t frames) {
  RecordingState& state = stateOf(plux);
  drainMidi(state);
  ++state.processCalls;
  state.processedFrames += frames;
  std::int32_t ins = Plux_GetNumInputs(plux);
  std::int32_t outs = Plux_GetNumOutputs(plux);
  for (std::int32_t c = 0; c < outs; ++c) {
    Sample* out = outputs[c];
    if (c >= ins) {
      std::fill(out, out + frames, Sample(0));
      continue;
    }
    const Sample* in = inputs[c];
    for (std::int32_t i = 0; i < frames; ++i)
      out[i] = static_cast<Sample>(in[i] * state.alpha + state.beta);
  }
  // What a faulty plug-in does, so the host's check of its inputs can be seen to work.
  if (state.scribble && frames > 0) {
    for (std::int32_t c = 0; c < ins; ++c) inputs[c][frames - 1] = Sample(-1);
  }
}

}  // namespace

void processFloat(CPlux* plux, float** inputs, float** outputs, std::int32_t frames) {
  process(plux, inputs, outputs, frames);
}

void processDouble(CPlux* plux, double** inputs, double** outputs, std::int32_t frames) {
  process(plux, inputs, outputs, frames);
}
