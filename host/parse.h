// Strict number parsing for the command line: the whole text must be the number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decimal, or hexadecimal with 0x.
std::optional<long long> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);
std::vector<std::string> splitList(std::string_view text, char separator);
// "key=value" into its two halves; a text without '=' is all key.
std::pair<std::string, std::string> splitKeyValue(std::string_view text);
// "f07e7ff7" into bytes; nothing when a digit is not hexadecimal or one is missing.
std::optional<std::vector<unsigned char>> parseHexBytes(std::string_view text);
