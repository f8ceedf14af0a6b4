/*
 * Shows one shared image as a display object, working out bounds and hits in logical units from
 * the image's origin and scale; it can also build a solid-colour image in memory.
 */
#include "mv/stage/picture.hpp"

#include <algorithm>
#include <cmath>

namespace mv::stage {

void Picture::setImage(ImagePtr image) {
  if (image_ == image) return;
  image_ = std::move(image);
  invalidateBounds();
  markChanged();
}

Rect Picture::contentBounds() const {
  if (!image_ || image_->scale <= 0) return {};
  return {image_->originX, image_->originY, image_->logicalWidth(), image_->logicalHeight()};
}

bool Picture::hitsContent(Point local) const {
  const Image* img = image_.get();
  if (!img || !(img->scale > 0)) return false;
  // Goes from local units to image pixels: with origin -5 and scale 2, local x 1 gives pixel (1 +
  // 5) * 2 = 12.
  double fx = (local.x - img->originX) * img->scale, fy = (local.y - img->originY) * img->scale;
  if (!(fx >= 0 && fy >= 0)) return false;  // non-negative from here: truncation is floor
  if (!(fx < img->width && fy < img->height)) return false;
  return img->alphaAt(static_cast<int>(fx), static_cast<int>(fy)) != 0;
}

ImagePtr makeSolidImage(double width, double height, std::uint32_t argb, double scale) {
  auto img = std::make_shared<Image>();
  img->scale = scale;
  img->width = std::max(1, static_cast<int>(std::lround(width * scale)));
  img->height = std::max(1, static_cast<int>(std::lround(height * scale)));
  std::uint32_t a = argb >> 24;
  // Premultiplies a channel by alpha, rounding to nearest: 255 at alpha 128 gives (32640 + 127) /
  // 255 = 128.
  auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  std::uint32_t px = (a << 24) | (pre((argb >> 16) & 0xff) << 16) | (pre((argb >> 8) & 0xff) << 8) |
                     pre(argb & 0xff);
  img->pixels.assign(static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height), px);
  img->opaque = a == 0xff;
  return img;
}

}  // namespace mv::stage
