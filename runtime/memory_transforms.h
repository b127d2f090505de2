// The transforms offered to section code on blocks of the paged variable
// memory. A block starts at a memory index and must lie within that index's
// page; a size out of range, or a block that would reach past its page, is
// refused without a change. Results are stored as they come (no store guard).
#pragma once

#include <cstdint>

#include "transform/mdct.h"

class CVorpexMemory;

// N complex values (2N reals) at index, N = the size rounded down to a power
// of two, 16 to 32768. Mode 0 forward, 1 inverse, 4 scrambled -> natural,
// 5 natural -> scrambled; any other mode changes nothing.
void memoryFft(CVorpexMemory& memory, std::int32_t index, std::int32_t size, std::int32_t mode);

// destination[j] *= source[j] for count complex values, count rounded down to
// an even number; both pages are created even when the count is below 2.
void memoryConvolveComplex(CVorpexMemory& memory, std::int32_t destinationIndex,
                           std::int32_t sourceIndex, std::int32_t count);

// Windowed MDCT of N reals at index, N = the size rounded down to a power of
// two, 32 to 4096. Forward writes the N/2 coefficients over the block's first
// half and leaves its second half alone; inverse reads N/2 coefficients and
// writes N windowed values.
void memoryMdct(CVorpexMemory& memory, std::int32_t index, std::int32_t size, bool inverse);

// The process-wide context of a length (32 to 4096, a power of two), made on
// first use; null when the length is not served or its context could not be
// made, in which case the next call tries again.
MdctContext* memoryMdctContext(std::int32_t length);

// Where the shared contexts get their memory; null restores the default. A
// seam for showing what happens when a context cannot be made.
void memoryMdctSetAllocator(MdctAllocator allocate);
