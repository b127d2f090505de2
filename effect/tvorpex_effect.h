// The Quentarophonics effect: a low cut, a strong automatic gain stage, a
// re-centring of the waveform and a hard clip, behind four switches. The class
// is split over the sources of this folder, one concern each; the first lines
// of each say which.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "effect/chain_factors.h"
#include "effect/switches.h"
#include "runtime/shared_values.h"
#include "runtime/tvorpex.h"
#include "runtime/value_rules.h"

// What the host told us, and the copies that section code reads. The host value
// is what initRefresh and blockPrelude write; sectionPreamble refreshes the copy.
// A resume or a restore writes them on the host's thread, every section's
// preamble on its own, the audio thread reads them: all accesses are shared.
struct alignas(kSharedRealAlignment) HostValues {
  double hostSampleRate = 0.0;
  double hostInputCount = 0.0;
  double hostBlockSize = 0.0;
  double hostTempo = 0.0;
  double hostTimeSigNumerator = 0.0;
  double hostTimeSigDenominator = 0.0;
  double currentSampleRate = 0.0;
  double currentInputCount = 0.0;
  double currentBlockSize = 0.0;
  double currentTempo = 0.0;
  double currentTimeSigNumerator = 0.0;
  double currentTimeSigDenominator = 0.0;
  double playState = 0.0;  // 1 playing, plus 4 recording
  double playPosition = 0.0;  // in quarter notes
  double lastTickTime = 0.0;  // seconds since 1970, microseconds as fraction
  double displayUpdateRequest = 0.0;
  double latencyRequest = 0.0;
  double latencyReported = 0.0;
};

// The state of the per-frame chain; the four levels are what the editor draws.
// Only the audio thread touches it, except the levels, which the editor reads,
// and the pre-filter states, which a resume or a restore clears while audio may
// run: those are accessed as shared values.
struct alignas(kSharedRealAlignment) ChainState {
  double inputEnvelopeLeft = 0.0;
  double inputEnvelopeRight = 0.0;
  double inputLevelLeft = 0.0;
  double inputLevelRight = 0.0;
  double signalLeft = 0.0;
  double signalRight = 0.0;
  double preFilterPrevInLeft = 0.0;
  double preFilterPrevInRight = 0.0;
  double preFilterPrevOutLeft = 0.0;
  double preFilterPrevOutRight = 0.0;
  double detectorInput = 0.0;
  double detectorEnvelope = 0.0;
  double detectorLevel = 0.0;
  double preCompGain = 0.0;
  double runningMaxLeft = 0.0;
  double runningMinLeft = 0.0;
  double runningMaxRight = 0.0;
  double runningMinRight = 0.0;
  double outputEnvelopeLeft = 0.0;
  double outputEnvelopeRight = 0.0;
  double outputLevelLeft = 0.0;
  double outputLevelRight = 0.0;
};

// How far the centring stage's running maximum and minimum follow a working
// value. An input within +-2 (+6 dBFS) keeps every working value within +-4:
// mono takes a mean, the pre-filter's gain is at most 2 (the sum of the
// magnitudes of its impulse response, 1 + 0.1 / (1 - 0.9)), pre-compression
// lowers anything above full scale. Up to 4.5, a margin of 1 dB, the stage is
// therefore untouched for every sane signal; beyond it lies no signal but a
// fault upstream (a filter blown up, a corrupt sample). The reach is also how
// far the extremes must fall back after such a fault, at the sample rate x
// 1e-7 per frame: (4.5 - 0.5) / 0.00441 frames, 21 ms, at 44.1 kHz.
inline constexpr double kCentringReach = 4.5;

// How far the pre-filter's two states follow its input and its output. Within
// +-2 the input state stays within +-2 and the output within +-4, so the
// filter is untouched for every sane signal. Past the reach a single huge
// sample would ring as -0.1 x its size x 0.9 ^ n: for a sample of 1e30 that is
// 14 ms beyond full scale at 44.1 kHz, for the largest double 150 ms, before
// the centring stage could even start to fall back. Held at the reach, the
// ringing is gone after a few frames; the sample itself still passes on.
inline constexpr double kPreFilterReach = 4.5;

class TVorpexEffect : public TVorpex {
 public:
  TVorpexEffect();
  ~TVorpexEffect() override;

  void doSlider() override;
  void doBlock() override;
  void doSample() override;
  void doOpen() override;
  void doInit() override;
  void doGfx() override;
  void doSerialize() override;

  // Pieces at the starts of sections.
  void initRefresh();
  void sectionPreamble();
  void blockPrelude();

  HostValues host;
  ChainState chain;
  alignas(kSharedRealAlignment) double versionNumber = 0.0;  // set by init, drawn by the editor
  double serializeIndex = 0.0;

  // ---- editor picture -------------------------------------------------------
  // The drawing section, its drawing services and its variables live here and
  // in editor_picture.cpp, editor_buttons.cpp, drawing_services.cpp and
  // drawing_text.cpp. doOpen zeroes the picture's variables through
  // resetPictureVariables, as it does every other effect variable.
  void resetPictureVariables();

  // Drawing services: each works on the draw context the adapter publishes
  // while the view paints, and does nothing visible outside a drawing.
  void drawPrologue();
  void selectFont(std::int32_t slot, const std::string& face, double size);
  void drawText(const std::string& text);
  void lineTo(double x, double y);
  double drawNumber(double n, double digits);
  double drawLine(double x1, double y1, double x2, double y2, double antiAlias);
  double fillRect(double x, double y, double w, double h);
  double drawRectTo(double x, double y);
  double drawImage(double image, double scale, double rotation);

  // The current colour (0..1 per channel), the editor size and mouse state as
  // the drawing found them, and the packed clear colour (0: no clear).
  struct DrawingVariables {
    double colorRed = 0.0;
    double colorGreen = 0.0;
    double colorBlue = 0.0;
    double colorAlpha = 0.0;
    double drawWidth = 0.0;
    double drawHeight = 0.0;
    double drawMouseButtons = 0.0;
    double drawMouseX = 0.0;
    double drawMouseY = 0.0;
    double clearColor = 0.0;
  };
  // What the picture keeps from one drawing to the next.
  struct PictureVariables {
    double pictureWidth = 0.0;
    double pictureHeight = 0.0;
    double veilAlpha = 0.0;
    double veilPhase = 0.0;  // radians, 0 to 2 pi
    double buttonLatch = 0.0;  // shared by the four buttons
  };
  DrawingVariables drawing;
  PictureVariables picture;

 private:
  void setColor(double red, double green, double blue, double alpha);
  void drawVeil();
  void drawMeter(double x, double y, double levelLeft, double levelRight);
  void drawButtons();
  void drawVersion();
  void drawBorder();
  // ---- end of editor picture ------------------------------------------------

  // Each stage of the per-frame chain, in the order doSample runs them.
  void measureInput();
  void selectPair();
  void preFilter();
  void detectLevel();
  void preCompress();
  void centre();
  void writeOutput();
  void measureOutput();

  // Derived from currentSampleRate; recomputed only when it changes.
  ChainFactors factors;
  double factorsRate = std::numeric_limits<double>::quiet_NaN();
};

// Inline: the per-frame section starts with it. The host values change at a
// resume or a restore, and the copies almost never: every copy holds a value
// that passed the store guard, so a host value with the same bits as its copy
// passed it too, and refreshing would store the copy's own bits again. One test
// over the six pairs spares the six guards and stores of nearly every frame;
// each value is still read once, and a copy that differs is refreshed whole.
inline void TVorpexEffect::sectionPreamble() {
  // The host values may be written meanwhile by a resume on another thread.
  const auto refresh = [](double& current, double fromHost) {
    storeShared(current, values::finiteOrZero(fromHost));
  };
  const auto differs = [](const double& current, double fromHost) {
    return std::bit_cast<std::uint64_t>(loadShared(current)) ^
           std::bit_cast<std::uint64_t>(fromHost);
  };
  const double sampleRate = loadShared(host.hostSampleRate);
  const double inputCount = loadShared(host.hostInputCount);
  const double blockSize = loadShared(host.hostBlockSize);
  const double tempo = loadShared(host.hostTempo);
  const double numerator = loadShared(host.hostTimeSigNumerator);
  const double denominator = loadShared(host.hostTimeSigDenominator);
  if ((differs(host.currentSampleRate, sampleRate) | differs(host.currentInputCount, inputCount) |
       differs(host.currentBlockSize, blockSize) | differs(host.currentTempo, tempo) |
       differs(host.currentTimeSigNumerator, numerator) |
       differs(host.currentTimeSigDenominator, denominator)) == 0)
    return;
  refresh(host.currentSampleRate, sampleRate);
  refresh(host.currentInputCount, inputCount);
  refresh(host.currentBlockSize, blockSize);
  refresh(host.currentTempo, tempo);
  refresh(host.currentTimeSigNumerator, numerator);
  refresh(host.currentTimeSigDenominator, denominator);
}
