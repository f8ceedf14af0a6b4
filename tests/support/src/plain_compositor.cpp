/*
 * Composites a draw list with pixman, in list order, onto one freshly filled buffer and returns
 * its pixels. Each item is mapped from stage to surface, bounded to a destination box, cut by its
 * clip and the surface edges, then blended over what earlier items left.
 */
#include "mv/testing/plain_compositor.hpp"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "mv/stage/picture_form.hpp"
#include "mv/stage/software_renderer.hpp"

namespace mv::testing {

using stage::Affine;
using stage::DrawItem;
using stage::Image;
using stage::Rect;

std::vector<std::uint32_t> drawPlainly(const stage::DrawList& list, int w, int h, std::uint32_t bg) {
  // Alpha is forced to opaque. pixman draws straight into this vector, so it must not be resized
  // while dst exists.
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h), 0xff000000u | bg);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, out.data(), w * 4);
  const Affine toSurface = Affine::scale(w / stage::kStageWidth, h / stage::kStageHeight);
  for (const DrawItem& item : list) {
    const Image* img = item.image.get();
    // Declared outside the if because src borrows its pixels until the end of the iteration.
    Image spelt;  // a one-colour picture's pixels
    if (img->uniform) img = &(spelt = stage::withPixels(*img));
    const Image& full = *img;
    const Affine d = toSurface * item.transform;
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, full.width, full.height,
                                                   const_cast<std::uint32_t*>(full.pixels.data()), full.width * 4);
    pixman_image_t* mask = nullptr;
    if (item.alpha < 1) {
      // Opacity becomes a 16-bit mask alpha: 0.5 gives 32768.
      pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(std::lround(item.alpha * 0xffff))};
      mask = pixman_image_create_solid_fill(&c);
    }
    // Without scale or rotation the picture is copied unfiltered at a rounded position.
    const bool integral = std::abs(d.a - 1) < 1e-6 && std::abs(d.d - 1) < 1e-6 && std::abs(d.b) < 1e-6 &&
                          std::abs(d.c) < 1e-6;
    int x0 = 0, y0 = 0, x1 = w, y1 = h, sx = 0, sy = 0;
    if (integral) {
      x0 = static_cast<int>(std::lround(d.tx));
      y0 = static_cast<int>(std::lround(d.ty));
      x1 = x0 + full.width;
      y1 = y0 + full.height;
      // Keeps source and destination aligned after clipping: with x0 = 10, sx is -10, so a clip
      // that raises x0 to 15 starts reading at source column 5.
      sx = -x0;
      sy = -y0;
    } else {
      // Only where the picture can land, as the renderer bounds it.
      Rect r = d.mapRect({0, 0, static_cast<double>(full.width), static_cast<double>(full.height)});
      // The half pixel leaves room for bilinear edges, and the clamp keeps the cast within int
      // range.
      x0 = static_cast<int>(std::floor(std::clamp(r.x - 0.5, -1e7, 1e7)));
      y0 = static_cast<int>(std::floor(std::clamp(r.y - 0.5, -1e7, 1e7)));
      x1 = static_cast<int>(std::ceil(std::clamp(r.right() + 0.5, -1e7, 1e7)));
      y1 = static_cast<int>(std::ceil(std::clamp(r.bottom() + 0.5, -1e7, 1e7)));
      // pixman maps destination to source, hence the inverse; sx and sy stay 0 here.
      Affine inv = d.inverted();
      pixman_transform_t t;
      t.matrix[0][0] = pixman_double_to_fixed(inv.a);
      t.matrix[0][1] = pixman_double_to_fixed(inv.c);
      t.matrix[0][2] = pixman_double_to_fixed(inv.tx);
      t.matrix[1][0] = pixman_double_to_fixed(inv.b);
      t.matrix[1][1] = pixman_double_to_fixed(inv.d);
      t.matrix[1][2] = pixman_double_to_fixed(inv.ty);
      t.matrix[2][0] = t.matrix[2][1] = 0;
      t.matrix[2][2] = pixman_fixed_1;
      pixman_image_set_transform(src, &t);
      pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    if (item.clip) {
      Rect c = toSurface.mapRect(*item.clip);
      x0 = std::max(x0, static_cast<int>(std::lround(c.x)));
      y0 = std::max(y0, static_cast<int>(std::lround(c.y)));
      x1 = std::min(x1, static_cast<int>(std::lround(c.right())));
      y1 = std::min(y1, static_cast<int>(std::lround(c.bottom())));
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w);
    y1 = std::min(y1, h);
    if (x1 > x0 && y1 > y0)
      pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, x0 + sx, y0 + sy, 0, 0, x0, y0, x1 - x0, y1 - y0);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(src);
  }
  pixman_image_unref(dst);
  return out;
}

}  // namespace mv::testing
