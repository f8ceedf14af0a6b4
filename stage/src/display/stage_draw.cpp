// The draw list: visible pictures and text images back to front, with stage transforms, the
// product of alphas, the innermost glow and the intersection of clip rectangles.
#include <algorithm>

#include "mv/stage/picture.hpp"
#include "mv/stage/stage.hpp"

namespace mv::stage {
namespace {

constexpr double kTextScale = 2.0;  // pixels per unit of rendered text, as baked pictures
const std::optional<Rect> kNoClip;

// A missing first rectangle means no limit, so the second is returned as it is.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  double l = std::max(a->x, b.x), t = std::max(a->y, b.y);
  double r = std::min(a->right(), b.right()), bt = std::min(a->bottom(), b.bottom());
  // Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
  // give l = 20, r = 10 and width 0.
  return Rect{l, t, std::max(0.0, r - l), std::max(0.0, bt - t)};
}

// Walks the tree depth first and appends items in paint order. Transform, alpha, glow and clip go
// down as arguments, so nothing has to be restored between siblings.
struct Walker {
  DrawList& out;
  TextRasterizer* rasterizer;
  const TextField* focus;
  const DisplayObject* dragged;  // follows the pointer out of any clipped window it lies in

  void emit(const ImagePtr& img, const Affine& world, double alpha, const std::optional<InnerGlow>& glow,
            const std::optional<Rect>& clip) {
    // A scale of 0 would make the division below infinite.
    if (!img || img->scale <= 0) return;
    DrawItem& item = out.emplace_back();
    item.image = img;
    // Applies right to left: pixels to logical units, then the origin, then the world. At scale 2
    // and origin -5, pixel 10 becomes 5 and then 0.
    item.transform = world * Affine::translate(img->originX, img->originY) * Affine::scale(1 / img->scale, 1 / img->scale);
    item.alpha = static_cast<float>(alpha);
    item.glow = glow;
    item.clip = clip;
  }

  void walk(const DisplayObject& node, const Affine& parentWorld, double parentAlpha,
            const std::optional<InnerGlow>& parentGlow, const std::optional<Rect>& outerClip) {
    // Only clips from above are dropped; a clip rectangle of the dragged object itself still
    // limits its children.
    const std::optional<Rect>& parentClip = &node == dragged ? kNoClip : outerClip;
    double alpha = parentAlpha * node.alpha();
    // Alphas multiply down the tree, so nothing below a fully transparent node could show either.
    if (!node.visible() || alpha <= 0) return;
    Affine world = parentWorld * node.transform();
    const std::optional<InnerGlow>& glow = node.glow() ? node.glow() : parentGlow;
    switch (node.kind()) {
      case DisplayObject::Kind::Picture:
        emit(static_cast<const Picture&>(node).image(), world, alpha, glow, parentClip);
        break;
      case DisplayObject::Kind::TextField: {
        auto& field = static_cast<const TextField&>(node);
        emit(field.image(rasterizer, kTextScale), world, alpha, glow, parentClip);
        if (&field == focus) {
          const TextStyle& st = field.style();
          // The caret is centred and no taller than the field: size 20 in a height of 40 gives 25,
          // placed (40 - 25) / 2 = 7.5 down.
          double h = std::min(st.height, st.size * 1.25);
          Affine at = world * Affine::translate(field.caretOffset(rasterizer), (st.height - h) / 2) *
                      Affine::scale(1, h);
          emit(caretImage(st.color), at, alpha, std::nullopt, parentClip);
        }
        break;
      }
      case DisplayObject::Kind::HitArea:
        break;
      case DisplayObject::Kind::Container:
      case DisplayObject::Kind::Clip: {
        auto& c = static_cast<const Container&>(node);
        std::optional<Rect> clip = parentClip;
        // The rectangle is in the container's own units, so it is mapped to the stage before it
        // meets the clip from above.
        if (c.clipRect()) clip = intersect(parentClip, world.mapRect(*c.clipRect()));
        if (clip && clip->empty()) return;
        // Later children paint over earlier ones, which is why hit testing goes through them from
        // the last to the first.
        for (int i = 0; i < c.numChildren(); ++i) walk(*c.childAt(i), world, alpha, glow, clip);
        break;
      }
    }
  }

  // A 1 x 1 logical-unit image (one pixel per unit) of the colour, reused while it stays.
  static ImagePtr caretImage(std::uint32_t color) {
    thread_local std::uint32_t lastColor = 0;
    thread_local ImagePtr last;
    // The null check matters on first use, when colour 0 would match the initial lastColor.
    if (!last || lastColor != color) {
      last = makeSolidImage(1, 1, color | 0xff000000u, 1);
      lastColor = color;
    }
    return last;
  }
};

}  // namespace

void Stage::buildDrawList(DrawList& out) const {
  out.clear();
  TextField* f = focus_.get();
  // A focused field that is no longer on this stage gets no caret.
  Walker w{out, rasterizer_.get(), f && f->stage() == this ? f : nullptr, dragged()};
  w.walk(*root_, Affine{}, 1.0, std::nullopt, std::nullopt);
}

DrawList Stage::buildDrawList() const {
  DrawList out;
  // Reserves the size of the last list built this way to avoid regrowth.
  out.reserve(lastDrawCount_);
  buildDrawList(out);
  lastDrawCount_ = out.size();
  return out;
}

}  // namespace mv::stage
