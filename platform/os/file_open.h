#pragma once

#include <cstdio>
#include <string>

// fopen of a path in our own notation (either slash); null when it fails.
std::FILE* openFile(const std::string& path, const char* mode);
