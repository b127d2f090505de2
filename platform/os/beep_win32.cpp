/*
 * Passes both values unchanged to Win32's Beep and ignores its result.
 */
#include <windows.h>

#include "platform/os/beep.h"

void beep(std::int32_t frequency, std::int32_t durationMs) {
  Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(durationMs));
}
