// Start-up to the drawn title screen, and one save-file write with all 100 records filled.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "mv/amf/codec.hpp"
#include "mv/amf/object.hpp"
#include "mv/hub/app.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/stage/stage.hpp"

namespace {

namespace fs = std::filesystem;
using namespace mv;

// Times the hub from start to drawn title, the writing of a full save, and the encoding of a
// similar save in memory. The first two start HubApp on a headless lifecycle with its data in a
// temporary folder, whose random suffix keeps runs apart; the third touches no files. Both save
// benchmarks fill their 100 entries from playedRecord, so their times and byte counters can be set
// side by side.
fs::path freshFolder(const char* what) {
  fs::path dir = fs::temp_directory_path() / ("mv-hub-bench-" + std::string(what) + "-" + std::to_string(std::random_device{}()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Pack loaded, classes bound, HubRoot created and started (save file written), title drawn.
void BM_StartUpToTitle(benchmark::State& state) {
  fs::path dir = freshFolder("start");
  // Made once, so allocating the frame is not part of a start.
  stage::SoftwareRenderer renderer(1600, 960);
  for (auto _ : state) {
    // Empties the folder each time, so no start finds the save file left by the one before.
    fs::remove_all(dir);
    fs::create_directories(dir);
    stage::Stage s;
    s.setTextRasterizer(stage::defaultTextRasterizer());
    stage::HeadlessLifecycle lifecycle;
    hub::HubOptions options;
    options.dataDir = dir;
    // Declared after the stage and lifecycle it was given, so it is destroyed before them at the
    // end of each iteration.
    auto app = hub::HubApp::start(s, lifecycle, std::move(options));
    if (!app) {
      state.SkipWithError("no hub pack");
      break;
    }
    renderer.render(s.buildDrawList());
    benchmark::DoNotOptimize(renderer.snapshot());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

// A record as a game in its middle leaves it: position, clock, inventory, hints, flags.
amf::ObjectPtr playedRecord(int n) {
  // The number varies the contents: record 45 gets label "zoom5" and timeCount 645.
  auto r = amf::Object::create({{"saved", "saved"}, {"labelname", "zoom" + std::to_string(n % 40)}, {"timeCount", 600 + n}});
  for (int k = 1; k <= 66; ++k) {
    // The first 12 entries are filled and the other 54 are empty arrays. For record 10, entry 3
    // holds 3 + 10 % 7 = 6 and "i6".
    if (k <= 12) r->set("inven" + std::to_string(k), amf::Array::create({true, true, k + n % 7, "i" + std::to_string(k + n % 7)}));
    else r->set("inven" + std::to_string(k), amf::Array::create());
  }
  for (int k = 1; k <= 6; ++k) r->set("roll" + std::to_string(k), k % 2 == 0);
  // A third of the flags are true, shifted by n: record 1 sets 2, 5, 8 and so on up to 59.
  for (int k = 1; k <= 60; ++k) r->set("flag" + std::to_string(k), (k + n) % 3 == 0);
  return r;
}

void BM_SaveWrite100Records(benchmark::State& state) {
  fs::path dir = freshFolder("save");
  stage::Stage s;
  stage::HeadlessLifecycle lifecycle;
  hub::HubOptions options;
  options.dataDir = dir;
  auto app = hub::HubApp::start(s, lifecycle, std::move(options));
  if (!app) {
    state.SkipWithError("no hub pack");
    return;
  }
  hub::HubRoot& h = app->root();
  for (int n = 1; n <= 100; ++n) {
    // Set before the record is stored, because the record itself carries no game number.
    h.ssst = n;
    h.storeData1(playedRecord(n));
    // Every fourth game is marked true, 25 of the 100.
    h.sharedobj.data->set("Game" + std::to_string(n), n % 4 == 0);
  }
  h.sharedobj3->set("completed", h.sharedobj.data);
  for (auto _ : state) {
    // Changes the data before each write, so no two writes in a row have the same contents.
    h.totalCoins += 1;
    // The overload without a record does the write and returns false when it fails.
    if (!h.storeData1()) state.SkipWithError("write failed");
  }
  // Read before the folder is removed on the next line.
  state.counters["bytes"] = static_cast<double>(fs::file_size(dir / hub::kSaveFileName));
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveWrite100Records)->Unit(benchmark::kMicrosecond);

// The same save object encoded only: the part of a write that is not the file system's.
void BM_EncodeSave100Records(benchmark::State& state) {
  auto save = amf::Object::create({{"data", amf::Object::create()}, {"tcoin", 120}});
  for (int n = 1; n <= 100; ++n) save->set("Game" + std::to_string(n), playedRecord(n));
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Encodes the whole object tree anew each time; the tree itself is built once, before timing.
    auto encoded = amf::encode(amf::Value(save));
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeSave100Records)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
