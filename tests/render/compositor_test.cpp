/*
 * Checks the software renderer through two things a caller can observe: the pixels left on the
 * surface and the damage rectangles that render() returns. Small helpers build one-colour or
 * two-colour pictures, place them in stage units and read pixels back. One table compares probed
 * pixels with expected colours, another compares the damage between two draw lists. The repaint
 * tests also hold an incrementally updated surface against a full render, since correct damage
 * with stale pixels would still be a failure. The rest covers broken input, forced repaints and
 * the PNG written from a snapshot.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "mv/stage/software_renderer.hpp"

namespace mv::stage {
namespace {

// Colours are 32-bit words with alpha in the top byte, then red, green and blue, the layout in
// which pixels are read back.
constexpr std::uint32_t kWhite = 0xffffffff, kRed = 0xffff0000, kBlue = 0xff0000ff, kGreen = 0xff00ff00;

// With the default scale of 2, a picture of 20x20 pixels covers 10x10 stage units, which is 20x20
// pixels again on a 1600x960 surface.
ImagePtr solid(int w, int h, std::uint32_t argb, double scale = 2) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->scale = scale;
  img->pixels.assign(static_cast<std::size_t>(w * h), argb);
  return img;
}

// Left half red, right half blue: shows which way a picture was turned.
ImagePtr halves(int w, int h) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img->pixels.push_back(x < w / 2 ? kRed : kBlue);
  return img;
}

// A picture baked at 2x placed at stage (x, y) with extra stage-space scale and rotation.
DrawItem at(ImagePtr img, double x, double y, double sx = 1, double sy = 1, double rot = 0) {
  DrawItem it;
  // The rightmost factor applies first: picture pixels shrink to stage units, then the placement
  // scales, turns and moves them. The image must be there already, and its scale has to be read
  // before the pointer is moved away on the next line.
  it.transform = Affine::compose(x, y, sx, sy, rot) * Affine::scale(1 / img->scale, 1 / img->scale);
  it.image = std::move(img);
  return it;
}

// Rows follow one another without padding, so the index is y * width + x. Coordinates are surface
// pixels, not stage units, and must lie inside the surface.
std::uint32_t pixel(const SoftwareRenderer& r, int x, int y) {
  return r.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width()) + static_cast<std::size_t>(x)];
}

// Compares byte by byte, alpha included, so a difference in one channel cannot carry into the
// next. The casts to int keep the difference signed; a tolerance of 0 demands equal words.
bool near(std::uint32_t a, std::uint32_t b, int tol) {
  for (int s = 0; s < 32; s += 8) {
    int da = static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff);
    if (da > tol || da < -tol) return false;
  }
  return true;
}

std::string hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// One pixel to read, in surface coordinates. Without a tolerance the colour must match exactly;
// only blended cases allow a rounding difference.
struct Probe {
  int x, y;
  std::uint32_t expected;
  int tolerance = 0;
};

struct PixelCase {
  const char* name;
  int width, height;
  // A function, so that a case can adjust alpha or clip on an item while building its list. The
  // scenes capture the shared picture by reference and must run while it is alive.
  std::function<DrawList()> scene;
  std::vector<Probe> probes;
};

TEST(Compositor, PixelTable) {
  const ImagePtr red20 = solid(20, 20, kRed);
  // Expected edges come from the surface size over the 800x480 stage. A 10x10 unit picture at (10,
  // 5) fills x 20..39 and y 10..29 at 1600x960, but x 10..19 and y 10..29 at 800x960, where only y
  // doubles. Probes sit on the last pixel inside and the first one outside, so an edge off by one
  // shows.
  const std::vector<PixelCase> cases = {
      {"translation at 1:1", 1600, 960, [&] { return DrawList{at(red20, 10, 5)}; },
       {{20, 10, kRed}, {39, 29, kRed}, {19, 10, kWhite}, {40, 29, kWhite}, {20, 30, kWhite}}},
      {"stage maps onto a half-size surface", 800, 480, [&] { return DrawList{at(red20, 10, 5)}; },
       {{10, 5, kRed}, {19, 14, kRed}, {9, 5, kWhite}, {20, 14, kWhite}}},
      {"exact fit scales x and y apart", 800, 960, [&] { return DrawList{at(red20, 10, 5)}; },
       {{10, 10, kRed}, {19, 29, kRed}, {20, 20, kWhite}, {15, 30, kWhite}}},
      {"scale", 1600, 960, [&] { return DrawList{at(red20, 100, 100, 1.5, 3)}; },
       {{203, 206, kRed}, {227, 254, kRed}, {231, 230, kWhite}, {210, 261, kWhite}}},
      {"rotation by 90 degrees turns x down", 1600, 960, [&] { return DrawList{at(halves(20, 10), 200, 100, 1, 1, 90)}; },
       {{395, 203, kRed}, {395, 217, kBlue}, {405, 205, kWhite}, {395, 225, kWhite}}},
      {"alpha over white", 1600, 960, [&] { auto it = at(red20, 0, 0); it.alpha = 0.5f; return DrawList{it}; },
       {{5, 5, 0xffff7f7f, 2}}},
      {"zero alpha draws nothing", 1600, 960, [&] { auto it = at(red20, 0, 0); it.alpha = 0; return DrawList{it}; },
       {{5, 5, kWhite}}},
      {"premultiplied half-transparent source", 1600, 960, [&] { return DrawList{at(solid(4, 4, 0x80000080), 0, 0)}; },
       {{1, 1, 0xff7f7fff, 2}}},
      {"later items cover earlier ones", 1600, 960, [&] { return DrawList{at(red20, 0, 0), at(solid(10, 10, kBlue), 5, 0)}; },
       {{5, 5, kRed}, {15, 5, kBlue}}},
      {"clip rect in stage units", 1600, 960,
       [&] { auto it = at(solid(200, 200, kRed), 0, 0); it.clip = Rect{10, 10, 20, 20}; return DrawList{it}; },
       {{19, 30, kWhite}, {20, 30, kRed}, {59, 59, kRed}, {60, 30, kWhite}, {30, 60, kWhite}}},
      {"clip of a scaled surface", 800, 480,
       [&] { auto it = at(solid(200, 200, kRed), 0, 0); it.clip = Rect{10, 10, 20, 20}; return DrawList{it}; },
       {{9, 15, kWhite}, {10, 15, kRed}, {29, 29, kRed}, {30, 15, kWhite}}},
      {"picture partly off the stage", 1600, 960, [&] { return DrawList{at(red20, -5, 475)}; },
       {{0, 959, kRed}, {9, 950, kRed}, {10, 959, kWhite}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new renderer for each case keeps pixels of the previous scene out of the probes.
    SoftwareRenderer r(c.width, c.height);
    r.render(c.scene());
    for (const Probe& p : c.probes) {
      std::uint32_t got = pixel(r, p.x, p.y);
      EXPECT_TRUE(near(got, p.expected, p.tolerance))
          << "at (" << p.x << ", " << p.y << "): " << hex(got) << " instead of " << hex(p.expected);
    }
  }
}

TEST(Compositor, InnerGlowTintsTheEdgesInsideThePicture) {
  SoftwareRenderer r(1600, 960);
  DrawItem it = at(solid(100, 100, kBlue), 10, 10);
  it.glow = InnerGlow{0xff000000, 6, 1};
  r.render({it});
  // The picture fills x 20..119, so 21 lies just inside its left edge, 70 at its centre and 18
  // outside. Pure blue has no red, so red found at the edge comes from the glow alone.
  const std::uint32_t edge = pixel(r, 21, 70), centre = pixel(r, 70, 70), outside = pixel(r, 18, 70);
  EXPECT_GT((edge >> 16) & 0xff, 60u) << hex(edge);
  EXPECT_TRUE(near(centre, kBlue, 2)) << hex(centre);
  EXPECT_EQ(outside, kWhite);

  // A weaker glow is the same layer drawn fainter.
  it.glow->strength = 0.25;
  // Same renderer, and only the strength differs. If that did not count as a change, the pixel
  // would keep its first value and the comparison below would fail.
  r.render({it});
  const std::uint32_t faint = pixel(r, 21, 70);
  EXPECT_LT((faint >> 16) & 0xff, (edge >> 16) & 0xff);
  EXPECT_GT((faint >> 16) & 0xff, 0u);
}

// Smallest rectangle around all the given ones, so a test need not know how the renderer splits
// its damage: {20,20,20,20} and {40,20,20,20} give {20,20,40,20}. No rectangles give the empty
// one, which the table uses for "nothing repainted".
PixelRect unionOf(const std::vector<PixelRect>& rects) {
  if (rects.empty()) return {};
  // Starting from the first rectangle rather than from zero keeps the surface's corner out of the
  // result.
  int x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].width, y1 = y0 + rects[0].height;
  for (const auto& r : rects) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width);
    y1 = std::max(y1, r.y + r.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The lists are in stage units, the expected box in surface pixels: a 20x20 picture at (10, 10) is
// {20, 20, 20, 20}. Moving it to x = 20 damages old and new place together, x 20..59.
struct DamageCase {
  const char* name;
  DrawList before, after;
  PixelRect expected;  // bounding box of the damage; empty when nothing may be drawn
};

TEST(Compositor, DamageTable) {
  const ImagePtr bg = solid(1600, 960, kGreen), a = solid(20, 20, kRed), b = solid(20, 20, kBlue);
  // Equal pixels in a separate object: the table expects a repaint, so pictures are told apart by
  // identity and not by content.
  const ImagePtr aCopy = solid(20, 20, kRed);
  auto faded = [&](DrawItem it, float alpha) { it.alpha = alpha; return it; };
  auto glowing = [&](DrawItem it) { it.glow = InnerGlow{}; return it; };
  auto clipped = [&](DrawItem it, Rect c) { it.clip = c; return it; };
  const std::vector<DamageCase> cases = {
      {"identical list", {at(bg, 0, 0), at(a, 10, 10), at(b, 100, 100)},
       {at(bg, 0, 0), at(a, 10, 10), at(b, 100, 100)}, {}},
      {"moved", {at(bg, 0, 0), at(a, 10, 10)}, {at(bg, 0, 0), at(a, 20, 10)}, {20, 20, 40, 20}},
      {"removed", {at(bg, 0, 0), at(a, 10, 10), at(b, 100, 100)}, {at(bg, 0, 0), at(b, 100, 100)},
       {20, 20, 20, 20}},
      {"added on top", {at(bg, 0, 0)}, {at(bg, 0, 0), at(b, 100, 100)}, {200, 200, 20, 20}},
      {"swapped depth of overlapping pictures", {at(bg, 0, 0), at(a, 10, 10), at(b, 15, 10)},
       {at(bg, 0, 0), at(b, 15, 10), at(a, 10, 10)}, {30, 20, 20, 20}},
      {"one picture moved to the bottom", {at(a, 10, 10), at(b, 50, 10), at(bg, 0, 0)},
       {at(bg, 0, 0), at(a, 10, 10), at(b, 50, 10)}, {0, 0, 1600, 960}},
      {"alpha changed", {at(bg, 0, 0), at(a, 10, 10)}, {at(bg, 0, 0), faded(at(a, 10, 10), 0.5f)},
       {20, 20, 20, 20}},
      {"picture replaced by an equal copy", {at(bg, 0, 0), at(a, 10, 10)}, {at(bg, 0, 0), at(aCopy, 10, 10)},
       {20, 20, 20, 20}},
      {"glow switched on", {at(bg, 0, 0), at(a, 10, 10)}, {at(bg, 0, 0), glowing(at(a, 10, 10))},
       {20, 20, 20, 20}},
      {"clip narrowed", {at(bg, 0, 0), at(a, 10, 10)}, {at(bg, 0, 0), clipped(at(a, 10, 10), {10, 10, 5, 5})},
       {20, 20, 20, 20}},
      {"moved off the stage", {at(bg, 0, 0), at(a, 10, 10)}, {at(bg, 0, 0), at(a, 900, 10)}, {20, 20, 20, 20}},
      {"two of the same picture, one moved", {at(bg, 0, 0), at(a, 10, 10), at(a, 100, 10)},
       {at(bg, 0, 0), at(a, 10, 10), at(a, 110, 10)}, {200, 20, 40, 20}},
      {"emptied", {at(a, 10, 10)}, {}, {20, 20, 20, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareRenderer incremental(1600, 960);
    // The first render must report the whole surface; the second then reports only what separates
    // the two lists.
    ASSERT_EQ(unionOf(incremental.render(c.before)), (PixelRect{0, 0, 1600, 960}));
    EXPECT_EQ(unionOf(incremental.render(c.after)), c.expected);
    SoftwareRenderer fresh(1600, 960);
    fresh.render(c.after);
    // Compares every pixel, which catches damage that is reported as expected but painted wrongly,
    // or leftovers outside it.
    EXPECT_TRUE(std::equal(fresh.pixels(), fresh.pixels() + 1600 * 960, incremental.pixels()))
        << "the repaint differs from a full render";
  }
}

TEST(Compositor, AnAnimationRepaintsOnlyItsArea) {
  SoftwareRenderer r(1600, 960);
  const ImagePtr bg = solid(1600, 960, kGreen), ball = solid(40, 40, kRed);
  SoftwareRenderer check(1600, 960);
  check.setMaxThreads(1);  // full repaints in one band: the seams of parallel bands must not show
  for (int frame = 0; frame < 30; ++frame) {
    // Sub-pixel and scaled steps take the resampling path.
    DrawList list{at(bg, 0, 0), at(ball, 100 + frame * 3.3, 200, 1 + frame * 0.01, 1), at(ball, 300, 200)};
    if (frame == 0) list.push_back(at(ball, 10, 10, 20, 11, 30));  // a large turned picture across bands
    const auto& damage = r.render(list);
    if (frame > 1) {  // frame 1 removes the large picture
      PixelRect u = unionOf(damage);
      // The moving ball is at most about 52x40 pixels and shifts under 8 per frame, well below the
      // limit. Repainting the still ball at x 600 as well would stretch the box beyond it.
      EXPECT_LT(u.width * u.height, 120 * 60) << "frame " << frame;
    }
    // Without this the checking renderer would repaint only its own damage and could share the
    // mistake being looked for.
    check.invalidate();
    check.render(list);
    ASSERT_TRUE(std::equal(check.pixels(), check.pixels() + 1600 * 960, r.pixels())) << "frame " << frame;
  }
}

TEST(Compositor, BrokenItemsDrawNothingAndDoNotCrash) {
  auto shortPixels = std::make_shared<Image>(*solid(20, 20, kRed));
  // Width and height still claim 400 pixels while 10 are stored, so drawing by the claimed size
  // would read past the end.
  shortPixels->pixels.resize(10);
  DrawItem nullImage;
  DrawItem nan = at(solid(20, 20, kRed), 10, 10);
  nan.transform.tx = std::nan("");
  // Zero width gives a transform that has no inverse.
  DrawItem flat = at(solid(20, 20, kRed), 10, 10, 0, 1);
  DrawList list{nullImage, at(shortPixels, 10, 10), nan, flat};
  SoftwareRenderer r(800, 480);
  r.render(list);
  EXPECT_TRUE(std::all_of(r.pixels(), r.pixels() + 800 * 480, [](std::uint32_t p) { return p == kWhite; }));
  // NaN is not equal to itself, so a plain comparison of transforms would find that item changed
  // in every frame. An unchanged list must give no damage even then.
  EXPECT_TRUE(r.render(list).empty());

  // Absurd scales are survived; a large one still covers the surface.
  r.render({at(solid(4, 4, kBlue), -1e9, -1e9, 1e12, 1e12)});
  // The 4-pixel picture is 2 units wide, so it spans -500 to 1500 in both directions and covers
  // the whole stage.
  r.render({at(solid(4, 4, kBlue), -500, -500, 1000, 1000)});
  EXPECT_EQ(pixel(r, 400, 240), kBlue);
  EXPECT_EQ(pixel(r, 0, 0), kBlue);
}

TEST(Compositor, InvalidateResizeAndBackground) {
  SoftwareRenderer r(800, 480);
  DrawList list{at(solid(20, 20, kRed), 10, 10)};
  r.render(list);
  EXPECT_TRUE(r.render(list).empty());
  r.invalidate();
  EXPECT_EQ(unionOf(r.render(list)), (PixelRect{0, 0, 800, 480}));
  r.setBackground(0x000000);
  // The list is the same, yet a new background must repaint. The colour is given without alpha and
  // reads back opaque.
  EXPECT_EQ(r.render(list).size(), 1u);
  EXPECT_EQ(pixel(r, 0, 0), 0xff000000);
  r.resize(1600, 960);
  EXPECT_EQ(unionOf(r.render(list)), (PixelRect{0, 0, 1600, 960}));
  // The item at (10, 10) now starts at pixel 20; before the resize it started at pixel 10.
  EXPECT_EQ(pixel(r, 20, 20), kRed);
  EXPECT_EQ(r.snapshot().width, 1600);
}

TEST(Compositor, PngIsWrittenAndReadsBack) {
  SoftwareRenderer r(1600, 960);
  r.render({at(halves(40, 20), 100, 100), [] { auto it = at(solid(10, 10, kBlue), 0, 0); it.alpha = 0.5f; return it; }()});
  const auto path = std::filesystem::temp_directory_path() / "render_png_test.png";
  std::string error;
  ASSERT_TRUE(writePng(r.snapshot(), path.string(), &error)) << error;

  cairo_surface_t* s = cairo_image_surface_create_from_png(path.string().c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(s), 1600);
  ASSERT_EQ(cairo_image_surface_get_height(s), 960);
  // Cairo asks for a flush before its pixel memory is read directly.
  cairo_surface_flush(s);
  const auto* data = cairo_image_surface_get_data(s);
  // Cairo may pad its rows, so each one is found by the stride in bytes and not by the width.
  const int stride = cairo_image_surface_get_stride(s);
  // Differences are counted, so a bad file gives one failure instead of one for each of 1.5
  // million pixels.
  int differing = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 1600; ++x)
      differing += reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] != pixel(r, x, y);
  EXPECT_EQ(differing, 0);
  cairo_surface_destroy(s);
  std::filesystem::remove(path);

  // A directory that does not exist must give false and a message naming the path.
  EXPECT_FALSE(writePng(r.snapshot(), "/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace mv::stage
