// Encode and decode of a full save object: 100 records with 66-slot inventories and
// a few dozen flags each. Target: each inside 1 ms.
#include <benchmark/benchmark.h>

#include "mv/amf/codec.hpp"
#include "save_sample.hpp"

namespace {

using namespace mv::amf;

void BM_EncodeSaveObject(benchmark::State& state) {
  const Value save = sample::makeSaveObject(100, 66, 36);
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = encode(save);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeSaveObject)->Unit(benchmark::kMicrosecond);

// Decoding only: freeing the graph read is left out of the timed part.
void BM_DecodeSaveObject(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = encode(sample::makeSaveObject(100, 66, 36));
  for (auto _ : state) {
    DecodeResult result = decode(bytes);
    if (!result.ok()) state.SkipWithError("decode failed");
    state.PauseTiming();
    result = DecodeResult(Value());
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSaveObject)->Unit(benchmark::kMicrosecond);

// Decoding and freeing the graph again, as a load that replaces the old save object does.
void BM_DecodeAndFreeSaveObject(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = encode(sample::makeSaveObject(100, 66, 36));
  for (auto _ : state) {
    DecodeResult result = decode(bytes);
    benchmark::DoNotOptimize(result.value());
  }
}
BENCHMARK(BM_DecodeAndFreeSaveObject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
