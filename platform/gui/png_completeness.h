// GDI+ under Wine decodes a PNG whose end is cut off as long as its pixel
// data is there; the cairo backend refuses it. A cut file is a damaged file,
// so both refuse it: a PNG counts only when its chunks run whole to IEND.
#pragma once

#include <cstddef>

// True for bytes that start like a PNG but do not hold a whole chunk sequence
// up to and including IEND; false for whole PNGs and for other formats.
bool isCutPng(const unsigned char* bytes, std::size_t size);
