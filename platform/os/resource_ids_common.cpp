/*
 * Reads "#123" as 123, digit by digit, and leaves id untouched on failure.
 */
#include "platform/os/resource_ids.h"

bool parseResourceIdName(const char* name, std::int32_t& id) {
  if (name == nullptr || name[0] != '#' || name[1] == '\0') return false;
  long value = 0;
  for (const char* c = name + 1; *c; ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + (*c - '0');
    // Checked at each digit, so a long number stops before value can overflow.
    if (value > 0xffff) return false;
  }
  id = static_cast<std::int32_t>(value);
  return true;
}
