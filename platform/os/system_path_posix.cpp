/*
 * Turns each backslash into a slash: a\b/c becomes a/b/c.
 */
#include "platform/os/system_path.h"

#include <algorithm>

std::string systemPath(const std::string& path) {
  std::string result = path;
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}
