/*
 * Renders short strings with the default rasterizer and judges the result by its pixels, since
 * exact glyph shapes would tie the tests to one font build. Each test sets up a style, renders it,
 * and reduces the image to its ink bounds with one shared scan. Box sizes are logical units while
 * ink bounds are pixels, so at scale 2 limits are doubled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "mv/stage/text_raster.hpp"

namespace mv::stage {
namespace {

// The bounds start inverted so that the first visible pixel sets all four. With no ink they stay
// that way, so check count before using them.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive bounds of visible pixels
  int count = 0;
  bool premultiplied = true;
};

Ink inkOf(const Image& img) {
  Ink ink;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const std::uint32_t p = img.pixels[static_cast<std::size_t>(y * img.width + x)];
      const std::uint32_t a = p >> 24;
      // This runs before the alpha cut-off below, so faint edge pixels are checked too. A
      // premultiplied channel can't exceed its alpha.
      if (((p >> 16) & 0xff) > a || ((p >> 8) & 0xff) > a || (p & 0xff) > a) ink.premultiplied = false;
      // Skipping pixels under half alpha keeps soft glyph edges from widening the bounds.
      if (a < 128) continue;
      ++ink.count;
      ink.x0 = std::min(ink.x0, x);
      ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x);
      ink.y1 = std::max(ink.y1, y);
    }
  return ink;
}

TextStyle box(double w, double h, TextAlign align = TextAlign::Left, bool multiline = false) {
  TextStyle s;
  s.size = 16;
  s.width = w;
  s.height = h;
  s.align = align;
  s.multiline = multiline;
  return s;
}

TEST(Text, ImageIsTheBoxAtScale) {
  auto text = defaultTextRasterizer();
  ImagePtr img = text->render(box(120, 30), "Vault", 2);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 240);
  EXPECT_EQ(img->height, 60);
  EXPECT_EQ(img->scale, 2);
  EXPECT_GT(inkOf(*img).count, 50);

  ImagePtr empty = text->render(box(50, 20), "", 2);
  EXPECT_EQ(empty->width, 100);
  EXPECT_EQ(inkOf(*empty).count, 0);
}

TEST(Text, ColourIsPremultiplied) {
  auto text = defaultTextRasterizer();
  TextStyle s = box(200, 30);
  s.color = 0x80ff0000;  // half-transparent red
  ImagePtr img = text->render(s, "Red text 123", 2);
  Ink ink = inkOf(*img);
  EXPECT_TRUE(ink.premultiplied);
  std::uint32_t maxAlpha = 0;
  for (std::uint32_t p : img->pixels) {
    maxAlpha = std::max(maxAlpha, p >> 24);
    EXPECT_EQ(p & 0xffff, 0u);  // no green or blue
  }
  // Fully covered pixels keep the colour's own alpha, 0x80 or 128; the margin allows for rounding.
  EXPECT_NEAR(static_cast<int>(maxAlpha), 128, 2);
}

TEST(Text, Alignment) {
  auto text = defaultTextRasterizer();
  struct Case {
    TextAlign align;
    const char* name;
  };
  for (Case c : {Case{TextAlign::Left, "left"}, Case{TextAlign::Center, "center"}, Case{TextAlign::Right, "right"}}) {
    SCOPED_TRACE(c.name);
    ImagePtr img = text->render(box(200, 30, c.align), "Mirevault", 2);
    Ink ink = inkOf(*img);
    ASSERT_GT(ink.count, 0);
    // Both are gaps in pixels. x1 is inclusive, hence the extra 1: in this 400 pixel image, ink
    // reaching column 399 leaves a right gap of 0.
    const int left = ink.x0, right = img->width - 1 - ink.x1;
    if (c.align == TextAlign::Left) {
      EXPECT_LE(left, 8);
    } else if (c.align == TextAlign::Right) {
      EXPECT_LE(right, 8);
    } else {
      EXPECT_NEAR(left, right, 6);
    }
  }
}

TEST(Text, WrapsInsideAMultilineBoxOnly) {
  auto text = defaultTextRasterizer();
  const std::string words = "the brass key opens the small chest under the window";
  Ink wrapped = inkOf(*text->render(box(120, 200, TextAlign::Left, true), words, 2));
  Ink single = inkOf(*text->render(box(120, 200, TextAlign::Left, false), words, 2));
  // Three lines of 16 units at scale 2 are 96 pixels, so taller ink needs a fourth line.
  EXPECT_GT(wrapped.y1 - wrapped.y0, 3 * 16 * 2);  // at least four lines
  EXPECT_LT(single.y1 - single.y0, 2 * 16 * 2);    // one line, cut at the box
  EXPECT_LE(wrapped.x1, 240 - 2);

  // multiline is off here, yet an explicit newline still starts a second line; only wrapping
  // depends on the flag.
  Ink broken = inkOf(*text->render(box(200, 100), "first\nsecond", 2));
  EXPECT_GT(broken.y1 - broken.y0, 16 * 2);
}

TEST(Text, MeasureInLogicalUnits) {
  auto text = defaultTextRasterizer();
  TextStyle s = box(100, 20);
  EXPECT_EQ(text->measure(s, ""), 0);
  const double a = text->measure(s, "1234"), b = text->measure(s, "12345678");
  // Four digits at size 16 come to about 4 * 0.6 * 16 = 38 units, well inside the limits. A result
  // in pixels at scale 2 would be about 77 and fail.
  EXPECT_GT(a, 16);  // digits are about 0.6 em wide
  EXPECT_LT(a, 48);
  EXPECT_NEAR(b, 2 * a, 1);
  // Glyphs the DejaVu faces lack come from the CJK fallback: full-width, one em each.
  EXPECT_NEAR(text->measure(s, "保险箱"), 3 * 16, 3);
}

}  // namespace
}  // namespace mv::stage
