// The renderer's short cuts (fills for one-colour pictures, skipped and copied opaque pictures,
// cached resampling) give exactly the pixels of drawing every picture over the one below it,
// which is what this file's plain pixman compositor does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "mv/stage/picture_form.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/testing/plain_compositor.hpp"

namespace mv::stage {
namespace {

ImagePtr uniformImage(int w, int h, std::uint32_t premultiplied) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->uniform = premultiplied;
  img->opaque = (premultiplied >> 24) == 0xff;
  return img;
}

// Soft-edged picture: opaque middle, translucent rim, transparent corners.
ImagePtr blob(int w, int h, std::uint32_t rgb) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      auto a = static_cast<std::uint32_t>(std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 8, 0.0, 1.0) * 255);
      auto ch = [&](int s) { return ((rgb >> s) & 0xff) * a / 255; };
      img->pixels.push_back(a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0));
    }
  return img;
}

ImagePtr opaqueImage(int w, int h, std::uint32_t seed) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img->pixels.push_back(0xff000000u | ((seed * 2654435761u + static_cast<std::uint32_t>(x * 7 + y * 131)) & 0xffffff));
  img->opaque = true;
  return img;
}

DrawItem at(ImagePtr img, double x, double y, double sx = 1, double sy = 1, double rot = 0, float alpha = 1) {
  DrawItem it;
  it.transform = Affine::compose(x, y, sx, sy, rot) * Affine::scale(1 / img->scale, 1 / img->scale);
  it.image = std::move(img);
  it.alpha = alpha;
  return it;
}

std::vector<std::uint32_t> reference(const DrawList& list, int w, int h) { return testing::drawPlainly(list, w, h); }

// The first pixel where the renderer and the reference differ, or "" when none does.
std::string firstDifference(const SoftwareRenderer& r, const std::vector<std::uint32_t>& expected) {
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      std::uint32_t got = r.pixels()[y * r.width() + x], want = expected[static_cast<std::size_t>(y * r.width() + x)];
      if (got != want) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "at %d,%d: %08x, drawn plainly %08x", x, y, got, want);
        return buf;
      }
    }
  return "";
}

}  // namespace

TEST(DrawingPaths, OneColourPicturesAreFillsWithTheirPixelsExactly) {
  const ImagePtr under = blob(300, 200, 0x3366cc);
  const ImagePtr wall = opaqueImage(1600, 960, 5);
  for (std::uint32_t colour : {0x9e080c11u, 0xff336699u, 0x01010101u, 0x80808080u}) {
    const ImagePtr dim = uniformImage(1600, 960, colour), small = uniformImage(60, 40, colour);
    auto clipped = [](DrawItem it) { it.clip = Rect{50, 40, 100, 90}; return it; };
    const std::vector<std::pair<const char*, DrawList>> cases = {
        {"a full-screen overlay over a scene", {at(wall, 0, 0), at(under, 30, 20), at(dim, 0, 0)}},
        {"faded", {at(under, 30, 20), at(dim, 0, 0, 1, 1, 0, 0.45f)}},
        {"off the pixel grid", {at(under, 30, 20), at(small, 10.3, 20.7)}},
        {"scaled and turned", {at(under, 30, 20), at(small, 100, 50, 1.7, 0.8, 25)}},
        {"clipped", {at(under, 30, 20), clipped(at(small, 40, 30))}},
        {"partly off the stage", {at(small, -20, 460)}},
    };
    for (const auto& [what, list] : cases) {
      SCOPED_TRACE(std::string(what) + ", colour " + std::to_string(colour));
      SoftwareRenderer r(1600, 960);
      r.render(list);
      EXPECT_EQ(firstDifference(r, reference(list, 1600, 960)), "");
    }
  }
}

// A scene like a game view under the hub's page: a full-screen page, a full-screen background over
// it, opaque furniture over pictures it hides, turned and scaled props, faded and clipped ones, a
// dimming overlay; frame after frame one prop moves, one turns and the rest stand still.
TEST(DrawingPaths, ShortCutsGiveThePlainPixelsFrameAfterFrame) {
  std::mt19937 rng(21);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const ImagePtr page = opaqueImage(1600, 960, 1), background = opaqueImage(1600, 960, 2);
  const ImagePtr board = opaqueImage(400, 300, 3), dim = uniformImage(1600, 960, 0x9e080c11u);
  for (int scene = 0; scene < 3; ++scene) {
    DrawList list{at(page, 0, 0), at(background, 0, 0)};
    list.push_back(at(blob(120, 90, 0x884422), 120, 110));  // hidden by the board
    list.push_back(at(board, 100, 100));
    for (int i = 0; i < 40; ++i) {
      const bool turned = i % 3 == 0;
      DrawItem it = at(i % 4 == 1 ? opaqueImage(60, 50, static_cast<std::uint32_t>(i)) : blob(static_cast<int>(uni(30, 200)), static_cast<int>(uni(30, 200)), static_cast<std::uint32_t>(rng()) & 0xffffff),
                       std::round(uni(-20, 760)), std::round(uni(-20, 440)), turned ? uni(0.6, 1.5) : 1,
                       turned ? uni(0.6, 1.5) : 1, turned ? uni(-50, 50) : 0, i % 5 == 0 ? 0.6f : 1.0f);
      if (i % 7 == 0) it.clip = Rect{uni(0, 400), uni(0, 240), 300, 200};
      list.push_back(it);
    }
    if (scene == 1) list.push_back(at(dim, 0, 0, 1, 1, 0, 0.8f));
    if (scene == 2) list.push_back(at(board, 0, 0, 4, 3.2));  // a scaled picture over everything
    // At twice the stage size, and at a window's size where every picture is scaled.
    for (auto [w, h] : {std::pair{1600, 960}, std::pair{1280, 768}}) {
      DrawList frames = list;
      SoftwareRenderer r(w, h);
      r.setMaxThreads(scene == 0 ? 1 : 8);
      for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("scene " + std::to_string(scene) + " at " + std::to_string(w) + ", frame " + std::to_string(frame));
        if (frame == 2) r.invalidate();  // a full repaint from the cached resamplings
        if (frame >= 3) {
          frames[5].transform.tx += 13.4;                                              // moves
          frames[6].transform = frames[6].transform * Affine::compose(0, 0, 1, 1, 3);  // turns
        }
        r.render(frames);
        ASSERT_EQ(firstDifference(r, reference(frames, w, h)), "");
      }
    }
  }
}

// Glows are the renderer's own, so here a renderer that keeps its caches over frames is compared
// with a fresh one drawing each frame once, straight from the pictures.
TEST(DrawingPaths, CachedResamplingsOfGlowingPicturesDrawAsAFreshRenderer) {
  std::mt19937 rng(5);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  DrawList list{at(opaqueImage(1600, 960, 9), 0, 0)};
  for (int i = 0; i < 12; ++i) {
    DrawItem it = at(blob(static_cast<int>(uni(60, 220)), static_cast<int>(uni(60, 220)), 0x3377aa), uni(0, 700),
                     uni(0, 400), uni(0.7, 1.4), uni(0.7, 1.4), uni(-40, 40), i % 3 == 0 ? 0.7f : 1.0f);
    if (i % 2 == 0) it.glow = InnerGlow{0xffcc2200, 6, i % 4 == 0 ? 1.0 : 0.6};
    list.push_back(it);
  }
  SoftwareRenderer kept(1600, 960);
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frame == 2) kept.invalidate();
    if (frame >= 3) list[3].transform.tx += 7.5;
    kept.render(list);
    SoftwareRenderer fresh(1600, 960);
    fresh.render(list);
    ASSERT_EQ(firstDifference(kept, std::vector<std::uint32_t>(fresh.pixels(), fresh.pixels() + 1600 * 960)), "");
  }
}

}  // namespace mv::stage
