/*
 * Compares texts and cuts paths at either kind of slash. The comparisons stop at the first zero
 * byte, while the separator and path helpers work on the whole std::string. extractFilePath and
 * extractFileName split at the same lastSeparatorPos, so their two results joined give the text
 * back.
 */
#include "runtime/text_paths.h"

#include <cstring>

namespace {
// The texts end at their first zero byte, as the C strings they once were.
std::size_t cLength(const std::string& text) { return std::strlen(text.c_str()); }

// Folds only A to Z, whatever the locale; other bytes must match exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool equals(const std::string& a, const std::string& b) {
  return std::strcmp(a.c_str(), b.c_str()) == 0;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
  const std::size_t length = cLength(a);
  if (length != cLength(b)) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

bool startsWith(const std::string& prefix, const std::string& text) {
  const std::size_t length = cLength(prefix);
  return length <= cLength(text) && std::memcmp(prefix.c_str(), text.c_str(), length) == 0;
}

bool endsWith(const std::string& suffix, const std::string& text) {
  const std::size_t suffixLength = cLength(suffix);
  const std::size_t textLength = cLength(text);
  // The length test must come first: with a longer suffix the subtraction would point before the
  // start of the text.
  return suffixLength <= textLength &&
         std::memcmp(suffix.c_str(), text.c_str() + textLength - suffixLength, suffixLength) == 0;
}

bool hasLeadingSeparator(const std::string& text) { return !text.empty() && isSeparator(text.front()); }

bool hasTrailingSeparator(const std::string& text) { return !text.empty() && isSeparator(text.back()); }

std::string includeLeadingSeparator(const std::string& text) {
  return hasLeadingSeparator(text) ? text : "\\" + text;
}

std::string includeTrailingSeparator(const std::string& text) {
  return hasTrailingSeparator(text) ? text : text + "\\";
}

// An empty text comes back unchanged, since hasLeadingSeparator is false for it.
std::string excludeLeadingSeparator(const std::string& text) {
  return hasLeadingSeparator(text) ? text.substr(1) : text;
}

std::int32_t lastSeparatorPos(const std::string& text) {
  const std::size_t pos = text.find_last_of("\\/");
  return pos == std::string::npos ? -1 : static_cast<std::int32_t>(pos);
}

// For "a\b.txt" the position is 1, which gives "a\" here and "b.txt" from extractFileName; a bare
// "b.txt" gives an empty folder.
std::string extractFilePath(const std::string& text) {
  const std::int32_t pos = lastSeparatorPos(text);
  return pos < 0 ? std::string() : text.substr(0, static_cast<std::size_t>(pos) + 1);
}

std::string extractFileName(const std::string& text) {
  const std::int32_t pos = lastSeparatorPos(text);
  return pos < 0 ? text : text.substr(static_cast<std::size_t>(pos) + 1);
}

std::string extractFileExt(const std::string& text) {
  const std::size_t pos = text.rfind('.');
  return pos == std::string::npos ? std::string() : text.substr(pos);
}
