#pragma once
// What the display tree hands the renderer each frame: the pictures to composite, back to front.
// The renderer diffs consecutive lists, so an unchanged stage costs no drawing.
#include <cstdint>
#include <optional>
#include <vector>

#include "mv/stage/geometry.hpp"
#include "mv/stage/image.hpp"

namespace mv::stage {

struct InnerGlow {
  std::uint32_t color = 0xffffff00;  // 0xRRGGBB00 colour; alpha comes from `strength`
  double blur = 6;                   // logical units
  double strength = 1;               // 0..1+
  bool operator==(const InnerGlow&) const = default;
};

struct DrawItem {
  ImagePtr image;             // never null
  Affine transform;           // image pixels -> stage logical units (includes 1/image->scale)
  float alpha = 1;            // 0..1, product of the ancestors' alpha
  std::optional<InnerGlow> glow;
  std::optional<Rect> clip;   // stage logical units (scroll areas)

  bool operator==(const DrawItem& o) const {
    return image == o.image && transform == o.transform && alpha == o.alpha && glow == o.glow &&
           clip == o.clip;
  }
};

using DrawList = std::vector<DrawItem>;

}  // namespace mv::stage
