// The host's values as the sections see them: read at init and at every block,
// and copied for section code at the start of each section.
#include "adapter/plux.h"
#include "effect/tvorpex_effect.h"
#include "runtime/runtime_services.h"

using values::finiteOrZero;
using values::isTrue;
using values::nearlyEqual;
using values::toInt;

namespace {
constexpr double kTickSeconds = 0.25;
constexpr double kPlaying = 1.0;
constexpr double kRecording = 4.0;
}  // namespace

void TVorpexEffect::initRefresh() {
  storeShared(host.hostSampleRate, finiteOrZero(Plux_GetSampleRate(pPlux)));
  storeShared(host.hostInputCount, finiteOrZero(Plux_GetNumInputs(pPlux)));
  storeShared(host.hostBlockSize, finiteOrZero(Plux_GetBlockSize(pPlux)));
  storeShared(host.hostTempo, finiteOrZero(Plux_GetTempo(pPlux)));
}

// The host's display is refreshed at most once a quarter second, at the first
// block after it; a latency change is reported once, at the next block.
void TVorpexEffect::blockPrelude() {
  if (wallClockSeconds() - loadShared(host.lastTickTime) > kTickSeconds) {
    if (isTrue(loadShared(host.displayUpdateRequest))) {
      storeShared(host.displayUpdateRequest, 0.0);
      Plux_UpdateDisplay(pPlux);
    }
    storeShared(host.lastTickTime, finiteOrZero(wallClockSeconds()));
  }
  const double latency = loadShared(host.latencyRequest);
  if (!nearlyEqual(latency, loadShared(host.latencyReported))) {
    storeShared(host.latencyReported, finiteOrZero(latency));
    Plux_SetInitialDelay(pPlux, toInt(latency));
  }
  double tempo = 0.0;
  double numerator = 0.0;
  double denominator = 0.0;
  if (Plux_GetTempoAndTimeSig(pPlux, &tempo, &numerator, &denominator) != 0) {
    storeShared(host.hostTempo, finiteOrZero(tempo));
    storeShared(host.hostTimeSigNumerator, finiteOrZero(numerator));
    storeShared(host.hostTimeSigDenominator, finiteOrZero(denominator));
  }
  const double playing = Plux_IsPlaying(pPlux) != 0 ? kPlaying : 0.0;
  const double recording = Plux_IsRecording(pPlux) != 0 ? kRecording : 0.0;
  storeShared(host.playState, playing + recording);
  storeShared(host.playPosition, finiteOrZero(Plux_GetPpqPos(pPlux)));
}
