/*
 * Draws a list of pictures into a 32-bit surface with pixman, repainting just the region that
 * differs from the previous frame. A render call places the items, turns list changes into a
 * damage region, prepares a Draw for each visible item and paints the region in horizontal bands,
 * in parallel when it is large. The previous list and bounds are kept for the next comparison, so
 * a change to the surface as a whole has to raise the full flag instead. Glows, spelt-out pictures
 * and resamplings are cached across frames and swept after painting, because the draws hold raw
 * pointers to them.
 */
#include "mv/stage/software_renderer.hpp"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <functional>
#include <thread>
#include <unordered_map>

#include "band_pool.hpp"
#include "inner_glow.hpp"
#include "mv/stage/picture_form.hpp"

namespace mv::stage {
namespace {

// Tolerance for taking a matrix as a pure translation. A scale error of this size moves the far
// edge of a 4000 pixel picture by 0.004 pixels.
constexpr double kEpsilon = 1e-6;

// With half-open edges x1 - x0 is the width, and boxes that share an edge do not overlap.
// Intersecting boxes that lie apart gives crossed edges, such as x0 10 with x1 5, so ask empty()
// before taking a size.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const Box&) const = default;
  Box intersected(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// Far outside any surface; keeps wild transforms from overflowing an int.
constexpr double kCoordLimit = 1 << 24;
double limited(double v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }
int floorToInt(double v) { return static_cast<int>(std::floor(limited(v))); }
int ceilToInt(double v) { return static_cast<int>(std::ceil(limited(v))); }
int roundToInt(double v) { return static_cast<int>(std::lround(limited(v))); }

// std::clamp lets NaN through to the integer conversions, so place rejects such a transform before
// it rounds anything.
bool finite(const Affine& t) {
  return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
         std::isfinite(t.tx) && std::isfinite(t.ty);
}

// How one item lands on the surface.
struct Placement {
  Affine device;      // image pixels -> surface pixels
  bool integral = false;  // a pure 1:1 translation: drawn without resampling
  int dx = 0, dy = 0;     // the translation when integral
  Box bounds;             // surface pixels it may touch, clip included
  Box unclipped;          // the same without the item's clip
};

// How one item's pixels reach the surface this frame: the picture itself, or a layer prepared
// for it (a spelt-out uniform picture, a cached resampling) drawn 1:1.
struct Draw {
  const Image* image = nullptr;
  bool integral = false;
  int dx = 0, dy = 0;
  Affine device;
  bool copy = false;  // opaque and unfaded: a plain copy equals drawing it over what lies below
};

// Index sequence of the longest increasing subsequence of `seq` (values distinct).
std::vector<bool> inLongestIncreasing(const std::vector<int>& seq) {
  // tails[k] is the smallest value that ends an increasing run of length k + 1, tailIdx its
  // position, and prev links a position to the one before it in its run. For 2, 0, 1, 3 tails ends
  // as 0, 1, 3, and the walk back keeps positions 3, 2 and 1.
  std::vector<int> tails, tailIdx, prev(seq.size(), -1);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    auto it = std::lower_bound(tails.begin(), tails.end(), seq[i]);
    auto pos = static_cast<std::size_t>(it - tails.begin());
    if (it == tails.end()) {
      tails.push_back(seq[i]);
      tailIdx.push_back(static_cast<int>(i));
    } else {
      *it = seq[i];
      tailIdx[pos] = static_cast<int>(i);
    }
    // The link is stored now because a later, smaller value may replace the tailIdx entry without
    // belonging to this run.
    prev[i] = pos > 0 ? tailIdx[pos - 1] : -1;
  }
  std::vector<bool> keep(seq.size(), false);
  for (int i = tailIdx.empty() ? -1 : tailIdx.back(); i >= 0; i = prev[static_cast<std::size_t>(i)])
    keep[static_cast<std::size_t>(i)] = true;
  return keep;
}

// Pixman maps destination coordinates back to the source, so callers pass the inverse of the
// placement. The entries become 16.16 fixed point.
pixman_transform_t toPixman(const Affine& deviceToImage) {
  pixman_transform_t t;
  t.matrix[0][0] = pixman_double_to_fixed(deviceToImage.a);
  t.matrix[0][1] = pixman_double_to_fixed(deviceToImage.c);
  t.matrix[0][2] = pixman_double_to_fixed(deviceToImage.tx);
  t.matrix[1][0] = pixman_double_to_fixed(deviceToImage.b);
  t.matrix[1][1] = pixman_double_to_fixed(deviceToImage.d);
  t.matrix[1][2] = pixman_double_to_fixed(deviceToImage.ty);
  t.matrix[2][0] = 0;
  t.matrix[2][1] = 0;
  t.matrix[2][2] = pixman_fixed_1;
  return t;
}

// The result borrows the picture's buffer: the Image must outlive it and hold width * height
// spelt-out pixels. The caller unrefs it.
pixman_image_t* wrap(const Image& image) {
  // Pixman only reads a source; the image stays immutable.
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width, image.height,
                                  const_cast<std::uint32_t*>(image.pixels.data()), image.width * 4);
}

}  // namespace

// The caches are keyed by the picture's address, which can be reused once that picture is freed.
// Each entry therefore carries a weak pointer, and a lookup must skip an entry whose source has
// expired.
struct SoftwareRenderer::Impl {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t background = 0xffffff;
  bool full = true;
  // This copy also keeps last frame's pictures alive, so a new picture cannot take over one of
  // their addresses and match by accident in diff.
  DrawList previous;
  std::vector<Box> previousBounds;
  std::vector<PixelRect> damage;
  std::uint64_t frame = 0;
  std::unique_ptr<render::BandPool> pool;
  unsigned maxThreads = 8;

  struct GlowEntry {
    std::weak_ptr<const Image> source;
    std::uint32_t color;
    double blur, strength;
    ImagePtr layer;
    std::uint64_t lastUsed;
  };
  std::unordered_multimap<const Image*, GlowEntry> glows;
  struct Expansion {
    std::weak_ptr<const Image> source;
    ImagePtr layer;
    std::uint64_t lastUsed;
  };
  std::unordered_map<const Image*, Expansion> expansions;
  struct Resampling {
    std::weak_ptr<const Image> source;
    Affine device;
    Box box;
    ImagePtr layer;
    // firstSeen holds the layer back until a later frame, so a picture whose transform changes
    // each frame does not pay for layers it would use once.
    std::uint64_t firstSeen, lastUsed;
  };
  std::unordered_multimap<const Image*, Resampling> resamplings;

  Impl(int w, int h) { allocate(w, h); }

  // The size is checked before any member changes, so a rejected resize leaves the old surface
  // intact. The buffer is cleared and may move, hence the full repaint.
  void allocate(int w, int h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("renderer surface must not be empty");
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    full = true;
  }

  Affine stageToSurface() const { return Affine::scale(width / kStageWidth, height / kStageHeight); }

  Placement place(const DrawItem& item) const {
    Placement p;
    if (!item.image) return p;
    const Image& img = *item.image;
    p.device = stageToSurface() * item.transform;
    // Items that cannot show return with empty bounds, which later steps skip. Writing !(alpha >
    // 0) rejects a NaN alpha too, and the determinant test keeps out matrices that could not be
    // inverted for sampling.
    if (!(item.alpha > 0) || !img.complete() || !finite(p.device) || std::abs(p.device.determinant()) < 1e-12)
      return p;
    const Affine& d = p.device;
    Box b;
    if (std::abs(d.a - 1) < kEpsilon && std::abs(d.d - 1) < kEpsilon && std::abs(d.b) < kEpsilon &&
        std::abs(d.c) < kEpsilon) {
      // The offset snaps to the nearest whole pixel: a tx of 10.4 draws at 10, unfiltered.
      p.integral = true;
      p.dx = roundToInt(d.tx);
      p.dy = roundToInt(d.ty);
      b = {p.dx, p.dy, p.dx + img.width, p.dy + img.height};
    } else {
      // Bilinear sampling bleeds half a pixel past the mapped edges, so the box grows by that much
      // and then rounds outward: 10.2 to 20.2 becomes 9 to 21.
      Rect r = d.mapRect({0, 0, static_cast<double>(img.width), static_cast<double>(img.height)});
      b = {floorToInt(r.x - 0.5), floorToInt(r.y - 0.5), ceilToInt(r.right() + 0.5),
           ceilToInt(r.bottom() + 0.5)};
    }
    // Kept apart from the clip because a resampled layer covers this box; a clip that moves over a
    // still picture then leaves the layer usable.
    p.unclipped = b.intersected({0, 0, width, height});
    if (item.clip) {
      Rect c = stageToSurface().mapRect(*item.clip);
      b = b.intersected({roundToInt(c.x), roundToInt(c.y), roundToInt(c.right()), roundToInt(c.bottom())});
    }
    b = b.intersected({0, 0, width, height});
    if (!b.empty()) p.bounds = b;
    return p;
  }

  // Strengths up to 1 share the layer built for 1, and paintBand fades it by the strength. A pulse
  // between 0.2 and 0.8 thus reuses one layer, while a strength of 2 gets its own.
  ImagePtr glowLayer(const DrawItem& item) {
    const InnerGlow& g = *item.glow;
    const double strength = std::max(g.strength, 1.0);
    auto range = glows.equal_range(item.image.get());
    for (auto it = range.first; it != range.second; ++it) {
      GlowEntry& e = it->second;
      if (!e.source.expired() && e.color == g.color && e.blur == g.blur && e.strength == strength) {
        e.lastUsed = frame;
        return e.layer;
      }
    }
    ImagePtr layer = render::makeInnerGlow(item.image->uniform ? *expanded(item.image) : *item.image, g.color, g.blur,
                                           strength);
    glows.emplace(item.image.get(), GlowEntry{item.image, g.color, g.blur, strength, layer, frame});
    return layer;
  }

  // A layer not drawn for a few seconds is rebuilt when it comes back.
  template <class Map>
  void sweep(Map& layers) {
    // An entry goes at once when its picture is gone, otherwise after more than 300 frames without
    // use. Frames that paint nothing count as well, so a glow in a still scene ages out too.
    for (auto it = layers.begin(); it != layers.end();) {
      if (it->second.source.expired() || frame - it->second.lastUsed > 300)
        it = layers.erase(it);
      else
        ++it;
    }
  }

  // A uniform picture spelt out, for the draws a fill cannot stand for; kept while it is drawn.
  ImagePtr expanded(const ImagePtr& image) {
    auto it = expansions.find(image.get());
    if (it != expansions.end() && !it->second.source.expired()) {
      it->second.lastUsed = frame;
      return it->second.layer;
    }
    auto layer = std::make_shared<const Image>(withPixels(*image));
    // Assigning by key also replaces an expired entry left by an earlier picture at the same
    // address.
    expansions[image.get()] = {image, layer, frame};
    return layer;
  }

  // Draws `area` (surface pixels) of one picture into `dst`.
  static void composite(pixman_image_t* dst, const Draw& d, const Box& area, double alpha) {
    if (alpha <= 0) return;
    const Image& img = *d.image;
    pixman_image_t* src = nullptr;
    if (img.uniform) {
      // Only 1:1 draws come here with a uniform picture: the fill covers exactly its pixels.
      const std::uint32_t c = *img.uniform;
      // Pixman colours have 16 bits per channel, and multiplying by 257 stretches 8 bits exactly:
      // 0 stays 0, 0x80 becomes 0x8080 and 255 becomes 65535.
      pixman_color_t fill{static_cast<std::uint16_t>(((c >> 16) & 0xff) * 257),
                          static_cast<std::uint16_t>(((c >> 8) & 0xff) * 257),
                          static_cast<std::uint16_t>((c & 0xff) * 257), static_cast<std::uint16_t>((c >> 24) * 257)};
      src = pixman_image_create_solid_fill(&fill);
    } else {
      src = wrap(img);
    }
    pixman_image_t* mask = nullptr;
    if (alpha < 1) {
      pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(std::lround(alpha * 0xffff))};
      mask = pixman_image_create_solid_fill(&c);
    }
    // Source position of the area's corner. A 1:1 picture at dx 10 with an area starting at x 14
    // is read from column 4. A transformed source keeps surface coordinates, since its transform
    // maps from them, and a solid fill looks the same everywhere.
    int sx = area.x0, sy = area.y0;
    if (img.uniform) {
      sx = sy = 0;
    } else if (d.integral) {
      sx -= d.dx;
      sy -= d.dy;
    } else {
      pixman_transform_t t = toPixman(d.device.inverted());
      pixman_image_set_transform(src, &t);
      pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    // With a mask, SRC would store faded pixels instead of blending them with what lies below, so
    // a mask forces OVER.
    pixman_image_composite32(d.copy && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src, mask, dst, sx, sy, 0, 0, area.x0,
                             area.y0, area.x1 - area.x0, area.y1 - area.y0);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(src);
  }

  // The picture resampled once through its transform, for a transformed picture that stands
  // still: later repaints copy pixels instead of resampling them. A transform seen for the first
  // time only marks the picture; the layer is made when it shows the same way on a later frame.
  const Image* resampled(const ImagePtr& picture, const Image& source, const Placement& p) {
    auto range = resamplings.equal_range(picture.get());
    for (auto it = range.first; it != range.second; ++it) {
      Resampling& r = it->second;
      // The transform and box must match exactly. A picture that moved leaves its old record
      // untouched, and render erases it at the end of the frame.
      if (r.source.expired() || !(r.device == p.device) || !(r.box == p.unclipped)) continue;
      r.lastUsed = frame;
      // When two items show a picture the same way in its first frame, the second finds the record
      // here with firstSeen equal to frame, gets null and is drawn directly.
      if (!r.layer && r.firstSeen < frame) {
        auto layer = std::make_shared<Image>();
        layer->width = p.unclipped.x1 - p.unclipped.x0;
        layer->height = p.unclipped.y1 - p.unclipped.y0;
        layer->pixels.assign(static_cast<std::size_t>(layer->width) * static_cast<std::size_t>(layer->height), 0);
        pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, layer->width, layer->height,
                                                       layer->pixels.data(), layer->width * 4);
        pixman_image_t* src = wrap(source);
        pixman_transform_t t = toPixman(p.device.inverted());
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Sampled at the surface coordinates it is drawn at, so the pixels are those a direct
        // draw resamples; over a transparent layer, OVER leaves exactly them.
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, p.unclipped.x0, p.unclipped.y0, 0, 0, 0, 0,
                                 layer->width, layer->height);
        pixman_image_unref(src);
        pixman_image_unref(dst);
        // A scaled background comes out opaque to its edges; then it hides what lies below.
        std::uint32_t all = 0xffffffffu;
        // The alpha byte stays 0xff only if every pixel has it; a single edge pixel at 0xfe clears
        // a bit.
        for (std::uint32_t px : layer->pixels) all &= px;
        layer->opaque = (all >> 24) == 0xff;
        r.layer = std::move(layer);
      }
      return r.layer.get();
    }
    // The null result tells render to keep the direct, filtered draw for this frame.
    resamplings.emplace(picture.get(), Resampling{picture, p.device, p.unclipped, nullptr, frame, frame});
    return nullptr;
  }

  void addDamage(pixman_region32_t* region, const Box& b) {
    // Negative extents would wrap to huge sizes in the unsigned casts.
    if (!b.empty())
      pixman_region32_union_rect(region, region, b.x0, b.y0, static_cast<unsigned>(b.x1 - b.x0),
                                 static_cast<unsigned>(b.y1 - b.y0));
  }

  // Pairs each new item with an equal, still unpaired old one. New items without a partner damage
  // their bounds and old ones their former bounds, so a moved picture repaints both places. Paired
  // items look the same where they are, which leaves just their order to check.
  void diff(const DrawList& list, const std::vector<Box>& bounds, pixman_region32_t* region) {
    std::unordered_multimap<const Image*, std::size_t> oldByImage;
    oldByImage.reserve(previous.size());
    for (std::size_t i = 0; i < previous.size(); ++i) oldByImage.emplace(previous[i].image.get(), i);
    std::vector<bool> oldMatched(previous.size(), false);
    std::vector<int> matchedOld;   // old index of each matched new item, in new order
    std::vector<std::size_t> matchedNew;
    for (std::size_t j = 0; j < list.size(); ++j) {
      int found = -1;
      auto range = oldByImage.equal_range(list[j].image.get());
      for (auto it = range.first; it != range.second; ++it) {
        std::size_t k = it->second;
        // The lowest old index wins because the map gives no useful order. Identical duplicates
        // then pair up in list order instead of crossing over and passing for a depth change.
        if (!oldMatched[k] && previous[k] == list[j] && (found < 0 || k < static_cast<std::size_t>(found)))
          found = static_cast<int>(k);
      }
      if (found < 0) {
        addDamage(region, bounds[j]);
        continue;
      }
      oldMatched[static_cast<std::size_t>(found)] = true;
      matchedOld.push_back(found);
      matchedNew.push_back(j);
    }
    for (std::size_t k = 0; k < previous.size(); ++k)
      if (!oldMatched[k]) addDamage(region, previousBounds[k]);
    // Items that kept their place among the others need nothing; the rest changed depth.
    std::vector<bool> kept = inLongestIncreasing(matchedOld);
    for (std::size_t i = 0; i < kept.size(); ++i)
      if (!kept[i]) addDamage(region, bounds[matchedNew[i]]);
  }

  // More than one band requires the pool, which render creates before it raises the count. A
  // single band runs on the calling thread.
  void runBands(int bands, const std::function<void(int)>& task) {
    if (bands > 1) pool->run(bands, task);
    else task(0);
  }

  // Repaints the damaged part of surface rows [y0, y1). Every band draws through the same surface
  // coordinates, only clipped apart, so the result does not depend on how many bands there are.
  void paintBand(int y0, int y1, const pixman_region32_t& damaged, const DrawList& list,
                 const std::vector<Placement>& placements, const std::vector<Draw>& draws,
                 const std::vector<Draw>& glowDraws, const std::vector<Box>& opaque,
                 const std::vector<bool>& covered) {
    // Bands may run at the same time, so each has its own region and its own pixman image over the
    // shared buffer. The region is cut to the band's rows and set as the clip, which keeps bands
    // from writing to each other's pixels.
    pixman_region32_t region;
    pixman_region32_init(&region);
    pixman_region32_intersect_rect(&region, const_cast<pixman_region32_t*>(&damaged), 0, y0,
                                   static_cast<unsigned>(width), static_cast<unsigned>(y1 - y0));
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
    if (count == 0) {
      pixman_region32_fini(&region);
      return;
    }
    const pixman_box32_t* ext = pixman_region32_extents(&region);
    const Box extents{ext->x1, ext->y1, ext->x2, ext->y2};
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4);
    pixman_image_set_clip_region32(dst, &region);
    // The topmost opaque picture over the whole band hides the background and all below it.
    std::size_t first = list.size();
    while (first > 0 && !contains(opaque[first - 1], extents)) --first;
    // The loop stops one past the hiding picture: if that is item 3, first is 4 here and painting
    // starts at 3. At 0 nothing hides the band, and the background has to be laid down first.
    if (first > 0) {
      --first;
    } else {
      pixman_color_t bg{static_cast<std::uint16_t>(((background >> 16) & 0xff) * 257),
                        static_cast<std::uint16_t>(((background >> 8) & 0xff) * 257),
                        static_cast<std::uint16_t>((background & 0xff) * 257), 0xffff};
      pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &bg, count, boxes);
    }
    for (std::size_t i = first; i < list.size(); ++i) {
      if (covered[i]) continue;
      const Placement& p = placements[i];
      const Box area = p.bounds.intersected(extents);
      if (area.empty()) continue;
      pixman_box32_t box{area.x0, area.y0, area.x1, area.y1};
      // The area lies within the extents but may fall in a gap between the damaged boxes, where
      // the clip would discard the whole draw.
      if (pixman_region32_contains_rectangle(&region, &box) == PIXMAN_REGION_OUT) continue;
      const DrawItem& item = list[i];
      composite(dst, draws[i], area, item.alpha);
      // The glow directly follows its own picture, so later items cover both.
      if (glowDraws[i].image)
        composite(dst, glowDraws[i], area,
                  item.alpha * std::min(item.glow->strength, 1.0));
    }
    pixman_image_unref(dst);
    pixman_region32_fini(&region);
  }

  static bool contains(const Box& outer, const Box& inner) {
    return !outer.empty() && !inner.empty() && outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
           outer.y1 >= inner.y1;
  }

  // The returned vector is a member that the next call clears, so a caller that needs it longer
  // must copy it.
  const std::vector<PixelRect>& render(const DrawList& list) {
    // Advanced first, so cache entries touched during this call carry its number.
    ++frame;
    damage.clear();
    std::vector<Placement> placements;
    std::vector<Box> bounds;
    placements.reserve(list.size());
    bounds.reserve(list.size());
    for (const DrawItem& item : list) {
      placements.push_back(place(item));
      bounds.push_back(placements.back().bounds);
    }

    pixman_region32_t region;
    if (full) {
      pixman_region32_init_rect(&region, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    } else {
      pixman_region32_init(&region);
      diff(list, bounds, &region);
    }

    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
    if (count > 0) {
      std::vector<ImagePtr> glowLayers(list.size());
      std::vector<Draw> draws(list.size()), glowDraws(list.size());
      std::vector<Box> opaque(list.size());
      // The caches are filled here, before the bands start, so the parallel tasks need no locks
      // for them. Visible items outside the damage are visited as well, which renews their
      // lastUsed; without that their resamplings would be erased below.
      for (std::size_t i = 0; i < list.size(); ++i) {
        const Placement& p = placements[i];
        if (p.bounds.empty()) continue;
        const DrawItem& item = list[i];
        const Image* source = item.image.get();
        // A solid fill has no edges to transform, so a scaled or rotated uniform picture needs
        // real pixels. The expansions map owns the layer while the raw pointer is in use.
        if (source->uniform && !p.integral) source = expanded(item.image).get();
        draws[i] = {source, p.integral, p.dx, p.dy, p.device, false};
        if (item.glow && item.glow->strength > 0) {
          glowLayers[i] = glowLayer(item);
          glowDraws[i] = {glowLayers[i].get(), p.integral, p.dx, p.dy, p.device, false};
        }
        if (!p.integral) {
          // The picture and its glow are resampled apart and drawn in the same order as before.
          if (const Image* layer = resampled(item.image, *source, p))
            draws[i] = {layer, true, p.unclipped.x0, p.unclipped.y0, {}, false};
          if (glowLayers[i])
            if (const Image* layer = resampled(glowLayers[i], *glowLayers[i], p))
              glowDraws[i] = {layer, true, p.unclipped.x0, p.unclipped.y0, {}, false};
        }
        // A layer from resampled counts as integral too, so a scaled opaque background can hide
        // what is below it. A direct filtered draw does not qualify.
        if (draws[i].integral && draws[i].image->opaque && item.alpha >= 1) {
          draws[i].copy = true;
          opaque[i] = p.bounds;
        }
      }
      // Pictures wholly under an opaque one are not drawn at all.
      std::vector<bool> covered(list.size(), false);
      for (std::size_t j = 0; j < list.size(); ++j) {
        // Hiding is tested against one opaque box at a time; an item covered by two neighbours
        // together is still drawn.
        if (opaque[j].empty()) continue;
        for (std::size_t i = 0; i < j; ++i)
          if (!covered[i] && contains(opaque[j], placements[i].bounds)) covered[i] = true;
      }
      std::int64_t area = 0;
      for (int i = 0; i < count; ++i)
        area += std::int64_t{boxes[i].x2 - boxes[i].x1} * (boxes[i].y2 - boxes[i].y1);
      // Large repaints are split into horizontal bands drawn in parallel.
      constexpr std::int64_t kParallelArea = 256 * 1024;
      int bands = 1;
      if (area >= kParallelArea && maxThreads > 1) {
        if (!pool) {
          unsigned hw = std::max(1u, std::thread::hardware_concurrency());
          pool = std::make_unique<render::BandPool>(std::min(hw, maxThreads) - 1);
        }
        // Eight threads mean seven workers and 24 bands, or 45 rows each on a 1080 row surface.
        // Without workers the count stays 1.
        if (pool->workers() > 0) bands = std::min(height, static_cast<int>(pool->workers() + 1) * 3);
      }
      // Rounding up covers the last rows but can leave bands over: 100 rows in 24 bands take 5
      // each, so bands 20 to 23 are empty and the y0 < y1 test skips them.
      const int bandHeight = (height + bands - 1) / bands;
      runBands(bands, [&](int band) {
        const int y0 = band * bandHeight, y1 = std::min(height, y0 + bandHeight);
        if (y0 < y1) paintBand(y0, y1, region, list, placements, draws, glowDraws, opaque, covered);
      });
      damage.reserve(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i)
        damage.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1});
    }
    pixman_region32_fini(&region);

    // Stored after painting, as diff needs the old list until then, and also when nothing was
    // painted.
    full = false;
    previous = list;
    previousBounds = std::move(bounds);
    if (!glows.empty()) sweep(glows);
    if (!expansions.empty()) sweep(expansions);
    // A resampling is kept only while its picture shows the same way (checked on frames that draw).
    if (count > 0)
      std::erase_if(resamplings, [&](const auto& r) { return r.second.source.expired() || r.second.lastUsed != frame; });

    return damage;
  }
};

SoftwareRenderer::SoftwareRenderer(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}
SoftwareRenderer::~SoftwareRenderer() = default;

const std::vector<PixelRect>& SoftwareRenderer::render(const DrawList& list) { return impl_->render(list); }
void SoftwareRenderer::invalidate() { impl_->full = true; }
void SoftwareRenderer::resize(int width, int height) {
  if (width != impl_->width || height != impl_->height) impl_->allocate(width, height);
}
void SoftwareRenderer::setBackground(std::uint32_t rgb) {
  // The top byte is ignored, so 0xff102030 after 0x102030 causes no repaint.
  if ((rgb & 0xffffff) == impl_->background) return;
  impl_->background = rgb & 0xffffff;
  impl_->full = true;
}
void SoftwareRenderer::setMaxThreads(unsigned threads) {
  threads = std::max(1u, threads);
  if (threads == impl_->maxThreads) return;
  impl_->maxThreads = threads;
  // render creates a pool only when there is none, so dropping it lets the next large repaint
  // build one of the new size.
  impl_->pool.reset();
}
int SoftwareRenderer::width() const { return impl_->width; }
int SoftwareRenderer::height() const { return impl_->height; }
// The pointer goes stale when resize changes the size.
const std::uint32_t* SoftwareRenderer::pixels() const { return impl_->pixels.data(); }

// The pixels are copied, so later frames leave the snapshot as it is. Its scale comes from the
// width alone.
Image SoftwareRenderer::snapshot() const {
  Image img;
  img.width = impl_->width;
  img.height = impl_->height;
  img.scale = impl_->width / kStageWidth;
  img.pixels = impl_->pixels;
  return img;
}

}  // namespace mv::stage
