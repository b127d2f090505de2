// The keys the open section declares and the editor picture reads: its string
// literals and its images, with the picture's size and the buttons' boxes. The
// images are indices into the module's one table of them, so the layout is held
// to the sizes of the pictures it carries.
#pragma once

#include <cstdint>

#include "resources/image_set.h"

// Keys of the string table.
inline constexpr std::int32_t kFontFaceString = 10000;
inline constexpr std::int32_t kVersionPrefixString = 10001;

// Image indices; each is also the resource id and the key of its data-file name.
inline constexpr std::int32_t kLogoImage = 0;
inline constexpr std::int32_t kPhotographImage = 1;
inline constexpr std::int32_t kPreCompressionOnImage = 2;
inline constexpr std::int32_t kPreCompressionOffImage = 3;
inline constexpr std::int32_t kPreFilterOnImage = 4;
inline constexpr std::int32_t kPreFilterOffImage = 5;
inline constexpr std::int32_t kMonoOnImage = 6;
inline constexpr std::int32_t kMonoOffImage = 7;
inline constexpr std::int32_t kBypassOnImage = 8;
inline constexpr std::int32_t kBypassOffImage = 9;

inline constexpr double kPictureWidth = 300.0;
inline constexpr double kPictureHeight = 400.0;
// A button's hit box; its image is drawn at its own size, a little to the right.
inline constexpr double kButtonWidth = 100.0;
inline constexpr double kButtonHeight = 20.0;
// The veil over the logo, one pixel wider and taller than the logo itself.
inline constexpr double kVeilSide = 100.0;

// Images are drawn as they are: the effect asks for neither scale nor rotation.
inline constexpr double kNoScale = 1.0;
inline constexpr double kNoRotation = 0.0;

// A button's picture must cover its hit box exactly, or the box and what the
// user sees part ways.
constexpr bool buttonPicturesFitTheirBoxes() {
  for (std::int32_t index = kPreCompressionOnImage; index <= kBypassOffImage; ++index) {
    const EmbeddedImage& image = embeddedImages[index];
    if (image.width != kButtonWidth || image.height != kButtonHeight) return false;
  }
  return true;
}

static_assert(embeddedImages.size() == kBypassOffImage + 1, "one picture for each image index");
static_assert(buttonPicturesFitTheirBoxes());
static_assert(embeddedImages[kPhotographImage].height == kPictureHeight,
              "the photograph spans the picture's height");
static_assert(embeddedImages[kLogoImage].width <= kVeilSide &&
                  embeddedImages[kLogoImage].height <= kVeilSide,
              "the veil covers the whole logo");
