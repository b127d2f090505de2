#pragma once

#include <cstdio>
#include <string>
#include <vector>

// fopen of a path in our own notation (either slash); null when it fails.
std::FILE* openFile(const std::string& path, const char* mode);

// The whole file at path (our notation) appended to bytes; false when it cannot
// be opened or read to its end.
bool readFileBytes(const std::string& path, std::vector<unsigned char>& bytes);
