#pragma once

#include <cstdint>

// Sounds a tone and returns when it has ended; silent where the system has no
// such tone.
void beep(std::int32_t frequency, std::int32_t durationMs);
