/*
 * Converts in two passes through MultiByteToWideChar, one to measure and one to fill; null, empty,
 * oversized or unconvertible text gives an empty string.
 */
#include "platform/gui/win32/text_win32.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace {

std::wstring toWide(UINT codePage, const char* text) {
  if (text == nullptr) return {};
  const std::size_t length = std::strlen(text);
  if (length == 0 || length > INT_MAX / 2) return {};
  const int count = static_cast<int>(length);
  // The explicit count leaves the terminator out, so needed is exactly the string's length.
  const int needed = MultiByteToWideChar(codePage, 0, text, count, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(codePage, 0, text, count, wide.data(), needed);
  return wide;
}

}  // namespace

std::wstring ansiToWide(const char* text) { return toWide(CP_ACP, text); }

std::wstring utf8ToWide(const char* text) { return toWide(CP_UTF8, text); }
