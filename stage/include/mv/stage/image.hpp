#pragma once
// A decoded raster: premultiplied ARGB32 (0xAARRGGBB in native byte order), row-major, no padding.
// Pictures are baked at twice the logical size; `scale` says how many pixels one logical unit holds.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mv::stage {

struct Image {
  int width = 0;   // pixels
  int height = 0;  // pixels
  double scale = 2.0;  // pixels per logical unit
  // Where pixel (0, 0) lies relative to the registration point, in logical units: an SVG's
  // viewBox x and y (negative for a picture drawn around its centre).
  double originX = 0, originY = 0;
  std::vector<std::uint32_t> pixels;
  // A picture of one colour (a dimming overlay) keeps that colour instead of its pixels, which are
  // then empty; the renderer draws it as a fill.
  std::optional<std::uint32_t> uniform;
  // Every pixel has alpha 255, so whatever lies under it is hidden. False when not known.
  bool opaque = false;

  std::uint32_t pixelAt(int px, int py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return 0;
    if (uniform) return *uniform;
    std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px);
    return at < pixels.size() ? pixels[at] : 0;  // a malformed image reads nothing
  }
  std::uint8_t alphaAt(int px, int py) const { return static_cast<std::uint8_t>(pixelAt(px, py) >> 24); }
  double logicalWidth() const { return width / scale; }
  double logicalHeight() const { return height / scale; }
  // Whether there is a pixel for every position (spelt out or uniform).
  bool complete() const {
    return width > 0 && height > 0 &&
           (uniform || pixels.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace mv::stage
