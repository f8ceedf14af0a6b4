#pragma once
#include "mv/stage/draw_list.hpp"
#include "mv/stage/image.hpp"

namespace mv::stage::render {

// The glow layer for `source`: its colour, with the alpha of the blurred inverse of the source's
// alpha, kept inside the source's opaque area. Same size and scale as the source. The strength is
// applied up to 1 here; weaker glows are drawn with a lower alpha so a pulsing glow reuses this.
ImagePtr makeInnerGlow(const Image& source, std::uint32_t rgbColor, double blurUnits, double strength);

}  // namespace mv::stage::render
