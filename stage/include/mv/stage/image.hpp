#pragma once
// A decoded raster: premultiplied ARGB32 (0xAARRGGBB in native byte order), row-major, no padding.
// Pictures are baked at twice the logical size; `scale` says how many pixels one logical unit holds.
#include <cstdint>
#include <memory>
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

  std::uint8_t alphaAt(int px, int py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return 0;
    return static_cast<std::uint8_t>(pixels[static_cast<std::size_t>(py) * width + px] >> 24);
  }
  double logicalWidth() const { return width / scale; }
  double logicalHeight() const { return height / scale; }
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace mv::stage
