/*
 * Checks the names handed to the host: each is cut to its limit and ended with a zero, and nothing
 * is written after that. The buffers are filled with a marker byte first, so a stray write shows
 * up. A program name is stored whole and cut only when it is read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
constexpr char kUntouched = '\x7f';

struct HostBuffer {
  HostBuffer() { std::memset(bytes, kUntouched, sizeof bytes); }
  char bytes[256];
  // Reads up to the first zero byte, so it may be used only after a getter has ended the text.
  std::string text() const { return bytes; }
};

class NamesTest : public ::testing::Test {
 protected:
  PluginInstance instance;
  CPlux* plux = instance.plux;
};

// The effect name and program name are cut at their buffer limits; the byte
// after the terminating zero stays as the host left it.
TEST_F(NamesTest, NamesReachTheHostCutToTheirLimits) {
  const std::string name = kLongName;
  const struct {
    const char* what;
    bool (*get)(CPlux*, char*);
    std::size_t limit;
  } cases[] = {
      {"effect name", Effect_GetEffectName, 32},
      {"product string", Effect_GetProductString, 64},
      {"vendor string", Effect_GetVendorString, 64},
  };
  for (const auto& c : cases) {
    HostBuffer buffer;
    EXPECT_TRUE(c.get(plux, buffer.bytes)) << c.what;
    const std::string expected =
        c.get == Effect_GetVendorString ? std::string("ZQRVANTIC") : name.substr(0, c.limit);
    // substr gives the whole name when it is shorter than the limit, so this holds with or without
    // a cut.
    EXPECT_EQ(buffer.text(), expected) << c.what;
    // The zero sits at the text's length; for 32 characters that is byte 32, and byte 33 must
    // still hold the marker.
    EXPECT_EQ(buffer.bytes[expected.size() + 1], kUntouched) << c.what;
  }
  HostBuffer program;
  Effect_GetProgramName(plux, program.bytes);
  EXPECT_EQ(program.text(), name.substr(0, 24));
  EXPECT_EQ(program.bytes[25], kUntouched);
  EXPECT_EQ(Effect_GetVendorVersion(plux), 1000);
}

TEST_F(NamesTest, ALongProgramNameIsKeptWholeAndReportedCut) {
  // The different last character would expose a stored copy that had lost its end.
  std::string hundred(100, 'p');
  hundred[99] = 'z';
  Effect_SetProgramName(plux, hundred.data());
  EXPECT_EQ(instance.effect->programName, hundred);
  HostBuffer program;
  Effect_GetProgramName(plux, program.bytes);
  EXPECT_EQ(program.text(), std::string(24, 'p'));
}

TEST_F(NamesTest, IndexedProgramNamesAreNotOffered) {
  HostBuffer buffer;
  // The refusal must also leave the buffer alone, down to its first byte.
  EXPECT_FALSE(Effect_GetProgramNameIndexed(plux, 0, 0, buffer.bytes));
  EXPECT_EQ(buffer.bytes[0], kUntouched);
}
}  // namespace
