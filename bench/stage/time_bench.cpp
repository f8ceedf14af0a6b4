// Timer and tween throughput on the virtual clock.
#include <benchmark/benchmark.h>

#include "mv/stage/stage.hpp"

namespace {
using namespace mv::stage;

// Schedules N one-shot timers with spread delays and runs them all.
void BM_Timeouts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Stage stage;
  Owner owner;
  long fired = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) stage.setTimeout(owner, (i * 7919) % 1000, [&] { ++fired; });
    stage.advance(1000);
  }
  state.SetItemsProcessed(state.iterations() * n);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_Timeouts)->Arg(100)->Arg(10000);

// N intervals of 10..50 ms running for one virtual second.
void BM_Intervals(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Stage stage;
  Owner owner;
  long fired = 0;
  for (int i = 0; i < n; ++i) stage.setInterval(owner, 10 + i % 41, [&] { ++fired; });
  for (auto _ : state) stage.advance(1000);
  state.SetItemsProcessed(fired);
}
BENCHMARK(BM_Intervals)->Arg(100);

// N tweens of position and scale over 500 ms, stepped on the frame ticks until they end.
void BM_Tweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Stage stage;
  std::vector<Container*> boxes;
  for (int i = 0; i < n; ++i) boxes.push_back(stage.root().addChild(std::make_unique<Container>()));
  long steps = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i)
      stage.tween(*boxes[static_cast<std::size_t>(i)], {.x = double(i), .y = 100, .scaleX = 2, .scaleY = 2}, 500,
                  i % 2 ? Ease::Out : Ease::ExpoOut);
    stage.advance(500);
    steps += n * 15;
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_Tweens)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
