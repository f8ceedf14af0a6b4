#pragma once
// Draws a draw list the plain way: the background, then every item over the one below it with
// pixman, placed as the renderer places it, with no short cuts. Tests compare the renderer with
// it, and benchmarks measure against it.
#include <cstdint>
#include <vector>

#include "mv/stage/draw_list.hpp"

namespace mv::testing {

std::vector<std::uint32_t> drawPlainly(const stage::DrawList& list, int width, int height,
                                       std::uint32_t backgroundRgb = 0xffffff);

}  // namespace mv::testing
