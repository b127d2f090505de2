// The ten pictures the module carries: resource id, the data-file name the
// effect asks for, and the size the editor lays them out at. This is the one
// table of them: the effect declares its data-file names from it, the build
// embeds the files it names, and the drawing program and the tests read it, so
// a name, an id or a size cannot drift between them.
//
// resources/CMakeLists.txt reads the entries as text: keep each on a line of
// its own, as {id, "file name", width, height}, in id order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct EmbeddedImage {
  int id;
  std::string_view fileName;
  int width;
  int height;
};

inline constexpr std::array<EmbeddedImage, 10> embeddedImages{{
    {0, "ZORVANTIC_LogoTealGlow_Ostravelind.png", 99, 99},
    {1, "Microphone_-_Bayernhof_Museum_-_DSC06319_Final.png", 280, 400},
    {2, "Ostravelind_PreComp_ON.png", 100, 20},
    {3, "Ostravelind_PreComp_OFF.png", 100, 20},
    {4, "Ostravelind_PreFilter_ON.png", 100, 20},
    {5, "Ostravelind_PreFilter_OFF.png", 100, 20},
    {6, "Ostravelind_MONO_ON.png", 100, 20},
    {7, "Ostravelind_MONO_OFF.png", 100, 20},
    {8, "Ostravelind_BYPASS_ON.png", 100, 20},
    {9, "Ostravelind_BYPASS_OFF.png", 100, 20},
}};

// An entry left out would stand as a zeroed picture without a name, and an id
// out of place would give the effect, the build and the tests different pictures
// under one index.
constexpr bool imageSetIsComplete() {
  for (std::size_t i = 0; i < embeddedImages.size(); ++i) {
    const EmbeddedImage& image = embeddedImages[i];
    if (image.id != static_cast<int>(i) || image.fileName.empty()) return false;
    if (image.width <= 0 || image.height <= 0) return false;
  }
  return true;
}
static_assert(imageSetIsComplete(), "every image in id order, named and sized");
