// Bitmaps from embedded resources and from files, and how they draw.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/gui/backend.h"
#include "platform/gui/cbitmap.h"
#include "platform/os/resources.h"
#include "tests/gui/headless_canvas.h"
#include "tests/gui/test_image.h"

namespace {

// Loads bitmaps by resource id, resource name, raw pixels and file path, draws them on a small
// HeadlessCanvas and compares the result with the kTestImage array, pixel by pixel or by counting
// changed pixels. Drawing happens inside canvas.paint, and the canvas is read once paint has
// returned. The bitmaps are reference counted, so a test ends its use of one with forget() instead
// of delete.
const std::string kDataFolder = PQ_GUI_TEST_DATA;

void expectTestImageAt(const HeadlessCanvas& canvas, int left, int top) {
  // The array is indexed row first, [y][x], while canvas.at takes x first. EXPECT keeps the loops
  // going after a mismatch, so a failure shows the whole pattern of wrong pixels.
  for (int y = 0; y < kTestImageHeight; ++y)
    for (int x = 0; x < kTestImageWidth; ++x)
      EXPECT_EQ(canvas.at(left + x, top + y), kTestImage[y][x]) << x << "," << y;
}

TEST(Bitmap, FromResourceByIdOrNameHasTheImagesSize) {
  for (const CResourceDescription& desc :
       {CResourceDescription(0), CResourceDescription(7), CResourceDescription("testimage")}) {
    auto* bitmap = new CBitmap(desc);
    EXPECT_EQ(bitmap->getWidth(), kTestImageWidth);
    EXPECT_EQ(bitmap->getHeight(), kTestImageHeight);
    bitmap->forget();
  }
}

TEST(Bitmap, MissingResourceGivesZeroByZeroAndDrawsNothing) {
  HeadlessCanvas canvas(20, 20);
  auto* bitmap = new CBitmap(CResourceDescription(4242));
  EXPECT_EQ(bitmap->getWidth(), 0);
  EXPECT_EQ(bitmap->getHeight(), 0);
  canvas.paint([&](CDrawContext& context) { bitmap->draw(&context, CRect(0, 0, 20, 20)); });
  EXPECT_EQ(canvas.countChanged(), 0);
  bitmap->forget();
}

TEST(Bitmap, DrawsAtItsPlaceWithItsOwnColours) {
  HeadlessCanvas canvas(20, 20);
  auto* bitmap = new CBitmap(CResourceDescription(7));
  canvas.paint([&](CDrawContext& context) {
    bitmap->draw(&context, CRect(5, 6, 5 + kTestImageWidth, 6 + kTestImageHeight));
  });
  expectTestImageAt(canvas, 5, 6);
  // countChanged cannot tell a drawn white pixel from the white background, hence the one taken
  // off; expectTestImageAt has already compared that pixel.
  EXPECT_EQ(canvas.countChanged(), kTestImageWidth * kTestImageHeight - 1);  // one pixel is white
  bitmap->forget();
}

TEST(Bitmap, SourceOffsetAndDestinationCutOutAPart) {
  HeadlessCanvas canvas(20, 20);
  auto* bitmap = new CBitmap(CResourceDescription(0));
  canvas.paint([&](CDrawContext& context) {
    // Two by two from (1, 1); a destination larger than what is left of the
    // bitmap draws only what there is.
    bitmap->draw(&context, CRect(10, 10, 12, 12), CPoint(1, 1));
    // From (3, 2) a 4 by 3 image has one pixel left, so this 19 by 19 destination changes (0, 0)
    // alone. With the 2 by 2 piece above, that makes the 5 changed pixels counted below.
    bitmap->draw(&context, CRect(0, 0, 19, 19), CPoint(3, 2));
  });
  EXPECT_EQ(canvas.at(10, 10), kTestImage[1][1]);
  EXPECT_EQ(canvas.at(11, 11), kTestImage[2][2]);
  EXPECT_EQ(canvas.at(12, 12), HeadlessCanvas::kBackground);
  EXPECT_EQ(canvas.at(0, 0), kTestImage[2][3]);
  EXPECT_EQ(canvas.at(1, 0), HeadlessCanvas::kBackground);
  EXPECT_EQ(canvas.countChanged(), 5);
  bitmap->forget();
}

TEST(Bitmap, AlphaBlendAndTransparentColour) {
  HeadlessCanvas canvas(10, 10);
  auto* bitmap = new CBitmap(CResourceDescription(0));
  bitmap->setTransparentColor(CColor{255, 0, 0, 255});
  canvas.paint([&](CDrawContext& context) {
    bitmap->drawTransparent(&context, CRect(0, 0, 4, 3));
    bitmap->drawAlphaBlend(&context, CRect(0, 5, 4, 8), CPoint(), 0);
    // The source starts one row down, so canvas pixel (6, 6) shows image column 6 - 5 = 1 and row
    // 6 - 5 + 1 = 2.
    bitmap->drawAlphaBlend(&context, CRect(5, 5, 9, 8), CPoint(0, 1), 128);
  });
  EXPECT_EQ(canvas.at(0, 0), HeadlessCanvas::kBackground);  // the key colour is left out
  EXPECT_EQ(canvas.at(1, 0), kTestImage[0][1]);
  EXPECT_EQ(canvas.at(1, 5), HeadlessCanvas::kBackground);  // opacity 0
  // Black at half opacity over white.
  const std::uint32_t grey = canvas.at(6, 6);
  // Black at 128 of 255 leaves 255 - 128 = 127 of the white; the tolerance of 1 allows for
  // rounding.
  EXPECT_NEAR(static_cast<int>(grey & 0xff), 127, 1);
  bitmap->forget();
}

TEST(Bitmap, OwnAlphaBlendsUnlessNoAlphaIsSet) {
  CBitmapPixels pixels;
  pixels.width = 1;
  pixels.height = 1;
  pixels.argb = {0x00000000};  // fully transparent black
  auto* bitmap = new CBitmap(pixels);
  HeadlessCanvas canvas(4, 4);
  canvas.paint([&](CDrawContext& context) { bitmap->draw(&context, CRect(0, 0, 1, 1)); });
  EXPECT_EQ(canvas.at(0, 0), HeadlessCanvas::kBackground);
  EXPECT_FALSE(bitmap->getNoAlpha());
  // The flag is set on a bitmap that has already been drawn and must hold from the next draw on:
  // the pixel's alpha of 0 is then ignored and it lands as opaque black.
  bitmap->setNoAlpha(true);
  canvas.paint([&](CDrawContext& context) { bitmap->draw(&context, CRect(0, 0, 1, 1)); });
  EXPECT_EQ(canvas.at(0, 0), 0xff000000u);
  bitmap->forget();
}

TEST(Bitmap, PixelsThatDisagreeWithTheirSizeAreRefused) {
  CBitmapPixels pixels;
  pixels.width = 3;
  pixels.height = 3;
  pixels.argb = {0xff000000};
  auto* bitmap = new CBitmap(pixels);
  EXPECT_EQ(bitmap->getWidth(), 0);
  bitmap->forget();
}

TEST(Bitmap, TruncatedOrForeignBytesDoNotDecode) {
  const ResourceBytes png = findResource("DATA", 0);
  ASSERT_TRUE(png);
  CBitmapPixels pixels;
  // This good decode fills pixels first, so the check after the first failing one shows that a
  // failed decode empties the result instead of leaving the old image in it.
  ASSERT_TRUE(gui_backend::decodeImage(png.data, png.size, pixels));
  for (const std::size_t size : {png.size - 1, png.size / 2, std::size_t{8}, std::size_t{0}}) {
    EXPECT_FALSE(gui_backend::decodeImage(png.data, size, pixels)) << size;
    EXPECT_TRUE(pixels.empty());
  }
  const unsigned char text[] = "not an image at all";
  EXPECT_FALSE(gui_backend::decodeImage(text, sizeof text, pixels));
  // A size above 0 does not make a null pointer readable, so the pointer needs its own check.
  EXPECT_FALSE(gui_backend::decodeImage(nullptr, 100, pixels));
}

TEST(Bitmap, FromAValidPngFile) {
  for (std::string path : {kDataFolder + "/test_image.png", kDataFolder + "\\test_image.png"}) {
    CBitmap* bitmap = CBitmap::createFromFile(path.c_str());
    ASSERT_NE(bitmap, nullptr) << path;
    EXPECT_EQ(bitmap->getWidth(), kTestImageWidth);
    EXPECT_EQ(bitmap->getHeight(), kTestImageHeight);
    EXPECT_EQ(bitmap->getPixels().at(2, 1), kTestImage[1][2]);
    bitmap->forget();
  }
}

TEST(Bitmap, FromMissingOrUndecodableFilesNothing) {
  for (std::string path :
       {kDataFolder + "/missing.png", kDataFolder + "/make_test_image.py", kDataFolder,
        std::string()}) {
    EXPECT_EQ(CBitmap::createFromFile(path.c_str()), nullptr) << path;
  }
  EXPECT_EQ(CBitmap::createFromFile(nullptr), nullptr);
}

TEST(Bitmap, BadDestinationsDrawNothing) {
  HeadlessCanvas canvas(10, 10);
  auto* bitmap = new CBitmap(CResourceDescription(0));
  // Comparisons with NaN are false, and converting a double too large for an int is undefined in
  // C++, so such coordinates have to be turned away before they become pixel positions.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  canvas.paint([&](CDrawContext& context) {
    bitmap->draw(&context, CRect(nan, 0, 4, 3));
    bitmap->draw(&context, CRect(0, 0, 4, 3), CPoint(1e300, 0));
    bitmap->draw(&context, CRect(-1e300, -1e300, 1e300, 1e300), CPoint(-1e300, 0));
    bitmap->draw(nullptr, CRect(0, 0, 4, 3));
  });
  EXPECT_EQ(canvas.countChanged(), 0);
  bitmap->forget();
}

}  // namespace
