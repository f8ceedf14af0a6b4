// A minimal game module on the contract: a root, a controller with a start view, instructions,
// one game view and an end view, and a progress record it writes. Built once per game number.
#include <memory>
#include <set>
#include <string>

#include "mv/contract/contract.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/text_field.hpp"

#ifndef MV_TEST_GAME
#error "MV_TEST_GAME names the game number"
#endif
#ifndef MV_TEST_LIBRARY
#error "MV_TEST_LIBRARY names the embedded pack"
#endif

namespace {

using namespace mv;

// Builds a small playable game for the hub to load. The root receives the hub in getAccess, asks
// it for the game's saved record and then lets the controller's call either adopt that record or
// begin a new one. The controller moves through its views by frame label, and each view's script
// wires the buttons found there. Progress is kept in sharedobj, which is handed to the hub
// whenever a new game begins or one is won. Build macros select variants that return no root or
// announce a different contract version.
class TestRoot;

class TestController : public contract::GameController {
 public:
  contract::Hub* Mc_root = nullptr;
  // Zero means that no clock is running.
  stage::TimerId clock = 0;
  int resetsCount = 0;

  void onConstructed() override {
    addFrameScript("start", [this] { startView(); });
    addFrameScript("inst", [this] { wire("goBtn", [this] { gotoAndStop("game"); }); });
    addFrameScript("game", [this] { gameView(); });
    addFrameScript("cong", [this] {
      wire("againBtn", [this] { againFun(); });
      wire("menuBtn", [this] { menuFun(); });
    });
  }

  // Defined after TestRoot, because the cast needs the complete type.
  TestRoot* root() const;

  // Adopts the hub's record on the start view when it holds a saved game.
  void call();

 private:
  // A name the current view does not have is skipped without an error, so this has to run once the
  // view's children exist.
  void wire(std::string_view name, std::function<void()> fn) {
    if (auto* o = getChildByName(name)) {
      o->addListener(stage::EventType::Click, this, stage::HandlerKey::named(name),
                     [fn = std::move(fn)](stage::Event&) { fn(); });
    }
  }
  void show(std::string_view name, bool v) {
    if (auto* o = getChildByName(name)) o->setVisible(v);
  }
  // Counts the calls and nothing more; the callers replace the record themselves.
  void resets() { ++resetsCount; }
  void startView() {
    wire("playBtn", [this] { playFun(); });
    show("continueBtn", false);
  }
  // Replaces an earlier saved game at once. The new record has no "saved" entry until startgame
  // runs, so leaving from the instructions offers no Continue.
  void playFun() {
    resets();
    sharedobj.data = amf::Object::create();
    if (Mc_root) Mc_root->storeData1(sharedobj.data);
    gotoAndStop("inst");
  }
  void gameView();
  // Also runs after Continue, where timeCount goes on from its stored value: a record with 3 holds
  // 4 after the next tick.
  void startgame() {
    sharedobj.data->set("saved", "saved");
    sharedobj.data->set("labelname", "game");
    clock = setInterval(1000, [this] {
      // The timer keeps running during a pause and its ticks are just not counted.
      if (pausevar) return;
      sharedobj.data->set("timeCount", sharedobj.data->getInt("timeCount") + 1);
    });
  }
  // May be called again without harm, since the id is cleared the first time.
  void removel() {
    if (clock) {
      if (stage()) stage()->clearTimer(clock);
      clock = 0;
    }
  }
  void winFun();
  void againFun() {
    sharedobj.data = amf::Object::create();
    if (Mc_root) Mc_root->storeData1(sharedobj.data);
    gotoAndStop("start");
  }
  void menuFun() {
    removel();
    if (Mc_root) Mc_root->MainMenu();
  }
};

class TestRoot : public contract::ModuleRoot {
 public:
  contract::Hub* parentContainer = nullptr;
  amf::ObjectPtr obj;
  bool ycon = true;
  amf::ObjectPtr bbj = amf::Object::create();
  std::string languge = "english";
  int WalkThrough_url_no = MV_TEST_GAME;
  int accessCount = 0;
  std::set<const void*> optionObjects;

  void onConstructed() override {
    addFrameScript(1, [this] {
      stop();
      ycon = true;
      bbj = amf::Object::create();
      languge = "english";
      WalkThrough_url_no = MV_TEST_GAME;
    });
  }

  // The hub pointer and the record must be in place before the controller's call, which reads both
  // from here. A first call in English with ycon set in the options gives "lang=english access=1
  // options=1 ycon=1" in the probe field.
  void getAccess(contract::Hub& hub, amf::ObjectPtr options, std::string_view language) override {
    languge = std::string(language);
    parentContainer = &hub;
    obj = std::move(options);
    ycon = true;
    hub.responseFun();
    bbj = hub.Game(WalkThrough_url_no);
    ++accessCount;
    optionObjects.insert(obj.get());
    if (auto* p = getChild<stage::TextField>("probe")) {
      p->setText("lang=" + languge + " access=" + std::to_string(accessCount) +
                 " options=" + std::to_string(optionObjects.size()) +
                 " ycon=" + (obj && obj->getBool("ycon") ? "1" : "0"));
    }
    if (auto* c = controller()) c->call();
  }

  contract::GameController* gameMc() override { return controller(); }
  TestController* controller() const { return getChild<TestController>("gameMc"); }
};

TestRoot* TestController::root() const { return dynamic_cast<TestRoot*>(parent()); }

void TestController::call() {
  // A repeated getAccess during play ends here, so the running game keeps its record.
  if (currentLabel() != "start") return;
  TestRoot* r = root();
  if (!r) return;
  Mc_root = r->parentContainer;
  // A record without "saved" counts as no game and is replaced by an empty one.
  if (r->bbj && r->bbj->has("saved")) {
    sharedobj.data = r->bbj;
    show("continueBtn", true);
    wire("continueBtn", [this] { gotoAndStop("game"); });
  } else {
    resets();
    sharedobj.data = amf::Object::create();
    show("continueBtn", false);
  }
}

void TestController::gameView() {
  if (TestRoot* r = root()) Mc_root = r->parentContainer;
  if (auto* t = txtCoins(); t && Mc_root) t->setText(std::to_string(Mc_root->getTotalCoins()));
  wire("winBtn", [this] { winFun(); });
  wire("menuBtn", [this] { menuFun(); });
  wire("langBtn", [this] {
    if (Mc_root) Mc_root->main_langfun();
  });
  wire("hintBtn", [this] {
    if (Mc_root) Mc_root->deductHintPuzzleCoins(1, 1, [this](bool paid) { sharedobj.data->set("roll1", paid); });
  });
  // The record becomes resumable when this delay ends, not on entering the view.
  setTimeout(5, [this] { startgame(); });
}

// The clock stops first, so no tick reaches the fresh record. That record has no "saved" entry, so
// a finished game is not offered for Continue. Without a hub the end view is not shown.
void TestController::winFun() {
  removel();
  resets();
  sharedobj.data = amf::Object::create();
  if (!Mc_root) return;
  Mc_root->storeData1(sharedobj.data);
  Mc_root->checkRFun();
  Mc_root->shared_object(MV_TEST_GAME);
  gotoAndStop("cong");
}

std::unique_ptr<contract::ModuleRoot> createRoot(contract::ModuleContext& context) {
#ifdef MV_TEST_NO_ROOT
  // A module that cannot start: it registers its classes and then gives up.
  context.stage->registerClass<TestController>("TestController", context.scope);
  return nullptr;
#endif
  auto library = stage::Library::fromEmbedded(MV_TEST_LIBRARY);
  if (!library) return nullptr;
  stage::Stage& stage = *context.stage;
  // The symbols and both classes have to be known to the stage before createSymbol builds the root
  // from them.
  stage.addSource(*library, context.scope);
  stage.registerClass<TestRoot>("TestModuleRoot", context.scope);
  stage.registerClass<TestController>("TestController", context.scope);
  std::unique_ptr<stage::Clip> clip = stage.createSymbol("TestModuleRoot");
  // Ownership is released after the cast has succeeded; if it fails, clip still destroys the
  // object.
  auto* root = dynamic_cast<TestRoot*>(clip.get());
  if (!root) return nullptr;
  clip.release();
  return std::unique_ptr<contract::ModuleRoot>(root);
}

}  // namespace

#ifdef MV_TEST_CONTRACT_VERSION
// A module built against another contract: only its version may be read.
namespace {
// Its create function would work; the hub must not get as far as calling it.
mv::contract::ModuleRoot* create(mv::contract::ModuleContext* context) { return createRoot(*context).release(); }
const MvModuleEntry badEntry{MV_TEST_CONTRACT_VERSION, MV_TEST_GAME, &create};
}
// C linkage keeps the symbol's name unmangled and default visibility exports it, so it can be
// looked up by name in the built library.
extern "C" __attribute__((visibility("default"))) const MvModuleEntry* mv_module_entry() { return &badEntry; }
#else
MV_MODULE_ENTRY(MV_TEST_GAME, createRoot)
#endif
