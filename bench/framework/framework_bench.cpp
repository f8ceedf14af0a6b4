// The framework's hot paths on the fixture game, played on the headless driver.
#include <benchmark/benchmark.h>

#include "fixture/fixture_game.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace fw = mv::framework;

// Plays the fixture game on the headless driver and times three paths: picking an item up,
// dropping it over a long rule table and changing views with a crowded symbol. Bench's constructor
// creates the module, puts its root on the driver's stage, connects it to a NullHub and taps
// through two buttons; the benchmarks then call the controller directly or send pointer events to
// the stage. The hub keeps one record in memory and returns it for whatever index is asked, so its
// part in the timings stays close to nothing. Waiting is done by advancing the driver, in
// milliseconds.
class NullHub : public mv::contract::Hub {
 public:
  void responseFun() override {}
  mv::amf::ObjectPtr Game(int) override { return record; }
  void storeData1(mv::amf::ObjectPtr r) override { record = r; }
  std::int32_t getTotalCoins() const override { return 0; }
  void setTotalCoins(std::int32_t) override {}
  bool getDontshowHintvar() const override { return false; }
  bool getEffectsoundoff() const override { return true; }
  void deductHintPuzzleCoins(int, int, mv::contract::PaymentCallback) override {}
  void deductSkipPuzzleCoins(int, int, mv::contract::PaymentCallback) override {}
  void walkthroughFun(int) override {}
  void mutefun() override {}
  void main_langfun() override {}
  void checkRFun() override {}
  void rFun() override {}
  void shared_object(int) override {}
  void MainMenu() override {}
  mv::amf::ObjectPtr record = mv::amf::Object::create();
};

// The fixture's controller symbol with 30 more scene clips in "zoom4" (frame 27).
class CrowdedSource : public mv::stage::SymbolSource {
 public:
  // Works on a copy of the symbol, so the library shared with the other benchmarks stays as
  // loaded. The pack must contain "GameMc_2", since the lookup is dereferenced unchecked. Clip 3,
  // for example, is "lamp3" showing FxLamp at x 60, y 115.
  explicit CrowdedSource(std::shared_ptr<mv::stage::Library> lib) : lib_(std::move(lib)) {
    def_ = *lib_->symbol("GameMc_2");
    for (int i = 0; i < 30; ++i) {
      mv::stage::LayerDef layer;
      layer.name = "crowd" + std::to_string(i);
      mv::stage::PlacementDef p;
      p.name = "lamp" + std::to_string(i);
      p.kind = mv::stage::PlacementKind::Symbol;
      p.ref = i % 2 ? "FxLamp" : "FxDoor";
      // One frame long, so the clips belong to that view alone and each visit has to bring them in
      // again.
      p.firstFrame = p.lastFrame = 27;
      mv::stage::Keyframe k;
      k.frame = 27;
      k.x = 20.0 * i;
      k.y = 100.0 + 5 * i;
      p.keys.push_back(k);
      layer.placements.push_back(p);
      def_.layers.push_back(layer);
    }
  }
  // The pointer for "GameMc_2" leads into this object, so the source has to outlive its users;
  // other names pass through to the library.
  const mv::stage::SymbolDef* symbol(std::string_view name) const override {
    return name == "GameMc_2" ? &def_ : lib_->symbol(name);
  }
  mv::stage::ImagePtr picture(std::string_view name) const override { return lib_->picture(name); }
  std::span<const std::uint8_t> sound(std::string_view name) const override { return lib_->sound(name); }

 private:
  std::shared_ptr<mv::stage::Library> lib_;
  mv::stage::SymbolDef def_;
};

struct Bench {
  mv::testing::Driver driver;
  NullHub hub;
  fw::GameDefinition def;
  fw::ModuleRoot* root = nullptr;

  explicit Bench(bool crowded = false) : def(fixture::gameModule().definition(fixture::fixtureSettings(21))) {
    // Static, so the pack is loaded once and later Bench objects reuse it.
    static auto lib = mv::testing::Driver::loadPack(FIXTURE_PACK_FILE);
    std::shared_ptr<const mv::stage::SymbolSource> src = lib;
    if (crowded) src = std::make_shared<CrowdedSource>(lib);
    driver.start([this, src](mv::testing::Driver& d) -> std::shared_ptr<void> {
      mv::contract::ModuleContext ctx{&d.stage(), d.stage().openScope()};
      auto r = fixture::gameModule().create(ctx, def, {src});
      // The raw pointer is taken before ownership moves to the stage. It is null until this
      // callback has run, and mc() relies on it.
      root = r.get();
      d.stage().root().addChild(std::move(r));
      root->getAccess(hub, mv::amf::Object::create(), "english");
      return nullptr;
    });
    driver.tap("gameMc.playbtn");
    driver.tap("gameMc.backbtn");
    driver.advance(20);
  }
  fw::GameController& mc() { return *root->controller(); }
};

void BM_PickUpWithFlight(benchmark::State& state) {
  Bench b;
  b.driver.move({200, 300});
  for (auto _ : state) {
    // Paired with visiblefalse on the same item, so each iteration closes its own pick-up before
    // the next begins.
    b.mc().clickFunction(3, "gem1_taken");
    b.driver.advance(734);  // 0.5 s flight, 0.2 s pop-in, to the next tick
    b.mc().visiblefalse(3);
  }
}
BENCHMARK(BM_PickUpWithFlight)->Unit(benchmark::kMicrosecond);

void BM_DropOver40Rules(benchmark::State& state) {
  Bench b;
  // 40 rules that all match the item and the view and miss on the hit zone: the full test.
  fw::DropRule rule;
  rule.view = "main1";
  rule.items = {1, 3};
  rule.flag = "lamp_lit";
  rule.state = {{"door", ""}};
  rule.alsoRequires = {"!board_done"};
  rule.hitZones = {"zoom1", "main2"};
  rule.reaction = {fw::Reaction::Kind::PlayFrom2, "door", {}};
  b.def.tables.dropRules.assign(40, rule);
  b.mc().clickFunction(3, "");
  // Longer than the 734 used for a whole pick-up above, so the item has settled in its slot before
  // the drag point is read.
  b.driver.advance(800);
  auto* slot = b.mc().slot(1);
  mv::stage::Point at = b.driver.tapPoint("gameMc.mcContent.mcContainer.i1");
  for (auto _ : state) {
    // One full drag: press on the slot, move away and release at a point meant to lie outside both
    // hit zones.
    b.driver.stage().pointerDown(at);
    b.driver.stage().pointerMove({300, 420});
    b.driver.stage().pointerUp({300, 420});
  }
  // Checked once, outside the timing: a slot no longer visible means the drops did not all miss.
  if (!slot->visible()) state.SkipWithError("a rule fired");
}
BENCHMARK(BM_DropOver40Rules)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 holds every picture, so only the view change itself is measured; 0 lets the
// runtime release what no view shows, and the library's cache of recent pictures bring it back.
void BM_ViewChangeWith30Clips(benchmark::State& state) {
  Bench b(true);
  std::vector<mv::stage::ImagePtr> held;
  if (state.range(0)) {
    auto lib = mv::testing::Driver::loadPack(FIXTURE_PACK_FILE);
    // The second library supplies only the names. The pictures come from the registry of the stage
    // being measured, and these shared pointers keep them alive there.
    for (const auto& name : lib->pictureNames()) held.push_back(b.driver.stage().registry().findPicture(name));
  }
  // Starts from the other view, so the first timed call is a real change too.
  b.mc().gotoView("main2");
  for (auto _ : state) {
    b.mc().gotoView("zoom4");
    // Collects after each change, so the cost of letting the old view's clips go is counted with
    // it.
    b.driver.stage().collectRemoved();
    b.mc().gotoView("main2");
    b.driver.stage().collectRemoved();
  }
  // Two changes per iteration, reported as changes per second.
  state.counters["changes"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViewChangeWith30Clips)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
