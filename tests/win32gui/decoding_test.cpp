// GDI+ decoding: the embedded resource, files by ANSI path, and the alpha of
// the pixels the kit keeps.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/gui/cbitmap.h"
#include "platform/gui/cframe.h"
#include "platform/gui/offscreen_render.h"

namespace {

// The build supplies the folder as a macro. It is kept as a narrow string because createFromFile
// takes its path that way.
const std::string kDataFolder = PQ_WIN32GUI_TEST_DATA;

// tests/support/data/test_pattern.png: 6 by 4, (40x, 60y, 200) opaque, but (4, 3) red at
// alpha 128 and (5, 3) wholly transparent.
std::uint32_t patternPixel(int x, int y) {
  if (x == 4 && y == 3) return 0x80ff0000u;
  if (x == 5 && y == 3) return 0x00000000u;
  // The layout is alpha, red, green, blue from the top byte down. (3, 2) gives 0xff7878c8, and the
  // largest values, 200 and 180, still fit their bytes.
  return 0xff000000u | (std::uint32_t(40 * x) << 16) | (std::uint32_t(60 * y) << 8) | 200u;
}

void expectPattern(const CBitmap& bitmap) {
  // A failed ASSERT leaves only this function, so a wrong size skips the pixel loop while the
  // calling test goes on.
  ASSERT_EQ(bitmap.getWidth(), 6);
  ASSERT_EQ(bitmap.getHeight(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(bitmap.getPixels().at(x, y), patternPixel(x, y));
}

TEST(Decoding, ResourceKeepsItsColoursAndAlphaUnmultiplied) {
  auto* bitmap = new CBitmap(CResourceDescription(5));
  // The pixel (4, 3) decides it: its red must stay 0xff at alpha 0x80, where a premultiplied
  // bitmap would hold 0x80 in both.
  expectPattern(*bitmap);
  bitmap->forget();
}

// The name of a file with a character outside ASCII, in the ANSI code page,
// and the same file's name in UTF-16 to make it with.
bool accentedCopy(std::string& ansiPath, std::wstring& widePath) {
  const std::wstring name = L"\u00e9t\u00e9 pattern.png";
  char ansi[64] = {};
  BOOL lossy = FALSE;
  // The length -1 converts the terminator too. The lossy flag reports that a substitute character
  // was used, in which case the narrow name would no longer mean the same file.
  if (WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, ansi, sizeof ansi, nullptr, &lossy) == 0 ||
      lossy)
    return false;
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  // Two bytes for each character leave room for double-byte code pages.
  char ansiFolder[MAX_PATH * 2] = {};
  WideCharToMultiByte(CP_ACP, 0, folder, -1, ansiFolder, sizeof ansiFolder, nullptr, nullptr);
  // GetTempPathW returns the folder with its closing backslash, so the name can follow directly.
  widePath = std::wstring(folder) + name;
  ansiPath = std::string(ansiFolder) + ansi;
  // Each byte becomes one wide character, which is right only for a data folder whose path is
  // plain ASCII.
  const std::wstring source(kDataFolder.begin(), kDataFolder.end());
  // FALSE lets the copy replace one left behind by an earlier run.
  return CopyFileW((source + L"\\test_pattern.png").c_str(), widePath.c_str(), FALSE) != 0;
}

TEST(Decoding, FileNamesAreReadInTheAnsiCodePage) {
  std::string ansiPath;
  std::wstring widePath;
  if (!accentedCopy(ansiPath, widePath)) GTEST_SKIP() << "the ANSI code page has no \u00e9";
  CBitmap* bitmap = CBitmap::createFromFile(ansiPath.c_str());
  ASSERT_NE(bitmap, nullptr) << ansiPath;
  expectPattern(*bitmap);
  bitmap->forget();
  DeleteFileW(widePath.c_str());
}

TEST(Decoding, MissingOrForeignFilesDecodeToNothing) {
  // One path that does not exist, one that is a folder, and one readable file that is no image.
  for (const std::string& path :
       {kDataFolder + "\\nothing here.png", kDataFolder, kDataFolder + "/../CMakeLists.txt"})
    EXPECT_EQ(CBitmap::createFromFile(path.c_str()), nullptr) << path;
}

TEST(Decoding, DrawnOverBackgroundTheAlphaBlends) {
  auto* frame = new CFrame(CRect(0, 0, 8, 8), nullptr, nullptr);
  frame->setBackgroundColor(CColor{0, 0, 0, 255});
  auto* bitmap = new CBitmap(CResourceDescription(5));
  struct BitmapView : CView {
    BitmapView(CBitmap* b) : CView(CRect(0, 0, 8, 8)), bitmap(b) {}
    // The 6 by 4 bitmap lands at (1, 2), so its pixel (x, y) shows at (x + 1, y + 2).
    void draw(CDrawContext* context) override { bitmap->draw(context, CRect(1, 2, 7, 6)); }
    CBitmap* bitmap;
  };
  frame->addView(new BitmapView(bitmap));
  const CBitmapPixels image = renderToImage(*frame);
  EXPECT_EQ(image.at(1, 2), patternPixel(0, 0));
  EXPECT_EQ(image.at(4, 4), patternPixel(3, 2));
  EXPECT_EQ(image.at(6, 5), 0xff000000u);  // transparent: the background stays
  const std::uint32_t half = image.at(5, 5);
  // Red 255 at alpha 128 over black gives 128, with one step allowed for rounding.
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xff), 128, 1);
  EXPECT_EQ(half & 0xffff, 0u);
  // The view holds a bare pointer to the bitmap, so the frame goes before the test gives up its
  // own reference.
  frame->forget();
  bitmap->forget();
}

}  // namespace
