// The committed files of the pictures in the module's one table of them.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/image_set.h"

// The committed file of a picture; empty when it cannot be read.
inline std::vector<unsigned char> readImageFile(const EmbeddedImage& image) {
  std::ifstream file(std::string(PQ_IMAGES_DIR) + "/" + std::string(image.fileName),
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::string imageTestName(std::size_t id) { return "id" + std::to_string(id); }
