/*
 * Packs the arguments of each plug-in call into 32-bit words and sends them through the
 * assembly-level shim together with a stack offset. The offset is either fixed or rotates from
 * call to call, and both the choice and the rotation counter are atomics shared by all threads.
 */
#include <atomic>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "host/plugin_calls.h"
#include "host/stack_shim_i686.h"

// Each argument is passed as exactly one word, which holds only while pointers and VstIntPtr are 4
// bytes wide.
static_assert(sizeof(void*) == 4 && sizeof(VstIntPtr) == 4, "the shim copies 4-byte words");

namespace {

std::atomic<int> chosenOffset{kRotateMisalignment};
std::atomic<unsigned> rotation{0};

std::uint32_t nextOffset() {
  int offset = chosenOffset.load();
  if (offset != kRotateMisalignment) return static_cast<std::uint32_t>(offset);
  // Counter values 0, 1, 2, 3 give offsets 4, 8, 12, 4, so rotation never yields the aligned 0.
  // Threads calling at once share the sequence, and one thread alone may see gaps in it.
  return 4 * (rotation.fetch_add(1) % 3 + 1);
}

std::uint32_t word(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }
std::uint32_t word(VstInt32 value) { return static_cast<std::uint32_t>(value); }
// Passes the float's bits, not its converted value: 1.0f must travel as 0x3f800000, not as 1.
std::uint32_t word(float value) { return std::bit_cast<std::uint32_t>(value); }

template <typename Function>
const void* address(Function function) {
  return reinterpret_cast<const void*>(function);
}

// The words must stand in the order of the C parameters. The list's storage lasts until the call
// returns, so passing a pointer to it is enough.
std::uint32_t callWord(const void* function, std::initializer_list<std::uint32_t> args) {
  return pqShimCallWord(function, args.begin(), args.size(), nextOffset());
}

}  // namespace

bool callsCanMisalign() { return true; }

// The value is stored unchecked and applies from the next call on; kRotateMisalignment turns
// rotation back on.
void setCallMisalignment(int offset) { chosenOffset = offset; }

std::string callMisalignmentName() {
  int offset = chosenOffset.load();
  return offset == kRotateMisalignment ? "rotate" : std::to_string(offset);
}

AEffect* callEntry(PluginEntryProc entry, audioMasterCallback host) {
  return reinterpret_cast<AEffect*>(callWord(address(entry), {word(address(host))}));
}

VstIntPtr callDispatcher(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                         void* ptr, float opt) {
  return static_cast<VstIntPtr>(callWord(address(effect->dispatcher),
                                         {word(effect), word(opcode), word(index),
                                          static_cast<std::uint32_t>(value), word(ptr), word(opt)}));
}

void callProcessReplacing(AEffect* effect, float** inputs, float** outputs, VstInt32 frames) {
  callWord(address(effect->processReplacing),
           {word(effect), word(inputs), word(outputs), word(frames)});
}

void callProcessDoubleReplacing(AEffect* effect, double** inputs, double** outputs,
                                VstInt32 frames) {
  callWord(address(effect->processDoubleReplacing),
           {word(effect), word(inputs), word(outputs), word(frames)});
}

void callSetParameter(AEffect* effect, VstInt32 index, float value) {
  callWord(address(effect->setParameter), {word(effect), word(index), word(value)});
}

float callGetParameter(AEffect* effect, VstInt32 index) {
  const std::uint32_t words[] = {word(effect), word(index)};
  // 32-bit x86 C functions return a float in a floating-point register, not in the integer
  // register used for words, so this call needs its own shim function.
  return pqShimCallFloat(address(effect->getParameter), words, 2, nextOffset());
}
