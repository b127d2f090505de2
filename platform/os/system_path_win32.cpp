/*
 * Returns the path unchanged, since Windows file functions take both slashes.
 */
#include "platform/os/system_path.h"

std::string systemPath(const std::string& path) { return path; }
