#include "runtime/tvorpex.h"

#include "adapter/plux.h"
#include "runtime/runtime_services.h"
#include "transform/fft_tables.h"

TVorpex::TVorpex() {
  // The transform library's tables are built once per process, before any
  // section could ask for a transform.
  fftEnsureInit();
}

TVorpex::~TVorpex() = default;

void TVorpex::runtimeReset() {
  freeMemory();
  strings.clear();
  lastRedrawClock = 0;
}

void TVorpex::doResume() {
  doInit();
  doSlider();
}

void TVorpex::doInitOnce() {
  if (initCount == 0) doInit();
  ++initCount;
}

void TVorpex::doIdle() {
  const double rate = loadShared(redrawRate);
  if (!(rate > 0.0)) return;
  const RuntimeServices& services = runtimeServices();
  if (services.elapsedMilliseconds == nullptr) return;
  // Unsigned arithmetic: the difference of two readings stays meaningful when
  // the millisecond count wraps.
  const auto elapsed = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(services.elapsedMilliseconds()) -
      static_cast<std::uint32_t>(lastRedrawClock));
  if (!(static_cast<double>(elapsed) > 1000.0 / rate)) return;
  Plux_RedrawEditor(pPlux);
  lastRedrawClock = services.elapsedMilliseconds();
}
