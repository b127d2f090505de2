// The top of the runtime object and its section protocol. The effect derives
// from TVorpex and overrides the sections it has; every section runs through its
// virtual slot, so a default that runs other sections (doResume, doInitOnce)
// runs the effect's versions of them.
#pragma once

#include <cstdint>

#include "runtime/vorpex_graphics.h"

class TVorpex : public CVorpexMouse {
 public:
  TVorpex();
  TVorpex(const TVorpex&) = delete;
  TVorpex& operator=(const TVorpex&) = delete;

  // Slot order after doSlider, doBlock and doSample of the lower layers.
  virtual ~TVorpex();
  virtual void doOpen() { runtimeReset(); }
  virtual void doClose() {}
  virtual void doSuspend() {}
  virtual void doResume();
  virtual void doInit() {}
  virtual void doInitOnce();
  virtual void doGfx() {}
  virtual void doIdle();
  virtual void doSerialize() {}
  // Restores the state from a chunk of marked floats; answers byteSize.
  virtual std::int32_t setChunk(const void* data, std::int32_t byteSize, std::int32_t isPreset);
  // Produces the state chunk in file handle 0 and answers its size in bytes, or
  // 0 (data untouched) when the serialise section wrote nothing.
  virtual std::int32_t getChunk(void** data, std::int32_t isPreset);

  // What every open starts with: the memory and the string table emptied, the
  // redraw clock back to 0.
  void runtimeReset();

  std::int32_t lastRedrawClock = 0;
  std::int32_t initCount = 0;
};
