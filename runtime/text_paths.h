// Small text and path helpers. Both slash kinds count as separators, so names
// written for Windows work unchanged elsewhere; where a separator is added it is
// a backslash, and the platform layer turns it into '/' where the system needs it.
#pragma once

#include <cstdint>
#include <string>

// Compared as zero-terminated texts: an embedded zero ends the comparison.
bool equals(const std::string& a, const std::string& b);
bool equalsNoCase(const std::string& a, const std::string& b);
bool startsWith(const std::string& prefix, const std::string& text);
bool endsWith(const std::string& suffix, const std::string& text);

constexpr bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasLeadingSeparator(const std::string& text);
bool hasTrailingSeparator(const std::string& text);
std::string includeLeadingSeparator(const std::string& text);
std::string includeTrailingSeparator(const std::string& text);
std::string excludeLeadingSeparator(const std::string& text);
std::int32_t lastSeparatorPos(const std::string& text);  // -1 when there is none
std::string extractFilePath(const std::string& text);    // up to and including the last separator
std::string extractFileName(const std::string& text);
std::string extractFileExt(const std::string& text);     // from the last dot anywhere in the text
