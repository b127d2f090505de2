// Text as cairo wants it: valid UTF-8.
#pragma once

#include <string>

// 8-bit text of the Windows ANSI code page 1252, which is what the effect's
// texts are written in, re-encoded as UTF-8.
std::string ansiToUtf8(const char* text);
// The text with every byte that is not part of a valid UTF-8 sequence replaced
// by U+FFFD; cairo refuses invalid text and stops drawing after it.
std::string sanitizeUtf8(const char* text);
