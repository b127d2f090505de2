/*
 * Keeps the chosen precision in one atomic, so threads share it without a lock.
 */
#include <atomic>

#include "host/x87_precision.h"

namespace {
std::atomic<int> chosenBits{0};
}

void setAudioX87Precision(int bits) { chosenBits = bits; }
int audioX87Precision() { return chosenBits.load(); }
