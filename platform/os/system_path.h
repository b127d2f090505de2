#pragma once

#include <string>

// A path as the system's file functions want it. Our paths may mix backslashes
// and slashes; only a POSIX system needs the backslashes turned into '/'.
std::string systemPath(const std::string& path);
