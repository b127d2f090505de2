/*
 * Plays the host for one plug-in instance: callback requests are answered with values drawn from
 * the running session's input, the same stream the session takes its own steps from, so a request
 * also shifts the choices that follow. File-level pointers tie the callback to the session.
 * beginFuzzHost() must run before the entry point is called, setFuzzHostEffect() once the record
 * is known, and endFuzzHost() before the input goes away. A foreign record or a null event ends
 * the process through fuzzFault().
 */
#include "tests/fuzz/fuzz_host.h"

#include <cstdio>
#include <cstring>

namespace {

FuzzInput* input = nullptr;
AEffect* knownEffect = nullptr;
VstTimeInfo timeInfo{};
char directory[] = "fuzz-host-directory";

FuzzInput& in() {
  // Outside a session the callback still works: this empty input answers every read with 0.
  static FuzzInput nothing(nullptr, 0);
  return input ? *input : nothing;
}

// Mostly the common answers, sometimes any value at all.
VstIntPtr answer() {
  switch (in().byte() % 4) {
    case 0: return 0;
    case 1: return 1;
    case 2: return -1;
    default: return static_cast<VstIntPtr>(static_cast<std::int32_t>(in().u32()));
  }
}

// Of 256 byte values, 0 to 4 pick from the table, 5 to 7 give any 32-bit value and the other 248
// give 2400, as does spent input, whose 0 picks the first entry.
VstIntPtr versionAnswer() {
  constexpr VstIntPtr versions[] = {2400, 2300, 2, 1, 0};
  const std::uint8_t pick = in().byte();
  if (pick < 5) return versions[pick];
  if (pick < 8) return static_cast<VstIntPtr>(static_cast<std::int32_t>(in().u32()));
  return 2400;
}

// Any field may hold anything: a host's clock is not bound to be sane.
VstIntPtr timeAnswer(VstIntPtr mask) {
  if (in().byte() % 8 == 0) return 0;
  const bool wild = in().flag();
  timeInfo = VstTimeInfo{};
  timeInfo.samplePos = wild ? in().anyDouble() : in().u32();
  timeInfo.sampleRate = wild ? in().anyDouble() : 44100.0;
  timeInfo.nanoSeconds = in().anyDouble();
  timeInfo.ppqPos = wild ? in().anyDouble() : in().u16() / 16.0;
  timeInfo.tempo = wild ? in().anyDouble() : 20.0 + in().u16() % 980;
  timeInfo.barStartPos = in().anyDouble();
  timeInfo.cycleStartPos = in().anyDouble();
  timeInfo.cycleEndPos = in().anyDouble();
  timeInfo.timeSigNumerator = wild ? static_cast<VstInt32>(in().u32()) : in().range(1, 16);
  timeInfo.timeSigDenominator = wild ? static_cast<VstInt32>(in().u32()) : 1 << in().range(0, 4);
  timeInfo.smpteOffset = static_cast<VstInt32>(in().u32());
  timeInfo.smpteFrameRate = in().range(0, 15);
  timeInfo.samplesToNextClock = static_cast<VstInt32>(in().u32());
  // A tame answer sets all flags asked for plus random ones among the low eight, so it can claim
  // fields nobody requested.
  timeInfo.flags = static_cast<VstInt32>(wild ? in().u32() : static_cast<std::uint32_t>(mask) | in().byte());
  return reinterpret_cast<VstIntPtr>(&timeInfo);
}

// The host writes into the plug-in's buffer no more than the published limit.
VstIntPtr stringAnswer(void* ptr, int limit) {
  if (!ptr || in().byte() % 4 == 0) return 0;
  const std::string text = in().text(static_cast<std::size_t>(limit));
  std::memcpy(ptr, text.c_str(), text.size() + 1);
  return 1;
}

// What the plug-in hands the host must be readable as far as it claims.
void readEvents(const void* ptr) {
  const auto* events = static_cast<const VstEvents*>(ptr);
  if (!events) return;
  VstEvent* const* each = events->events;
  for (VstInt32 i = 0; i < events->numEvents; ++i) {
    if (!each[i]) fuzzFault("event list sent to the host holds a null event");
    // The volatile read makes the compiler really load from the event, so a dangling pointer can
    // show here.
    volatile VstInt32 type = each[i]->type;
    (void)type;
  }
}

}  // namespace

void beginFuzzHost(FuzzInput& session) {
  input = &session;
  knownEffect = nullptr;
}

void endFuzzHost() {
  input = nullptr;
  knownEffect = nullptr;
}

void setFuzzHostEffect(AEffect* effect) { knownEffect = effect; }

void fuzzFault(const char* what) {
  std::fprintf(stderr, "fuzz session: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

VstIntPtr fuzzHostCallback(AEffect* effect, VstInt32 opcode, VstInt32 /*index*/, VstIntPtr value,
                           void* ptr, float /*opt*/) {
  // Null passes, and so does any record until setFuzzHostEffect() has run, because the plug-in may
  // call back while the entry point is still building its record.
  if (effect && knownEffect && effect != knownEffect)
    fuzzFault("host callback called with a record that is not the instance's");
  switch (opcode) {
    case audioMasterVersion: return versionAnswer();
    case audioMasterGetTime: return timeAnswer(value);
    case audioMasterGetVendorString: return stringAnswer(ptr, kVstMaxVendorStrLen);
    case audioMasterGetProductString: return stringAnswer(ptr, kVstMaxProductStrLen);
    case audioMasterGetDirectory: return in().flag() ? reinterpret_cast<VstIntPtr>(directory) : 0;
    case audioMasterProcessEvents:
      readEvents(ptr);
      return answer();
    case audioMasterCanDo:
      if (ptr) (void)std::strlen(static_cast<const char*>(ptr));
      return answer();
    default: return answer();
  }
}
