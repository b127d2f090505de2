// Results that must be the same bit for bit in the native and the 32-bit
// Windows build: both targets' 64-bit IEEE arithmetic gives one answer, and the
// chain's logarithm and exponentials are its own. Both builds, and the
// test of the built module, check this one table.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

struct GoldenFrame {
  int frame;  // counted from 1
  double value;
  float floatValue;
};

// Centring alone at 44.1 kHz on a constant 0.5 in both channels.
inline constexpr GoldenFrame kCentring[] = {
    {1, 0x1p-2, 0x1p-2f},
    {2, 0x1.fb7bf1e8e608p-3, 0x1.fb7bf2p-3f},
    {3, 0x1.f6f7e3d1cc102p-3, 0x1.f6f7e4p-3f},
    {10, 0x1.d75b813016484p-3, 0x1.d75b82p-3f},
    {50, 0x1.22b94d9407898p-3, 0x1.22b94ep-3f},
    {100, 0x1.03ba3443d467p-5, 0x1.03ba34p-5f},
    {113, 0x1.8e757928e07p-9, 0x1.8e757ap-9f},
    {114, 0x1.b5c7cd8989cp-11, 0x1.b5c7cep-11f},
    {115, 0.0, 0.0f},
    {116, 0.0, 0.0f},
    {200, 0.0, 0.0f},
};

// The default chain (every stage on, the bypass off) at 44.1 kHz on a signal
// that gives every stage work: two different channels with an offset (mono,
// pre-filter), a passage beyond full scale (clip, the detector's ceiling), one
// below the detector's floor (its substitute, the largest gain) and a quiet
// one under way back. The logarithms and exponentials of the chain are its
// own, so this too is one answer on both targets.
inline constexpr int kDefaultChainFrames = 2000;

inline std::vector<double> defaultChainInput(int channel) {
  std::uint32_t state = 12345u + 7919u * static_cast<std::uint32_t>(channel);
  std::vector<double> in(kDefaultChainFrames);
  for (int i = 0; i < kDefaultChainFrames; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double noise = state / 2147483648.0 - 1.0;
    const double scale[] = {0.5, 1.8, 0.0005, 0.05};
    in[i] = scale[i / 500] * noise + (channel == 0 ? 0.3 : -0.1);
  }
  return in;
}

struct DefaultChainFrame {
  int frame;  // counted from 1
  double value;  // channel 0 of the double path; channel 1 equals it (mono)
  float floatValue;  // channel 0 of the float path, fed the input as floats
};

// 27 of the frames are clipped; frames 1001 to 1500 get the largest gain.
inline constexpr DefaultChainFrame kDefaultChain[] = {
    {1, 0x1.6a09e667f3bcdp-2, 0x1.6a09e6p-2f},
    {2, 0x1.67c7df5c66c0cp-2, 0x1.67c7ep-2f},
    {3, 0x1.6585d850d9c4dp-2, 0x1.6585d8p-2f},
    {50, -0x1.a60f1745a1f88p-3, -0x1.a60f18p-3f},
    {250, 0x1.0b3b36bf43966p-1, 0x1.0b3b36p-1f},
    {499, 0x1.b880add2e0d2p-6, 0x1.b880eap-6f},
    {500, 0x1.130b4e377f4f4p-2, 0x1.130b5p-2f},
    {501, -0x1.eb622e293b102p-2, -0x1.eb622cp-2f},
    {520, -0x1.4d038c1ecb0bp-6, -0x1.4d037ep-6f},
    {700, 0x1.bbe434d3cc29p-1, 0x1.bbe434p-1f},
    {999, -0x1.3e73e918c5bcep-2, -0x1.3e73eap-2f},
    {1000, 0x1.14332a9a40462p-3, 0x1.14332ep-3f},
    {1001, -0x1.e3d8a911bdecdp-6, -0x1.e3d89p-6f},
    {1200, -0x1.c2d17b6babd54p-5, -0x1.c2d16ep-5f},
    {1499, -0x1.eap-62, -0x1.3ap-62f},
    {1500, 0x1.6p-62, 0x1.5p-62f},
    {1501, -0x1p-61, 0x1p-61f},
    {1750, -0x1.d11700736b872p-7, -0x1.d116fcp-7f},
    {2000, 0x1.141c42e1de18ep-8, 0x1.141c48p-8f}
};

template <typename T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
