/*
 * Builds the glow layer for a picture: it inverts the source's alpha, blurs it with three rounds
 * of box passes over a padded buffer, then tints the result and cuts it to the source's alpha.
 * Each round runs boxPass over the rows and then over the columns, with one scratch line shared by
 * them all.
 */
#include "inner_glow.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mv::stage::render {
namespace {

// One box pass of radius r along a line of n values spaced by `step`.
void boxPass(std::vector<int>& buf, std::size_t start, std::size_t n, std::size_t step, int r,
             std::vector<int>& line) {
  line.resize(n);
  for (std::size_t i = 0; i < n; ++i) line[i] = buf[start + i * step];
  auto at = [&](std::ptrdiff_t i) {
    return line[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
  };
  // A running sum makes the cost independent of r: each step adds the value entering the window
  // and drops the one leaving. Reads come from the copy in line, since buf is overwritten on the
  // way.
  const int window = 2 * r + 1;
  int sum = 0;
  for (int i = -r; i <= r; ++i) sum += at(i);
  for (std::size_t i = 0; i < n; ++i) {
    buf[start + i * step] = sum / window;
    auto ii = static_cast<std::ptrdiff_t>(i);
    sum += at(ii + r + 1) - at(ii - r);
  }
}

}  // namespace

ImagePtr makeInnerGlow(const Image& source, std::uint32_t rgbColor, double blurUnits, double strength) {
  auto out = std::make_shared<Image>();
  out->width = source.width;
  out->height = source.height;
  out->scale = source.scale;
  // Sized from the source's own pixels, so a uniform picture has to be spelt out before it gets
  // here.
  out->pixels.assign(source.pixels.size(), 0);
  if (source.width <= 0 || source.height <= 0) return out;

  // Three box passes approximate a gaussian; the blur size spreads over the three.
  const int r = std::max(1, static_cast<int>(std::lround(blurUnits * source.scale / 3.0)));
  // Each pass spreads values by r, so after three the outermost cells still hold 255 and repeating
  // them at the border is exact. A blur of 12 at scale 2 gives r 8 and pad 25.
  const int pad = 3 * r + 1;
  const std::size_t pw = static_cast<std::size_t>(source.width + 2 * pad);
  const std::size_t ph = static_cast<std::size_t>(source.height + 2 * pad);
  // Inverse alpha, with everything outside the picture counted as transparent.
  std::vector<int> buf(pw * ph, 255);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x)
      buf[(static_cast<std::size_t>(y + pad)) * pw + static_cast<std::size_t>(x + pad)] =
          255 - source.alphaAt(x, y);

  std::vector<int> line;
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t y = 0; y < ph; ++y) boxPass(buf, y * pw, pw, 1, r, line);
    for (std::size_t x = 0; x < pw; ++x) boxPass(buf, x, ph, pw, r, line);
  }

  const double k = std::min(strength, 1.0) > 0 ? std::max(strength, 1.0) : 0.0;
  const std::uint32_t cr = (rgbColor >> 24) & 0xff, cg = (rgbColor >> 16) & 0xff, cb = (rgbColor >> 8) & 0xff;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const std::uint32_t a = source.alphaAt(x, y);
      if (a == 0) continue;
      const int inv = buf[(static_cast<std::size_t>(y + pad)) * pw + static_cast<std::size_t>(x + pad)];
      // With inv 100, k 2 and a 128 this gives 200 * 128 / 255, rounded to 100.
      const double g = std::min(255.0, inv * k) * a / 255.0;
      const auto ga = static_cast<std::uint32_t>(std::lround(g));
      if (ga == 0) continue;
      out->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(x)] =
          (ga << 24) | ((cr * ga / 255) << 16) | ((cg * ga / 255) << 8) | (cb * ga / 255);
    }
  }
  return out;
}

}  // namespace mv::stage::render
