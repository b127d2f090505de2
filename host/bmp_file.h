// Screenshots leave the host as uncompressed BMP files; a test converts them
// with ImageMagick where it wants PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// `pixels` holds width * height values 0x00RRGGBB, top row first.
bool writeBmp(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels, std::string& error);
