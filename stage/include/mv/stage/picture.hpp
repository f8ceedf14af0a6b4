#pragma once
// A placed image, its pixel (0, 0) at the image's origin in local space (the registration point is
// the local (0, 0)). Like a bitmap on a timeline it is never
// a pointer target itself: a hit on its opaque pixels goes to the nearest interactive ancestor.
#include "mv/stage/display_object.hpp"
#include "mv/stage/image.hpp"

namespace mv::stage {

class Picture : public DisplayObject {
 public:
  Picture() : DisplayObject(Kind::Picture) {}
  explicit Picture(ImagePtr image) : DisplayObject(Kind::Picture), image_(std::move(image)) {}

  const ImagePtr& image() const { return image_; }
  void setImage(ImagePtr image);

  // Off for artwork that must let pointer input through.
  bool hitEnabled() const { return hitEnabled_; }
  void setHitEnabled(bool v) { hitEnabled_ = v; }

  Rect contentBounds() const override;
  bool hitsContent(Point local) const override;  // alpha > 0 at the pixel
  bool pointerHittable() const override { return hitEnabled_ && image_ != nullptr; }

 private:
  ImagePtr image_;
  bool hitEnabled_ = true;
};

// A solid-colour image (0xAARRGGBB, not premultiplied) of a logical size, for controls and tests.
ImagePtr makeSolidImage(double width, double height, std::uint32_t argb, double scale = 2.0);

}  // namespace mv::stage
