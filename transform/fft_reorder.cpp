// fftRun and the in-place reorders between scrambled and natural order. Each
// cycle of T_N is walked once from its leader with one value held aside, so
// every value moves exactly once and no scratch buffer is needed.
#include "transform/fft.h"
#include "transform/fft_tables.h"

namespace {

// Smallest position of every cycle of T_N longer than one, ascending, then 0.
constexpr std::int32_t kLeaders4to32[] = {1, 0};  // shared by 4, 8 and 32 points
constexpr std::int32_t kLeaders16[] = {1, 3, 0};
constexpr std::int32_t kLeaders64[] = {1, 3, 9, 0};
constexpr std::int32_t kLeaders128[] = {1, 3, 4, 9, 14, 0};
constexpr std::int32_t kLeaders256[] = {1, 3, 6, 12, 13, 14, 19, 0};
constexpr std::int32_t kLeaders512[] = {1, 4, 7, 9, 18, 50, 115, 0};
constexpr std::int32_t kLeaders1024[] = {1, 3, 4, 25, 26, 77, 79, 0};
constexpr std::int32_t kLeaders2048[] = {1, 58, 59, 106, 135, 206, 210, 212, 0};
constexpr std::int32_t kLeaders4096[] = {1, 3, 12, 25, 54, 221, 313, 431, 453, 0};
constexpr std::int32_t kLeaders8192[] = {1,   12,  18,  26,  30,  100, 101,  106,  113, 144,
                                         150, 237, 244, 247, 386, 468, 513, 1210, 4839, 0};
constexpr std::int32_t kLeaders16384[] = {1, 3, 6, 24, 1219, 0};
constexpr std::int32_t kLeaders32768[] = {1,   3,   4,   7,   13,   18,   31,   64,   113,  145,
                                          203, 246, 594, 956, 1871, 2439, 4959, 19175, 0};

constexpr std::int32_t kNoLeaders[] = {0};  // 1 and 2 points: the identity

// By log2 of the size.
constexpr CycleLeaderList kCycleLeaderLists[16] = {
    CycleLeaderList(kNoLeaders),    CycleLeaderList(kNoLeaders),    CycleLeaderList(kLeaders4to32),
    CycleLeaderList(kLeaders4to32), CycleLeaderList(kLeaders16),    CycleLeaderList(kLeaders4to32),
    CycleLeaderList(kLeaders64),    CycleLeaderList(kLeaders128),   CycleLeaderList(kLeaders256),
    CycleLeaderList(kLeaders512),   CycleLeaderList(kLeaders1024),  CycleLeaderList(kLeaders2048),
    CycleLeaderList(kLeaders4096),  CycleLeaderList(kLeaders8192),  CycleLeaderList(kLeaders16384),
    CycleLeaderList(kLeaders32768)};

// Positions are walked as unsigned values: they are never negative, and the
// walk along a cycle is one long chain of dependent loads in which a sign
// extension per step would cost a cycle.
using Position = std::uint32_t;

struct Slot {
  double re, im;
};

inline Slot take(const double* buffer, Position i) { return {buffer[2 * i], buffer[2 * i + 1]}; }
inline void put(double* buffer, Position i, Slot v) {
  buffer[2 * i] = v.re;
  buffer[2 * i + 1] = v.im;
}

// Afterwards position i holds what position T[i] held.
void toNatural(double* buffer, const Position* t, CycleLeaderList leaders) {
  for (const std::int32_t leader : leaders) {
    const Position e = Position(leader);
    const Slot held = take(buffer, e);
    Position c = e;
    for (Position j = t[c]; j != e; c = j, j = t[j]) put(buffer, c, take(buffer, j));
    put(buffer, c, held);
  }
}

// Afterwards position T[i] holds what position i held.
void toScrambled(double* buffer, const Position* t, CycleLeaderList leaders) {
  for (const std::int32_t leader : leaders) {
    const Position e = Position(leader);
    Slot held = take(buffer, e);
    for (Position j = t[e]; j != e; j = t[j]) {
      const Slot next = take(buffer, j);
      put(buffer, j, held);
      held = next;
    }
    put(buffer, e, held);
  }
}

void reorder(std::uint32_t log2Size, double* buffer, bool toNaturalOrder) {
  if (log2Size < 2 || log2Size > 15) return;
  // The table's entries are non-negative, so reading them as unsigned is exact.
  const auto* t = reinterpret_cast<const Position*>(fftScrambleTable(std::int32_t{1} << log2Size));
  const CycleLeaderList leaders = kCycleLeaderLists[log2Size];
  if (toNaturalOrder)
    toNatural(buffer, t, leaders);
  else
    toScrambled(buffer, t, leaders);
}

}  // namespace

CycleLeaderList fftCycleLeaderList(std::uint32_t log2Size) {
  return log2Size < 16 ? kCycleLeaderLists[log2Size] : CycleLeaderList(kNoLeaders);
}

void fftRun(std::uint32_t log2Size, double* buffer, std::uint32_t mode) {
  switch (mode) {
    case kFftModeForward:
    case kFftModeInverse:
      if (log2Size >= 1 && log2Size <= 15)
        fftTransform(buffer, std::int32_t{1} << log2Size, static_cast<std::int32_t>(mode));
      return;
    case kFftModeToNatural:
      return reorder(log2Size, buffer, true);
    case kFftModeToScrambled:
      return reorder(log2Size, buffer, false);
    default:
      return;
  }
}
