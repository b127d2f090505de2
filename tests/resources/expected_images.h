// What the effect's layout requires of its ten pictures, by id. Kept apart
// from the drawing program's own table on purpose: the tests hold the files
// and the module to this, whatever the program believes.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct ExpectedImage {
  const char* fileName;
  std::uint32_t width;
  std::uint32_t height;
};

inline constexpr std::array<ExpectedImage, 10> expectedImages{{
    {"ZORVANTIC_LogoTealGlow_Ostravelind.png", 99, 99},
    {"Microphone_-_Bayernhof_Museum_-_DSC06319_Final.png", 280, 400},
    {"Ostravelind_PreComp_ON.png", 100, 20},
    {"Ostravelind_PreComp_OFF.png", 100, 20},
    {"Ostravelind_PreFilter_ON.png", 100, 20},
    {"Ostravelind_PreFilter_OFF.png", 100, 20},
    {"Ostravelind_MONO_ON.png", 100, 20},
    {"Ostravelind_MONO_OFF.png", 100, 20},
    {"Ostravelind_BYPASS_ON.png", 100, 20},
    {"Ostravelind_BYPASS_OFF.png", 100, 20},
}};

// The committed file of a picture; empty when it cannot be read.
inline std::vector<unsigned char> readImageFile(const ExpectedImage& image) {
  std::ifstream file(std::string(PQ_IMAGES_DIR) + "/" + image.fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::string imageTestName(std::size_t id) { return "id" + std::to_string(id); }
