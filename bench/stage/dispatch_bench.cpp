// Pointer dispatch over 1000 objects: 10 rooms of 100 items (a hotspot, a picture or a button
// holding a picture), with listeners along the path. The point lands on the bottom-most item,
// so the hit walk visits every object above it.
#include <benchmark/benchmark.h>

#include "mv/stage/hit_area.hpp"
#include "mv/stage/picture.hpp"
#include "mv/stage/stage.hpp"

namespace {
using namespace mv::stage;

struct Scene {
  Stage stage;
  int objects = 0;
  int clicks = 0;

  Scene() {
    ImagePtr img = makeSolidImage(30, 30, 0xff4080c0);
    for (int r = 0; r < 10; ++r) {
      auto* room = stage.root().addChild(std::make_unique<Container>());
      room->setPosition(r * 3.0, r * 2.0);
      ++objects;
      for (int i = 0; i < 99; ++i) {
        DisplayObject* o = nullptr;
        switch (i % 3) {
          case 0:
            o = room->addChild(std::make_unique<HitArea>(Rect{0, 0, 30, 30}));
            break;
          case 1:
            o = room->addChild(std::make_unique<Picture>(img));
            break;
          default: {
            auto* b = room->addChild(std::make_unique<Container>());
            b->addChild(std::make_unique<Picture>(img));
            ++objects;
            o = b;
          }
        }
        o->setPosition(100 + (i % 20) * 31.0, 40 + (i / 20) * 31.0);
        o->setRotation(i % 7 == 0 ? 10 : 0);
        ++objects;
      }
    }
    // The target sits under everything, away from the others' boxes only at its corner.
    auto* target = static_cast<Container*>(stage.root().childAt(0))
                       ->addChildAt(std::make_unique<HitArea>(Rect{0, 0, 20, 20}), 0);
    target->setPosition(10, 10);
    ++objects;
    target->addListener(EventType::Click, nullptr, HandlerKey::named("c"), [this](Event&) { ++clicks; });
    stage.root().addListener(EventType::PointerDown, nullptr, HandlerKey::named("r"), [](Event&) {});
  }
};

void BM_ClickOverThousandObjects(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.stage.pointerDown({15, 15});
    s.stage.pointerUp({15, 15});
  }
  if (s.clicks == 0) state.SkipWithError("no click reached the target");
  state.counters["objects"] = s.objects;
}
BENCHMARK(BM_ClickOverThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_MoveOverThousandObjects(benchmark::State& state) {
  Scene s;
  bool flip = false;
  for (auto _ : state) {
    s.stage.pointerMove(flip ? Point{15, 15} : Point{16, 16});
    flip = !flip;
  }
  state.counters["objects"] = s.objects;
}
BENCHMARK(BM_MoveOverThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_HitTargetOnly(benchmark::State& state) {
  Scene s;
  for (auto _ : state) benchmark::DoNotOptimize(s.stage.hitTarget({15, 15}));
}
BENCHMARK(BM_HitTargetOnly)->Unit(benchmark::kMicrosecond);

// The worst case: N groups of one picture each whose boxes all cover the point, each transparent right there,
// over the target at the bottom; every one is tested down to its pixel.
void BM_ClickThroughThousandTransparentPictures(benchmark::State& state) {
  Stage stage;
  auto img = std::make_shared<Image>();
  img->width = img->height = 60;
  img->pixels.assign(3600, 0xff808080);
  for (int y = 20; y < 40; ++y)
    for (int x = 20; x < 40; ++x) img->pixels[static_cast<std::size_t>(y * 60 + x)] = 0;
  int clicks = 0;
  auto* target = stage.root().addChild(std::make_unique<HitArea>(Rect{0, 0, 40, 40}));
  target->addListener(EventType::Click, nullptr, HandlerKey::named("c"), [&](Event&) { ++clicks; });
  const int groups = static_cast<int>(state.range(0));
  for (int i = 0; i < groups; ++i) {
    auto* group = stage.root().addChild(std::make_unique<Container>());
    group->setPosition(5 + (i % 3) * 0.1, 5);
    group->addChild(std::make_unique<Picture>(img));
  }
  for (auto _ : state) {
    stage.pointerDown({20, 20});
    stage.pointerUp({20, 20});
  }
  if (clicks == 0) state.SkipWithError("no click reached the target");
  state.counters["objects"] = 2 * groups + 1;
}
BENCHMARK(BM_ClickThroughThousandTransparentPictures)->Arg(50)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
