// Calls a cdecl function with its argument words copied onto a stack where
// ESP & 15 == offset at the call instruction. Two names for
// one routine: the result stays in EAX or in x87 ST(0), whichever the callee used,
// and the declared type tells the compiler where to take it from.
#pragma once

#include <cstdint>

extern "C" std::uint32_t pqShimCallWord(const void* function, const std::uint32_t* args,
                                        std::uint32_t count, std::uint32_t offset);
extern "C" float pqShimCallFloat(const void* function, const std::uint32_t* args,
                                 std::uint32_t count, std::uint32_t offset);
