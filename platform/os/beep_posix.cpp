#include "platform/os/beep.h"

void beep(std::int32_t /*frequency*/, std::int32_t /*durationMs*/) {}
