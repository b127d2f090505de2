// Everything vsthost learns is printed as one "key: value" line per fact, so a
// test can read it back line by line. Lines from the audio and parameter threads
// never interleave with each other.
#pragma once

#include <cstdint>
#include <string_view>

void report(std::string_view key, std::string_view value);
void report(std::string_view key, std::int64_t value);
void reportHex(std::string_view key, std::uint32_t value);
// A 32-bit float with enough digits to read back the same float.
void reportFloat(std::string_view key, float value);
// A double with enough digits to read back the same double.
void reportDouble(std::string_view key, double value);
// The one-line reason why vsthost stops.
void reportError(std::string_view message);

// Quotes nothing and escapes only what would break a line: control bytes become \xNN.
std::string printable(std::string_view text);
