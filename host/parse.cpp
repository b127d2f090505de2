/*
 * Turns command-line text into numbers, lists, pairs and bytes, with no state shared between the
 * functions. The number and hex parsers answer malformed input with an empty optional, while the
 * two splitters accept any text.
 */
#include "host/parse.h"

#include <cerrno>
#include <cstdlib>

std::optional<long long> parseInteger(std::string_view text) {
  std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  // strtoll signals overflow through errno but does not clear it on success, so an old error would
  // look like a new one.
  errno = 0;
  // Base 0 takes the base from the prefix: "0x10" gives 16 and "10" gives 10.
  long long value = std::strtoll(copy.c_str(), &end, 0);
  if (errno != 0 || *end != 0) return std::nullopt;
  return value;
}

std::optional<double> parseReal(std::string_view text) {
  std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(copy.c_str(), &end);
  // Rejects values out of range, such as "1e999", and leftovers, as in "1.5x".
  if (errno == ERANGE || *end != 0) return std::nullopt;
  return value;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    // For the last part end is npos, and substr cuts the oversized length to what remains. "a,,b"
    // gives three parts with an empty middle one.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::pair<std::string, std::string> splitKeyValue(std::string_view text) {
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {std::string(text), ""};
  // Only the first '=' splits: "a=b=c" gives "a" and "b=c".
  return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

std::optional<std::vector<unsigned char>> parseHexBytes(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int high = digit(text[i]);
    int low = digit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "f0" becomes 15 * 16 + 0 = 240.
    bytes.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return bytes;
}
