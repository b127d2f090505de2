// Lets the leak checker see only what the tests leak, not the font caches
// that cairo and fontconfig keep for the whole process: text drawn through
// cairo fills them. Linked as objects, so that the registration is kept.
#include <gtest/gtest.h>

#include "platform/gui/offscreen_render.h"

namespace {

class FontCaches : public ::testing::Environment {
 public:
  void TearDown() override { releaseProcessFontCaches(); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace
