// Bitmap handles: loading from the embedded resources and from files, their
// size, colour key and alpha flag, and drawing during onDraw.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/os/resources.h"
#include "tests/adapter/alloc_counter.h"
#include "tests/adapter/editor_fixture.h"

namespace {

// Embedded into this test under both keys (see CMakeLists.txt).
constexpr std::int32_t kSquareId = 4242;
constexpr const char* kSquareName = "SQUARE";
constexpr std::int32_t kMissingId = 4243;

// Writes the embedded square to a file of the temporary folder. The name is
// 8-bit text of the system's code page, as the effect side passes it.
std::string writeSquare(const std::string& name) {
  const ResourceBytes bytes = findResource("DATA", kSquareId);
  // Joining with an empty component leaves a trailing separator, so the name can be appended as
  // plain bytes. Joining the name itself through the path type could convert its characters.
  const std::string path = (std::filesystem::temp_directory_path() / "").string() + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // An empty path tells the caller that the file could not be opened; the tests assert on it
  // before they load anything.
  if (!file) return {};
  std::fwrite(bytes.data, 1, bytes.size, file);
  std::fclose(file);
  return path;
}

// The framework builds a new fixture object for each test, so a test starts with a fresh handle
// that holds no picture.
class Bitmap : public ::testing::Test {
 protected:
  void TearDown() override { Plux_BitmapDelete(bitmap); }
  PluxBitmap* bitmap = Plux_BitmapNew();
};

TEST_F(Bitmap, AnEmbeddedPictureLoadsByIdAndByName) {
  // Checked first, so that a test program built without the picture is not mistaken for a failing
  // load.
  ASSERT_TRUE(findResource("DATA", kSquareId)) << "the test picture is not embedded";
  EXPECT_EQ(Plux_BitmapLoadResource(bitmap, kSquareId), 1);
  EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 99.0);
  EXPECT_EQ(Plux_BitmapGetHeight(bitmap), 99.0);
  EXPECT_EQ(Plux_BitmapLoadNamedResource(bitmap, std::string(kSquareName).c_str()), 1);
  EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 99.0);
}

TEST_F(Bitmap, AMissingResourceLeavesTheHandleEmpty) {
  EXPECT_EQ(Plux_BitmapLoadResource(bitmap, kMissingId), 0);
  EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 0.0);
  EXPECT_EQ(Plux_BitmapGetHeight(bitmap), 0.0);
  // A picture is loaded first so that the failing load by name has something to drop: the width
  // must fall from 99 to 0 instead of staying at the earlier picture's.
  ASSERT_EQ(Plux_BitmapLoadResource(bitmap, kSquareId), 1);
  EXPECT_EQ(Plux_BitmapLoadNamedResource(bitmap, "NO_SUCH_PICTURE"), 0);
  EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 0.0);
  EXPECT_EQ(Plux_BitmapSetNoAlpha(bitmap, true), 0);
  EXPECT_EQ(Plux_BitmapLoadNamedResource(bitmap, nullptr), 0);
  EXPECT_EQ(Plux_BitmapLoadResource(bitmap, -1), 0);
}

TEST_F(Bitmap, FilesLoadByTheirPathInTheSystemCodePage) {
  const std::string ascii = writeSquare("pq-adapter-square.png");
  // "bild-ä.png" in the ANSI code page: widening byte by byte would name
  // another file.
  const std::string accented = writeSquare("pq-adapter-bild-\xE4.png");
  ASSERT_FALSE(ascii.empty());
  ASSERT_FALSE(accented.empty());
  EXPECT_EQ(Plux_BitmapLoadFile(bitmap, ascii.c_str()), 1);
  EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 99.0);
  // As with resources, a failed load empties the handle even though the load before it succeeded.
  EXPECT_EQ(Plux_BitmapLoadFile(bitmap, (ascii + ".missing").c_str()), 0);
  EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 0.0);
  EXPECT_EQ(Plux_BitmapLoadFile(bitmap, accented.c_str()), 1);
  EXPECT_EQ(Plux_BitmapGetHeight(bitmap), 99.0);
  EXPECT_EQ(Plux_BitmapLoadFile(bitmap, nullptr), 0);
  EXPECT_EQ(Plux_BitmapLoadFile(nullptr, ascii.c_str()), 0);
  std::remove(ascii.c_str());
  std::remove(accented.c_str());
}

TEST_F(Bitmap, ColourKeyAndAlphaFlagOfAHeldBitmap) {
  ASSERT_EQ(Plux_BitmapLoadResource(bitmap, kSquareId), 1);
  // Components keep their low eight bits: 256 becomes 0, 300 becomes 44 (300 - 256), and -1 and
  // 511 both become 255.
  EXPECT_EQ(Plux_BitmapSetTransparentColor(bitmap, 256, 300, -1, 511), 1);
  std::int32_t r = 0, g = 0, b = 0, a = 0;
  EXPECT_EQ(Plux_BitmapGetTransparentColor(bitmap, &r, &g, &b, &a), 1);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 44);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(a, 255);
  // A null output pointer is skipped, so a caller may ask for just the components it needs.
  EXPECT_EQ(Plux_BitmapGetTransparentColor(bitmap, nullptr, &g, nullptr, nullptr), 1);
  EXPECT_EQ(Plux_BitmapGetNoAlpha(bitmap), 0);
  EXPECT_EQ(Plux_BitmapSetNoAlpha(bitmap, true), 1);
  EXPECT_EQ(Plux_BitmapGetNoAlpha(bitmap), 1);
  EXPECT_EQ(Plux_BitmapSetNoAlpha(bitmap, false), 1);
  EXPECT_EQ(Plux_BitmapGetNoAlpha(bitmap), 0);
}

TEST(BitmapHandles, EmptyAndNullHandlesAnswerZero) {
  PluxBitmap* empty = Plux_BitmapNew();
  ASSERT_NE(empty, nullptr);
  // The sevens are markers. Their sum is compared with 28 after the loop, which shows that the
  // failing queries wrote to none of the four outputs.
  std::int32_t r = 7, g = 7, b = 7, a = 7;
  for (PluxBitmap* handle : {empty, static_cast<PluxBitmap*>(nullptr)}) {
    EXPECT_EQ(Plux_BitmapGetWidth(handle), 0.0);
    EXPECT_EQ(Plux_BitmapGetHeight(handle), 0.0);
    EXPECT_EQ(Plux_BitmapGetTransparentColor(handle, &r, &g, &b, &a), 0);
    EXPECT_EQ(Plux_BitmapSetTransparentColor(handle, 1, 2, 3, 4), 0);
    EXPECT_EQ(Plux_BitmapGetNoAlpha(handle), 0);
    EXPECT_EQ(Plux_BitmapSetNoAlpha(handle, true), 0);
    EXPECT_EQ(Plux_BitmapDraw(handle, nullptr, 0, 0, 10, 10, 0, 0), 0);
  }
  EXPECT_EQ(Plux_BitmapLoadResource(nullptr, kSquareId), 0);
  EXPECT_EQ(Plux_BitmapLoadNamedResource(nullptr, kSquareName), 0);
  EXPECT_EQ(r + g + b + a, 28);
  EXPECT_EQ(Plux_BitmapDelete(nullptr), 0);
  EXPECT_EQ(Plux_BitmapDelete(empty), 1);
}

// Memory running out is a failure like any other: no exception leaves the
// function, and a load leaves the handle empty. Each load is made to fail at
// its first allocation, then its second, and so on until it needs no more.
TEST(BitmapHandles, RunningOutOfMemoryGivesTheFailureValue) {
  {
    // The inner block ends the failure mode before the next statement, because building the path
    // and writing the file need working allocations.
    const FailingAllocations failing(1);
    EXPECT_EQ(Plux_BitmapNew(), nullptr);
  }
  const std::string path = writeSquare("pq-adapter-memory.png");
  ASSERT_FALSE(path.empty());
  // The three ways to load share one signature here so that the same loop can starve each of them.
  // The file entry refers to path, which has to outlive the loop.
  const std::pair<const char*, std::function<std::int32_t(PluxBitmap*)>> loads[] = {
      {"resource", [](PluxBitmap* b) { return Plux_BitmapLoadResource(b, kSquareId); }},
      {"named", [](PluxBitmap* b) { return Plux_BitmapLoadNamedResource(b, kSquareName); }},
      {"file", [&](PluxBitmap* b) { return Plux_BitmapLoadFile(b, path.c_str()); }},
  };
  for (const auto& [name, load] : loads) {
    PluxBitmap* bitmap = Plux_BitmapNew();
    ASSERT_NE(bitmap, nullptr);
    std::size_t failing = 1;
    // The limit only keeps the loop finite. If no attempt succeeded, the handle would still be
    // empty and the width check after the loop would report it.
    for (; failing < 1000; ++failing) {
      std::int32_t answer = -1;
      {
        // The failure covers the load alone. The object has to be gone before the checks below,
        // since building their messages can allocate too.
        const FailingAllocations failure(failing);
        answer = load(bitmap);
      }
      if (answer == 1) break;
      EXPECT_EQ(answer, 0) << name << " " << failing;
      EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 0.0) << name << " " << failing;
    }
    // Leaving the loop at 1 would mean that the load never met a failing allocation, and the test
    // would have shown nothing.
    EXPECT_GT(failing, 1u) << name;
    EXPECT_EQ(Plux_BitmapGetWidth(bitmap), 99.0) << name;
    Plux_BitmapDelete(bitmap);
  }
  std::remove(path.c_str());
}

class BitmapDrawing : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(openEditor());
    ASSERT_EQ(Plux_BitmapLoadResource(bitmap, kSquareId), 1);
  }
  // The handles are deleted before the base closes the effect, so both steps of the clean-up run
  // while the effect still exists.
  void TearDown() override {
    Plux_BitmapDelete(bitmap);
    Plux_BitmapDelete(empty);
    EditorFixture::TearDown();
  }
  PluxBitmap* bitmap = Plux_BitmapNew();
  PluxBitmap* empty = Plux_BitmapNew();
};

TEST_F(BitmapDrawing, DrawsOnlyDuringOnDraw) {
  // No paint is running, so no context is published and the three drawing functions refuse even a
  // loaded bitmap and a valid effect.
  EXPECT_EQ(Plux_BitmapDraw(bitmap, plux, 0, 0, 99, 99, 0, 0), 0);
  EXPECT_EQ(Plux_BitmapDrawAlphaBlend(bitmap, plux, 0, 0, 99, 99, 0, 0, 128), 0);
  EXPECT_EQ(Plux_BitmapDrawTransparent(bitmap, plux, 0, 0, 99, 99, 0, 0), 0);
  // Filled inside the hook and compared after the paint. If onDraw never ran, the list would stay
  // empty and the comparison would fail.
  std::vector<std::int32_t> answers;
  std::size_t drawnPixels = 0;
  effect.onDrawHook = [&](CPlux* p) {
    // The cast holds because paint() hands a RecordingContext to the frame. Clearing its shapes
    // removes what was drawn before onDraw, so the count below covers the bitmap calls alone.
    auto& context = *static_cast<RecordingContext*>(p->drawContext);
    context.shapes.clear();
    // A loaded bitmap answers 1 three times, also with the alpha 0x180 (384), which is more than a
    // byte holds. An empty handle, a null handle and a null effect each answer 0.
    answers = {Plux_BitmapDraw(bitmap, p, 10, 20, 109, 119, 0, 0),
               Plux_BitmapDrawAlphaBlend(bitmap, p, 0, 0, 50, 50, 10, 10, 0x180),
               Plux_BitmapDrawTransparent(bitmap, p, 0, 0, 50, 50, 0, 0),
               Plux_BitmapDraw(empty, p, 0, 0, 50, 50, 0, 0),
               Plux_BitmapDraw(nullptr, p, 0, 0, 50, 50, 0, 0),
               Plux_BitmapDraw(bitmap, nullptr, 0, 0, 50, 50, 0, 0)};
    drawnPixels = context.shapes.size();
  };
  paint();
  EXPECT_EQ(answers, (std::vector<std::int32_t>{1, 1, 1, 0, 0, 0}));
  EXPECT_GE(drawnPixels, 1u);
}

}  // namespace
