// The ten pictures the module carries: resource id, the data-file name the
// effect asks for, and the size the editor lays them out at. The drawing
// program and the tests read this one table, so a name or size cannot drift.
#pragma once

#include <array>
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
