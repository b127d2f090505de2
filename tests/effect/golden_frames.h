// Results that must be the same bit for bit in the native and the 32-bit
// Windows build: they involve only additions, products, maxima and minima, so
// both targets' 64-bit IEEE arithmetic gives one answer. Both builds, and the
// test of the built module, check this one table.
#pragma once

#include <cstring>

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

template <typename T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
