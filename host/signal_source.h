// Test signals the host makes itself, so a run needs no input file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/wav_file.h"

enum class SignalKind { sine, noise, constant, alternating, silence, impulse, demo };

std::optional<SignalKind> signalKindNamed(const std::string& name);

struct SignalSpec {
  SignalKind kind = SignalKind::sine;
  double amplitude = 0.5;
  double frequency = 440.0;
  std::uint32_t seed = 1;
};

// Every channel carries the same signal, except noise, which differs per channel.
// `demo` ignores the amplitude and frequency: it is the fixed programme of the
// demo (a chord over a low rumble and a DC offset, a quiet passage from 4 to 6 s,
// a loud one above full scale from 7 to 8 s).
AudioData makeSignal(const SignalSpec& spec, std::size_t channels, std::size_t frames,
                     double sampleRate);
