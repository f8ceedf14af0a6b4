#pragma once
// An invisible shape that takes pointer input: the hotspots and drop zones of a scene.
#include "mv/stage/display_object.hpp"
#include "mv/stage/symbol.hpp"

namespace mv::stage {

class HitArea : public InteractiveObject {
 public:
  HitArea() : InteractiveObject(Kind::HitArea) {}
  explicit HitArea(HitShapeDef shape) : InteractiveObject(Kind::HitArea), shape_(std::move(shape)) {}
  explicit HitArea(Rect rect);

  const HitShapeDef& shape() const { return shape_; }
  void setShape(HitShapeDef shape);

  Rect contentBounds() const override;
  bool hitsContent(Point local) const override;
  bool pointerHittable() const override { return mouseEnabled(); }

 private:
  HitShapeDef shape_;
};

}  // namespace mv::stage
