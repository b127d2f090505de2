/*
 * Checks text comparison and path splitting against literal answers. Comparisons end at the first
 * zero character, and the path table treats both the slash and the backslash as separators.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/text_paths.h"

namespace {
using namespace std::string_literals;

TEST(TextComparisons, FollowZeroTerminatedTexts) {
  EXPECT_TRUE(equals("abc", "abc"));
  EXPECT_FALSE(equals("abc", "abd"));
  // The s suffix keeps the characters after the embedded zero. Plain literals would lose them on
  // conversion to std::string, and the case would no longer show that they are ignored.
  EXPECT_TRUE(equals("ab\0x"s, "ab\0y"s));
  EXPECT_TRUE(equalsNoCase("Data\\Logo.PNG", "data\\logo.png"));
  EXPECT_FALSE(equalsNoCase("abc", "abcd"));
  EXPECT_TRUE(startsWith("", "abc"));
  EXPECT_TRUE(startsWith("ab", "abc"));
  EXPECT_FALSE(startsWith("abcd", "abc"));
  // The part looked for comes first, so here it is longer than the text and cannot match.
  EXPECT_FALSE(endsWith("abc", "bc"));
  EXPECT_TRUE(endsWith("", "abc"));
  EXPECT_TRUE(endsWith("", ""));
  EXPECT_TRUE(endsWith("bc", "abc"));
}

struct PathCase {
  const char* text;
  bool leading, trailing;
  const char* withLeading;
  const char* withTrailing;
  const char* withoutLeading;
  // Index counted from 0, or -1 when the text has no separator.
  std::int32_t lastSeparator;
  const char* path;
  const char* name;
  const char* ext;
};

TEST(PathFunctions, AnswerEveryEdgeAsDocumented) {
  // An added separator is a backslash, while an existing slash is kept. Excluding a leading
  // separator removes one only, so a doubled one leaves the other. The extension starts at the
  // last dot of the whole text, not of the file name, which is why a dot in a folder name gives an
  // extension with a separator in it.
  const PathCase cases[] = {
      {"", false, false, "\\", "\\", "", -1, "", "", ""},
      {"dir/", false, true, "\\dir/", "dir/", "dir/", 3, "dir/", "", ""},
      {"\\\\share", true, false, "\\\\share", "\\\\share\\", "\\share", 1, "\\\\", "share", ""},
      {"\\file", true, false, "\\file", "\\file\\", "file", 0, "\\", "file", ""},
      {"plain.txt", false, false, "\\plain.txt", "plain.txt\\", "plain.txt", -1, "", "plain.txt",
       ".txt"},
      {"a.b\\name", false, false, "\\a.b\\name", "a.b\\name\\", "a.b\\name", 3, "a.b\\", "name",
       ".b\\name"},
      {"c:/x/y.", false, false, "\\c:/x/y.", "c:/x/y.\\", "c:/x/y.", 4, "c:/x/", "y.", "."},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(hasLeadingSeparator(c.text), c.leading);
    EXPECT_EQ(hasTrailingSeparator(c.text), c.trailing);
    EXPECT_EQ(includeLeadingSeparator(c.text), c.withLeading);
    EXPECT_EQ(includeTrailingSeparator(c.text), c.withTrailing);
    EXPECT_EQ(excludeLeadingSeparator(c.text), c.withoutLeading);
    EXPECT_EQ(lastSeparatorPos(c.text), c.lastSeparator);
    EXPECT_EQ(extractFilePath(c.text), c.path);
    EXPECT_EQ(extractFileName(c.text), c.name);
    EXPECT_EQ(extractFileExt(c.text), c.ext);
  }
}
}  // namespace
