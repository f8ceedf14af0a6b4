// Every picture of hub.pack and game1.pack decoded from its baked form, on one thread and together
// (as a view's pictures are), beside the same pixels decoded from PNG (the form the packs held
// before) and a memcpy of the decoded bytes (the floor). Reading a pack file is measured too.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "mv/stage/library.hpp"
#include "mv/stage/picture_form.hpp"

namespace mv::stage {
namespace {

std::vector<std::string> packPaths() {
  std::vector<std::string> out;
  std::stringstream in(MV_PACKS);
  for (std::string p; std::getline(in, p, '|');) out.push_back(p);
  return out;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

struct Corpus {
  std::vector<std::vector<std::uint8_t>> pictures;
  std::vector<std::shared_ptr<Library>> libraries;
  std::vector<std::vector<std::string>> names;
  std::int64_t pixels = 0, bytes = 0;
};

const Corpus& baked() {
  static const Corpus all = [] {
    Corpus c;
    for (const auto& path : packPaths()) {
      auto lib = Library::fromPackFile(path);
      if (!lib) continue;
      c.libraries.push_back(*lib);
      c.names.push_back((*lib)->pictureNames());
      for (const auto& name : c.names.back()) {
        auto bytes = (*lib)->pack().entry((*lib)->pictureDef(name)->file);
        auto img = decodePicture(bytes, 2, name);
        if (!img) continue;
        c.pixels += std::int64_t{(*img)->width} * (*img)->height;
        c.bytes += static_cast<std::int64_t>(bytes.size());
        c.pictures.emplace_back(bytes.begin(), bytes.end());
      }
    }
    return c;
  }();
  return all;
}

// The same pixels as PNG, built only when a PNG benchmark runs (encoding them takes seconds and
// leaves the heap in a state that would slow what runs after it).
const Corpus& png() {
  static const Corpus all = [] {
    Corpus c;
    for (const auto& bytes : baked().pictures) {
      Image full = withPixels(**decodePicture(bytes, 2, "x"));
      cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(full.pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, full.width, full.height, full.width * 4);
      std::vector<std::uint8_t> out;
      cairo_surface_write_to_png_stream(s, append, &out);
      cairo_surface_destroy(s);
      c.pixels += std::int64_t{full.width} * full.height;
      c.bytes += static_cast<std::int64_t>(out.size());
      c.pictures.push_back(std::move(out));
    }
    return c;
  }();
  return all;
}

void report(benchmark::State& state, const Corpus& c) {
  state.counters["px/s"] = benchmark::Counter(static_cast<double>(c.pixels), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["Mpx"] = static_cast<double>(c.pixels) / 1e6;
  state.counters["stored_MB"] = static_cast<double>(c.bytes) / 1e6;
}

void BM_DecodeBakedForm(benchmark::State& state) {
  const Corpus& c = baked();
  for (auto _ : state)
    for (const auto& b : c.pictures) benchmark::DoNotOptimize(decodePicture(b, 2, "x").ok());
  report(state, c);
}
BENCHMARK(BM_DecodeBakedForm)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pictures decoded together, as the pictures of a view are before it is placed.
void BM_DecodeBakedFormTogether(benchmark::State& state) {
  const Corpus& c = baked();
  Library::setRetainBudget(0);
  for (auto _ : state)
    for (std::size_t i = 0; i < c.libraries.size(); ++i) {
      std::vector<std::string_view> names(c.names[i].begin(), c.names[i].end());
      benchmark::DoNotOptimize(c.libraries[i]->prefetch(names).size());
    }
  report(state, c);
}
BENCHMARK(BM_DecodeBakedFormTogether)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: copying the decoded bytes once.
void BM_MemcpyOfThePixels(benchmark::State& state) {
  const Corpus& c = baked();
  std::vector<std::uint32_t> from(static_cast<std::size_t>(c.pixels), 0x11223344u), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
  }
  report(state, c);
}
BENCHMARK(BM_MemcpyOfThePixels)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodePng(benchmark::State& state) {
  const Corpus& c = png();
  for (auto _ : state)
    for (const auto& b : c.pictures) benchmark::DoNotOptimize(decodePicture(b, 2, "x").ok());
  report(state, c);
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadHubPack(benchmark::State& state) {
  const std::string path = packPaths().front();
  std::int64_t size = 0;
  for (auto _ : state) {
    auto pack = Pack::readFile(path);
    size = pack ? static_cast<std::int64_t>(pack->bytes().size()) : 0;
    benchmark::DoNotOptimize(size);
  }
  state.counters["MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_ReadHubPack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mv::stage

BENCHMARK_MAIN();
