// Hosts on any locale find the pictures, because the module files them under
// English (United States), 1033, and the loader falls back to it; a resource
// under another language would be missed by an exact lookup.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/resources/image_files.h"

namespace {

constexpr WORD englishUnitedStates = 1033;

TEST(EmbeddedImageLanguage, IsEnglishUnitedStatesForEveryId) {
  for (WORD id = 0; id < embeddedImages.size(); ++id) {
    EXPECT_NE(FindResourceExA(nullptr, "DATA", MAKEINTRESOURCEA(id), englishUnitedStates), nullptr)
        << "id " << id;
  }
}

}  // namespace
