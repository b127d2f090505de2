// The host's values as the sections see them: read at init and at every block,
// and copied for section code at the start of each section.
#include "adapter/plux.h"
#include "effect/tvorpex_effect.h"
#include "runtime/runtime_services.h"

namespace {
constexpr double kTickSeconds = 0.25;
constexpr double kPlaying = 1.0;
constexpr double kRecording = 4.0;
}  // namespace

void TVorpexEffect::initRefresh() {
  host.hostSampleRate = finiteOrZero(Plux_GetSampleRate(pPlux));
  host.hostInputCount = finiteOrZero(Plux_GetNumInputs(pPlux));
  host.hostBlockSize = finiteOrZero(Plux_GetBlockSize(pPlux));
  host.hostTempo = finiteOrZero(Plux_GetTempo(pPlux));
}

// The host's display is refreshed at most once a quarter second, at the first
// block after it; a latency change is reported once, at the next block.
void TVorpexEffect::blockPrelude() {
  if (wallClockSeconds() - host.lastTickTime > kTickSeconds) {
    if (isTrue(host.displayUpdateRequest)) {
      host.displayUpdateRequest = 0.0;
      Plux_UpdateDisplay(pPlux);
    }
    host.lastTickTime = finiteOrZero(wallClockSeconds());
  }
  if (!nearlyEqual(host.latencyRequest, host.latencyReported)) {
    host.latencyReported = finiteOrZero(host.latencyRequest);
    Plux_SetInitialDelay(pPlux, toInt(host.latencyRequest));
  }
  double tempo = 0.0;
  double numerator = 0.0;
  double denominator = 0.0;
  if (Plux_GetTempoAndTimeSig(pPlux, &tempo, &numerator, &denominator) != 0) {
    host.hostTempo = finiteOrZero(tempo);
    host.hostTimeSigNumerator = finiteOrZero(numerator);
    host.hostTimeSigDenominator = finiteOrZero(denominator);
  }
  const double playing = Plux_IsPlaying(pPlux) != 0 ? kPlaying : 0.0;
  const double recording = Plux_IsRecording(pPlux) != 0 ? kRecording : 0.0;
  host.playState = playing + recording;
  host.playPosition = finiteOrZero(Plux_GetPpqPos(pPlux));
}
