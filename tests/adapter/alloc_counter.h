// Counts calls of the global operator new, so a test can show that a call
// allocated nothing.
#pragma once

#include <cstddef>

std::size_t allocationCount();
