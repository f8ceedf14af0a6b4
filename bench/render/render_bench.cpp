// The software compositor on a busy scene at twice the stage size (1600 x 960): a full frame, an
// unchanged frame and a small animation. Beside it, the anchors: a memcpy of the frame, a plain
// pixman draw of the same pictures (every one over the one below) and cairo's compositor.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <random>

#include "mv/stage/software_renderer.hpp"
#include "mv/stage/text_raster.hpp"
#include "mv/testing/plain_compositor.hpp"

namespace mv::stage {
namespace {

// Times the software renderer on one fixed scene of 207 items and sets it beside a memcpy, a plain
// pixman draw and cairo. The scene is built once and shared by the benchmarks that draw; the
// animation adds a ball to its own copy. The renderer keeps its last frame between calls, so
// invalidating before each render measures a full frame, while leaving that out measures how
// little it redraws. Setup, and a first render where reuse is the subject, stay outside the timed
// loops.
constexpr int kWidth = 1600, kHeight = 960;

// A soft-edged ellipse with a gradient: opaque inside, antialiased rim, transparent corners.
ImagePtr blob(int w, int h, std::uint32_t rgb) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->pixels.resize(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Offsets run from -1 to 1 across the picture and are taken at pixel centres, so d is 1 on
      // the rim whatever the proportions.
      double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      double d = std::sqrt(dx * dx + dy * dy);
      // Turns the distance inside the rim into roughly pixels and clamps it to one, giving an edge
      // about a pixel wide. In a 100 x 100 blob, d = 0.99 gives 0.01 * 50 = 0.5 and alpha 127.
      double cover = std::clamp((1 - d) * std::min(w, h) / 2.0, 0.0, 1.0);
      auto a = static_cast<std::uint32_t>(cover * 255);
      double shade = 0.6 + 0.4 * (1 - static_cast<double>(y) / h);
      // Colours are premultiplied, as pixman and cairo expect, so no channel exceeds alpha. A
      // channel of 255 at half height (shade 0.8) under alpha 127 becomes 101.
      auto ch = [&](int s) { return static_cast<std::uint32_t>(((rgb >> s) & 0xff) * shade * a / 255); };
      img->pixels[static_cast<std::size_t>(y * w + x)] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  return img;
}

DrawItem place(ImagePtr img, double x, double y, double sx, double sy, double rot, float alpha) {
  DrawItem it;
  // The inner scale turns image pixels into stage units, and the rest places the result. It reads
  // img, so it has to come before the move on the next line.
  it.transform = Affine::compose(x, y, sx, sy, rot) * Affine::scale(1 / img->scale, 1 / img->scale);
  it.image = std::move(img);
  it.alpha = alpha;
  return it;
}

// A full-stage background, 200 pictures of 20..150 units (a quarter turned or scaled, a fifth
// translucent), a few with a glow, and six text fields.
DrawList busyScene() {
  // A fixed seed, so repeated runs of one build draw the same scene and their times can be
  // compared.
  std::mt19937 rng(7);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  DrawList list;
  auto bg = std::make_shared<Image>();
  bg->width = kWidth;
  bg->height = kHeight;
  // The gradient below stays within its bytes: red reaches 40 + 959 / 8 = 159 and green 60 + 1599
  // / 16 = 159, so neither spills into the next channel.
  bg->pixels.resize(static_cast<std::size_t>(kWidth * kHeight));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      bg->pixels[static_cast<std::size_t>(y * kWidth + x)] =
          0xff000000u | (static_cast<std::uint32_t>(40 + y / 8) << 16) | (static_cast<std::uint32_t>(60 + x / 16) << 8) | 90u;
  list.push_back(place(bg, 0, 0, 1, 1, 0, 1));
  for (int i = 0; i < 200; ++i) {
    const int w = static_cast<int>(uni(40, 300)), h = static_cast<int>(uni(40, 300));
    auto img = blob(w, h, static_cast<std::uint32_t>(rng()) & 0xffffff);
    const bool transformed = i % 4 == 0;
    // Positions are rounded to whole units, which are whole pixels at twice the size, so pictures
    // without a turn or scale need no resampling.
    DrawItem it = place(img, std::round(uni(-20, 780)), std::round(uni(-20, 460)), transformed ? uni(0.7, 1.4) : 1,
                        transformed ? uni(0.7, 1.4) : 1, transformed ? uni(-40, 40) : 0, i % 5 == 0 ? 0.6f : 1.0f);
    // Five pictures, 0, 40, 80, 120 and 160. As multiples of both 4 and 5 they are also
    // transformed and translucent, so they take the costliest mix.
    if (i % 40 == 0) it.glow = InnerGlow{0xffee8800, 6, 1};
    list.push_back(it);
  }
  auto text = defaultTextRasterizer();
  for (int i = 0; i < 6; ++i) {
    TextStyle style;
    style.size = 18 + i * 2;
    style.width = 300;
    style.height = 60;
    style.multiline = true;
    style.color = 0xff202020;
    // Rendered at two pixels per unit to match the frame. The fields come last and so lie over the
    // pictures, at y 20 to 370.
    list.push_back(place(text->render(style, "Coins: 1250  Level " + std::to_string(i + 1) + " of the vault", 2), 20,
                         20 + i * 70, 1, 1, 0, 1));
  }
  return list;
}

const DrawList& scene() {
  // Built on the first call, so callers fetch it before their timed loop.
  static const DrawList list = busyScene();
  return list;
}

void BM_FullFrame(benchmark::State& state) {
  SoftwareRenderer r(kWidth, kHeight);
  const DrawList& list = scene();
  for (auto _ : state) {
    // Without this, the second iteration would find the list unchanged and have next to nothing to
    // draw.
    r.invalidate();
    benchmark::DoNotOptimize(r.render(list).data());
  }
}
// Wall time, because the renderer may spread a frame over several threads and the main thread's
// CPU time would miss their share.
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrameOneThread(benchmark::State& state) {
  SoftwareRenderer r(kWidth, kHeight);
  // Keeps the work on one thread, the fair match for the single-threaded pixman run.
  r.setMaxThreads(1);
  const DrawList& list = scene();
  for (auto _ : state) {
    r.invalidate();
    benchmark::DoNotOptimize(r.render(list).data());
  }
}
BENCHMARK(BM_FullFrameOneThread)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
  SoftwareRenderer r(kWidth, kHeight);
  const DrawList& list = scene();
  // Draws the first full frame untimed, so the loop sees only repeats.
  r.render(list);
  for (auto _ : state) benchmark::DoNotOptimize(r.render(list).data());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// A 40-unit ball crosses the busy scene, 3 units a frame; everything else stays.
void BM_SmallAnimation(benchmark::State& state) {
  SoftwareRenderer r(kWidth, kHeight);
  // A copy, since the ball is added and moved; the pictures themselves are still shared.
  DrawList list = scene();
  list.push_back(place(blob(80, 80, 0xdd3322), 0, 200, 1, 1, 0, 1));
  r.render(list);
  int frame = 0;
  for (auto _ : state) {
    // Only the last item changes. The ball wraps before its 40 units leave the 800-unit stage:
    // frame 253 puts it at 759, frame 254 at 2.
    list.back().transform.tx = (frame++ * 3) % 760;
    benchmark::DoNotOptimize(r.render(list).data());
  }
}
BENCHMARK(BM_SmallAnimation)->Unit(benchmark::kMicrosecond);

void BM_MemcpyOfAFrame(benchmark::State& state) {
  // Both buffers are filled here, so their memory is already touched before timing starts.
  std::vector<std::uint32_t> from(static_cast<std::size_t>(kWidth * kHeight), 0x11223344u), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_MemcpyOfAFrame)->Unit(benchmark::kMillisecond);

// The same pictures drawn plainly with pixman on one thread: no short cuts, no caches.
void BM_FullFramePlainPixman(benchmark::State& state) {
  const DrawList& list = scene();
  for (auto _ : state) benchmark::DoNotOptimize(testing::drawPlainly(list, kWidth, kHeight).data());
}
BENCHMARK(BM_FullFramePlainPixman)->Unit(benchmark::kMillisecond);

// The same full frame through cairo's image compositor.
void BM_FullFrameCairo(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
  // Cairo draws straight into the vector and does not own it, so the vector has to outlive the
  // surface.
  cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4);
  const DrawList& list = scene();
  // Wrapping the pictures once keeps surface creation out of the timing. The surfaces borrow the
  // scene's pixels, and the const_cast only satisfies cairo's signature, as sources are just read.
  std::vector<cairo_surface_t*> sources;
  for (const DrawItem& it : list)
    sources.push_back(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(it.image->pixels.data())), CAIRO_FORMAT_ARGB32,
        it.image->width, it.image->height, it.image->width * 4));
  for (auto _ : state) {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // From here coordinates are stage units, as in the items' transforms; one unit covers two
    // pixels.
    cairo_scale(cr, kWidth / kStageWidth, kHeight / kStageHeight);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Affine& t = list[i].transform;
      // Save and restore around each item keep its transform from adding to the next one's.
      cairo_save(cr);
      cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
      cairo_transform(cr, &m);
      // Set after the transform, because cairo ties a source to the matrix in force when it is
      // set.
      cairo_set_source_surface(cr, sources[i], 0, 0);
      // The filter belongs to the pattern that the previous call created, so it has to be set
      // again for each item.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
      cairo_paint_with_alpha(cr, list[i].alpha);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(target);
    benchmark::DoNotOptimize(pixels.data());
  }
  for (auto* s : sources) cairo_surface_destroy(s);
  cairo_surface_destroy(target);
}
BENCHMARK(BM_FullFrameCairo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::stage

BENCHMARK_MAIN();
