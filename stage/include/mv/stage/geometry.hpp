/*
 * Plain value types for points, rectangles and 2D affine maps; no operation changes its operands.
 * Maps chain with operator*, the right-hand one applied first, then carry points through apply and
 * bounds through mapRect. The inverse takes points back, as from parent to local space.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace mv::stage {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // The right and bottom edges are outside, so two rectangles sharing an edge never both contain a
  // point on it.
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rect united(const Rect& o) const {
    // An empty side is skipped, position included, so a default Rect can start an accumulation
    // without pulling the result towards 0,0.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  bool operator==(const Rect&) const = default;
};

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Transform of a display object: scale, then rotate (degrees), then translate.
  static Affine compose(double x, double y, double sx, double sy, double rotationDeg) {
    double r = rotationDeg * 3.14159265358979323846 / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // this after o: (this * o)(p) = this(o(p))
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }
  Affine inverted() const {
    double det = determinant();
    // A map flattened by a zero scale has no inverse; the all-zero map returned instead sends
    // every point to 0,0 and avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect mapRect(const Rect& r) const {
    // All four corners are needed because rotation can make any of them the extreme: a 4 by 2
    // rectangle at the origin turned 90 degrees becomes x -2, y 0, width 2, height 4.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace mv::stage
