// Each iteration loads a module file the process has not seen before (a copy under a new name,
// or bytes with a new digest), so the dynamic loader and the check do their whole work.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "mv/hub/module_host/module_loader.hpp"
#include "mv/stage/stage.hpp"
#include "mv/tools/asset_host.hpp"

namespace fs = std::filesystem;
using namespace mv;

namespace {

// Times a game module from its file, or from a download over a loopback host, to its start screen.
// Each benchmark prepares a fresh copy with the timer paused and hands it to loadToStart, which
// loads it, waits for a callback, shows the root and removes it again. BenchHub answers the module
// with fixed or empty values, so no real hub work is counted. The stage, and for downloads the
// host, client and digest table, last through all iterations; the modules do not.
class BenchHub : public contract::Hub {
 public:
  void responseFun() override {}
  amf::ObjectPtr Game(int) override { return amf::Object::create(); }
  void storeData1(amf::ObjectPtr) override {}
  std::int32_t getTotalCoins() const override { return 0; }
  void setTotalCoins(std::int32_t) override {}
  bool getDontshowHintvar() const override { return false; }
  bool getEffectsoundoff() const override { return true; }
  void deductHintPuzzleCoins(int, int, contract::PaymentCallback) override {}
  void deductSkipPuzzleCoins(int, int, contract::PaymentCallback) override {}
  void walkthroughFun(int) override {}
  void mutefun() override {}
  void main_langfun() override {}
  void checkRFun() override {}
  void rFun() override {}
  void shared_object(int) override {}
  void MainMenu() override {}
};

std::vector<std::uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads to the end of the file. One that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path scratch() {
  // Created on the first call and shared by both benchmarks; the process id keeps parallel runs in
  // separate folders.
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("mv-module-bench-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// Loads `address` and shows the root up to its start screen; false on any failure.
bool loadToStart(stage::Stage& stage, hub::ModuleSources sources, const std::string& address) {
  hub::ModuleLoader loader(sources);
  std::unique_ptr<contract::ModuleRoot> root;
  bool failed = false;
  // Takes the root out of the loaded module. A non-null root is also what ends the wait below.
  loader.onComplete = [&](hub::LoadedModule& m) { root = std::move(m.root); };
  loader.onError = [&](const std::string&) { failed = true; };
  loader.load(address);
  // Bounds the wait, so a load that calls neither callback ends as a failure after ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!root && !failed && std::chrono::steady_clock::now() < deadline) {
    // Downloads progress by polling; local loads have no client, hence the null check.
    if (sources.http) sources.http->poll();
    // Gives the stage a turn without moving its clock.
    stage.advance(0);
  }
  if (!root) return false;
  // Lives only in this call, so the module using it has to be off the stage and collected before
  // the return.
  BenchHub hub;
  contract::ModuleRoot* shown = stage.root().addChild(std::move(root));
  shown->getAccess(hub, amf::Object::create({{"ycon", true}}), "english");
  // Read before the removal, after which `shown` must not be used.
  const bool ok = shown->gameMc() && shown->gameMc()->currentLabel() == "start";
  stage.root().removeChild(*shown);
  stage.collectRemoved();
  return ok;
}

// Arg 0: the small test module; arg 1: the same with a real game's size of assets.
fs::path localModules(const benchmark::State& state) {
  return state.range(0) ? fs::path(MV_BENCH_LOCAL_MODULES) : fs::path(MV_TEST_LOCAL_MODULES);
}
fs::path remoteModules(const benchmark::State& state) {
  return state.range(0) ? fs::path(MV_BENCH_REMOTE_MODULES) : fs::path(MV_TEST_REMOTE_MODULES);
}

void BM_ShippedModuleToStartScreen(benchmark::State& state) {
  stage::Stage stage;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The counter gives each copy its own folder, such as local0-0 and then local0-1, while the
    // file name stays Game1.mvm.
    fs::path dir = scratch() / ("local" + std::to_string(state.range(0)) + "-" + std::to_string(n++));
    fs::create_directories(dir);
    fs::copy_file(localModules(state) / "Game1.mvm", dir / "Game1.mvm");
    state.ResumeTiming();
    // Only the folder and stage are given: a local load here has no digest table and no client.
    if (!loadToStart(stage, {dir, nullptr, nullptr, &stage}, "Game1.mvm")) state.SkipWithError("load failed");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(localModules(state) / "Game1.mvm"));
}

void BM_FetchedModuleCheckedToStartScreen(benchmark::State& state) {
  const fs::path dir = scratch() / "remote";
  const fs::path cert = scratch() / "cert.pem", key = scratch() / "key.pem";
  fs::create_directories(dir);
  std::string error;
  // Made only when missing, so the second argument's run reuses the first one's certificate.
  if (!fs::exists(cert) && !tools::makeLoopbackCertificate(cert, key, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  tools::AssetHost host;
  tools::AssetHostOptions options;
  options.moduleFolder = dir;
  options.certFile = cert;
  options.keyFile = key;
  if (!host.start(options, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto original = readBytes(remoteModules(state) / "Game22.mvm");
  stage::Stage stage;
  // The client is given the host's own certificate as its CA file, since no public authority
  // signed it.
  hub::HttpClient http({.caFile = cert.string()});
  hub::DigestTable digests;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Bytes after the ELF image change the digest, not the module.
    auto bytes = original;
    const std::string tail = "bench" + std::to_string(n++);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is fetched.
    std::ofstream(dir / "Game22.mvm", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
    // Taken over the bytes with their tail, exactly as written, and set before the load. A digest
    // left from the previous iteration would not match.
    digests.set(22, hub::sha256(bytes));
    state.ResumeTiming();
    // The folder is left empty and the address is the host's, so the module comes through the
    // client.
    if (!loadToStart(stage, {{}, &digests, &http, &stage}, host.moduleFolderUrl() + "Game22.mvm?123"))
      state.SkipWithError("load failed");
  }
  state.counters["bytes"] = static_cast<double>(original.size());
  host.stop();
}

}  // namespace

// A fixed count, because the library would otherwise repeat the untimed preparation until enough
// timed work had added up.
BENCHMARK(BM_ShippedModuleToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);
BENCHMARK(BM_FetchedModuleCheckedToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);
BENCHMARK_MAIN();
