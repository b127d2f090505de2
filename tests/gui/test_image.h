// The colours of data/test_image.png (4 by 3, 8-bit RGB), as
// data/make_test_image.py writes them.
#pragma once

#include <cstdint>

inline constexpr int kTestImageWidth = 4;
inline constexpr int kTestImageHeight = 3;

inline constexpr std::uint32_t kTestImage[kTestImageHeight][kTestImageWidth] = {
    {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00},
    {0xff00ffff, 0xffff00ff, 0xff804020, 0xff0a141e},
    {0xffffffff, 0xff000000, 0xffc86432, 0xff010203},
};
