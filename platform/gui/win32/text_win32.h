// 8-bit text as Windows' wide functions want it.
#pragma once

#include <string>

// Text of the ANSI code page (what paths and the effect's texts are written in).
std::wstring ansiToWide(const char* text);
// UTF-8; a byte that starts no valid sequence becomes U+FFFD.
std::wstring utf8ToWide(const char* text);
