/*
 * An area described by a rectangle, ellipse or polygon, with bounds for layout and an exact test
 * for whether a point lies inside.
 */
#include "mv/stage/hit_area.hpp"

#include <algorithm>

namespace mv::stage {

HitArea::HitArea(Rect rect) : InteractiveObject(Kind::HitArea) {
  shape_.kind = HitShapeDef::Kind::Rect;
  shape_.rect = rect;
}

void HitArea::setShape(HitShapeDef shape) {
  shape_ = std::move(shape);
  invalidateBounds();
  markChanged();
}

Rect HitArea::contentBounds() const {
  // An ellipse is given by its enclosing rectangle, so both shapes share this.
  if (shape_.kind != HitShapeDef::Kind::Polygon) return shape_.rect;
  if (shape_.points.empty()) return {};
  double l = shape_.points[0].x, t = shape_.points[0].y, r = l, b = t;
  for (auto& p : shape_.points) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  return {l, t, r - l, b - t};
}

bool HitArea::hitsContent(Point p) const {
  const Rect& r = shape_.rect;
  switch (shape_.kind) {
    case HitShapeDef::Kind::Rect:
      return r.contains(p);
    case HitShapeDef::Kind::Ellipse: {
      if (r.empty()) return false;
      double rx = r.width / 2, ry = r.height / 2;
      // Scales the ellipse to a unit circle: for a 20 by 10 box at 0,0 the point (15, 5) gives dx
      // 0.5, dy 0, which is inside.
      double dx = (p.x - (r.x + rx)) / rx, dy = (p.y - (r.y + ry)) / ry;
      return dx * dx + dy * dy <= 1.0;
    }
    case HitShapeDef::Kind::Polygon: {
      // Even-odd rule.
      bool inside = false;
      const auto& v = shape_.points;
      // j starts at the last point to include the closing edge; without points the loop never
      // runs.
      for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        // Horizontal edges fail this comparison, so the division below never meets zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
          inside = !inside;
      }
      return inside;
    }
  }
  return false;
}

}  // namespace mv::stage
