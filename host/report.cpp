/*
 * Formats each fact as text and sends it through writeLine, where one mutex covers the whole line.
 * Errors take the same path to stdout under the key "error".
 */
#include "host/report.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::mutex& lineLock() {
  static std::mutex lock;
  return lock;
}

void writeLine(std::string_view key, std::string_view value) {
  std::lock_guard<std::mutex> guard(lineLock());
  // Written by length because a string_view need not end in a null byte. Line breaks in the value
  // are not escaped here; callers use printable for that.
  std::fwrite(key.data(), 1, key.size(), stdout);
  std::fputs(": ", stdout);
  std::fwrite(value.data(), 1, value.size(), stdout);
  std::fputc('\n', stdout);
  // A plug-in that crashes the process must not take the lines before it along.
  std::fflush(stdout);
}

// The value goes through C varargs, so its type must match the format exactly; hence the casts in
// the callers.
std::string formatted(const char* format, auto value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void report(std::string_view key, std::string_view value) { writeLine(key, value); }

void report(std::string_view key, std::int64_t value) {
  writeLine(key, formatted("%lld", static_cast<long long>(value)));
}

void reportHex(std::string_view key, std::uint32_t value) {
  writeLine(key, formatted("0x%08x", static_cast<unsigned>(value)));
}

void reportFloat(std::string_view key, float value) {
  // Nine significant digits identify any 32-bit float: 0.1f prints as 0.100000001.
  writeLine(key, formatted("%.9g", static_cast<double>(value)));
}

void reportDouble(std::string_view key, double value) { writeLine(key, formatted("%.17g", value)); }

void reportError(std::string_view message) { writeLine("error", message); }

std::string printable(std::string_view text) {
  std::string out;
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass unchanged instead of comparing as
  // negative. A tab becomes \x09.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
