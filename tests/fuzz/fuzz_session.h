// One fuzzing session: an instance made through the module's entry point and
// driven through its AEffect record by a sequence of host calls decoded from
// the input, with the host callback's answers decoded from the same input.
// The libFuzzer target and the corpus replayers share this one decoding, so a
// saved input means the same calls on every build.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/vst/aeffect.h"

using FuzzEntryProc = AEffect* (*)(audioMasterCallback host);

enum class FuzzPointer { press, release, move };

// The window system around the editor, as far as a platform has one: the
// parent handed to effEditOpen, the paints it delivers on idle, the pointer.
class FuzzWindow {
 public:
  virtual ~FuzzWindow() = default;
  virtual void* parent() { return nullptr; }
  virtual void opened(AEffect* /*effect*/) {}
  virtual void closing() {}
  virtual void pump() {}
  virtual void pointer(FuzzPointer /*what*/, int /*x*/, int /*y*/) {}
};

// Runs one session to its effClose. A fault the plug-in shows through the
// interface itself (a wrong magic, a separate input written to, a text past the
// host's buffer) aborts, so the fuzzer and the replayers both see it.
void runFuzzSession(FuzzEntryProc entry, const std::uint8_t* data, std::size_t size,
                    FuzzWindow& window);
