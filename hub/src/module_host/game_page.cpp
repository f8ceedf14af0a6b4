/*
 * Loads a game module into the hub's game page and takes it down again. setUp prepares the page
 * and starts the loader; loadComple puts the module's root on stage and hands it a HubGate,
 * through which its calls reach the hub. Failures end in ErrorOnLoading, which offers a retry and
 * a way back. Teardown goes through removeModule, which closes the gate before the root leaves the
 * stage. root_, watched_ and more_ can turn null when their clip dies, so they are tested at each
 * use.
 */
#include "mv/hub/module_host/game_page.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "mv/stage/stage.hpp"
#include "mv/stage/text_field.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub {

// The hub as one module instance sees it. Closed when the module is removed: from then on the
// module's calls change nothing and no callback it handed over is called or kept.
class HubGate : public contract::Hub {
 public:
  explicit HubGate(GamePageHost& host) : host_(host) {}

  void close() {
    // Closed first, so a call back into the gate while the functions below are destroyed already
    // changes nothing.
    open_ = false;
    // The module's functions are destroyed here, while its code is surely still mapped.
    for (auto& slot : slots_) slot->fn = nullptr;
    slots_.clear();
  }
  bool isOpen() const { return open_; }

  void responseFun() override {
    if (open_) host_.hub().responseFun();
  }
  amf::ObjectPtr Game(int n) override {
    amf::ObjectPtr record = open_ ? host_.hub().Game(n) : nullptr;
    // A module gets an empty object instead of null, whether the gate is closed or the hub has no
    // such record.
    return record ? record : amf::Object::create();
  }
  void storeData1(amf::ObjectPtr record) override {
    if (open_ && record) host_.hub().storeData1(std::move(record));
  }
  // Reads are answered even after closing, since they change nothing; only calls that act test
  // open_.
  std::int32_t getTotalCoins() const override { return host_.hub().getTotalCoins(); }
  void setTotalCoins(std::int32_t coins) override {
    if (open_) host_.hub().setTotalCoins(coins);
  }
  bool getDontshowHintvar() const override { return host_.hub().getDontshowHintvar(); }
  bool getEffectsoundoff() const override { return host_.hub().getEffectsoundoff(); }
  void deductHintPuzzleCoins(int a, int b, contract::PaymentCallback callback) override {
    if (open_) host_.hub().deductHintPuzzleCoins(a, b, guard(std::move(callback)));
  }
  void deductSkipPuzzleCoins(int a, int b, contract::PaymentCallback callback) override {
    if (open_) host_.hub().deductSkipPuzzleCoins(a, b, guard(std::move(callback)));
  }
  void walkthroughFun(int n) override {
    if (open_) host_.hub().walkthroughFun(n);
  }
  void mutefun() override {
    if (open_) host_.hub().mutefun();
  }
  void main_langfun() override {
    if (open_) host_.hub().main_langfun();
  }
  void checkRFun() override {
    if (open_) host_.hub().checkRFun();
  }
  void rFun() override {
    if (open_) host_.hub().rFun();
  }
  void shared_object(int n) override {
    if (open_) host_.hub().shared_object(n);
  }
  void MainMenu() override {
    if (open_) host_.hub().MainMenu();
  }
  void sFun() override {
    if (open_) host_.hub().sFun();
  }

 private:
  struct Slot {
    contract::PaymentCallback fn;
  };

  // The hub keeps only a function of its own that reaches the module's callback while the
  // gate is open, once.
  contract::PaymentCallback guard(contract::PaymentCallback callback) {
    if (!callback) return {};
    // Slots whose callback has run are dropped here, so the list does not grow with each payment.
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->fn; });
    auto slot = std::make_shared<Slot>(Slot{std::move(callback)});
    slots_.push_back(slot);
    // The hub's copy holds only a weak pointer: once close clears the slots, a late payment answer
    // finds nothing to call.
    return [weak = std::weak_ptr<Slot>(slot)](bool paid) {
      auto s = weak.lock();
      if (!s || !s->fn) return;
      // The callback is moved out and the slot emptied before the call. It can thus close the gate
      // without destroying itself while running, and a second answer finds an empty slot.
      auto fn = std::move(s->fn);
      s->fn = nullptr;
      fn(paid);
    };
  }

  GamePageHost& host_;
  bool open_ = true;
  std::vector<std::shared_ptr<Slot>> slots_;
};

namespace {
const stage::HandlerKey kRetryKey = stage::HandlerKey::named("mv.gamepage.refFun");
const stage::HandlerKey kBackKey = stage::HandlerKey::named("mv.gamepage.back");
const stage::HandlerKey kContinueKey = stage::HandlerKey::named("mv.gamepage.Titlecontinuefun15");
const stage::HandlerKey kWatchKey = stage::HandlerKey::named("mv.gamepage.EnterFun");
const stage::HandlerKey kStageWatchKey = stage::HandlerKey::named("mv.gamepage.gameMcOnStage");
}  // namespace

GamePage::GamePage(GamePageHost& host) : host_(host) {}

GamePage::~GamePage() {
  // The gate goes first, so the module's callbacks are destroyed before the loader is.
  if (gate_) gate_->close();
  loader_.reset();
}

stage::DisplayObject* GamePage::instance(std::string_view name) const { return host_.gamePage().getChildByName(name); }

stage::Clip* GamePage::clipInstance(std::string_view name) const {
  auto* o = instance(name);
  return o ? o->asClip() : nullptr;
}

stage::Container* GamePage::mc() const {
  auto* o = instance("MC");
  return o ? o->asContainer() : nullptr;
}

void GamePage::show(std::string_view name, bool visible) const {
  if (auto* o = instance(name)) o->setVisible(visible);
}

// Needs both a child in MC and a live root; a root that has been destroyed leaves root_ null even
// if MC still has other children.
bool GamePage::moduleLoaded() const {
  auto* c = mc();
  return c && c->numChildren() > 0 && root_.get();
}

contract::GameController* GamePage::gameMc() const {
  auto* root = root_.get();
  return root ? root->gameMc() : nullptr;
}

void GamePage::setUp() {
  // A module left over from an earlier visit goes first.
  if (root_.get() || gate_) removeModule();

  show("socialPopUps", false);
  show("Titlecontinue5", false);
  show("languagePanel", false);
  if (auto* hub = host_.gamePage().asClip()) hub->stop();

  if (auto* cont = instance("Titlecontinue5")) {
    if (auto* io = dynamic_cast<stage::InteractiveObject*>(cont)) io->setButtonMode(true);
    cont->addListener(stage::EventType::Click, this, kContinueKey, [this](stage::Event&) { Titlecontinuefun15(); });
  }

  // The address is copied so that a retry loads the same one even if the hub's value has changed
  // since.
  strUrl_ = host_.urlstr();
  loader_ = std::make_unique<ModuleLoader>(host_.moduleSources());
  loader_->onError = [this](const std::string& e) { ErrorOnLoading(e); };
  loader_->onComplete = [this](LoadedModule& m) { loadComple(m); };
  lastError_.clear();

  host_.requestFullScreenAd();

  show("refresBtn", false);
  show("txtInfo1", false);
  show("backBtn", false);
  show("loadTxt", true);

  auto* bar1 = clipInstance("LoaderBar1");
  auto* bar = clipInstance("LoaderBar");
  if (bar) bar->addFrameScript(bar->totalFrames(), [this] {
    if (auto* b = clipInstance("LoaderBar")) b->setVisible(false);
  });
  // A shipped game shows LoaderBar1 as a timed animation and loads only when it reaches
  // kLoadFrame, or at once if the bar is missing. Any other game starts loading right away and
  // drives LoaderBar by the bytes received.
  if (isShippedGame(host_.ssst())) {
    if (bar) bar->setVisible(false);
    if (bar1) {
      bar1->addFrameScript(kLoadFrame, [this] { Llod(); });
      bar1->addFrameScript(kBarEndFrame, [this] {
        if (auto* b = clipInstance("LoaderBar1")) {
          b->stop();
          b->setVisible(false);
        }
      });
      bar1->setVisible(true);
      bar1->gotoAndPlay(2);
    } else {
      Llod();
    }
  } else {
    if (bar1) bar1->setVisible(false);
    if (bar) {
      bar->setVisible(true);
      bar->gotoAndStop(1);
    }
    loader_->onProgress = [this](const HttpProgress& p) { progressListener(p); };
    Llod();
  }

  obj_ = amf::Object::create();
  host_.http().pumpOn(host_.gamePage());
}

void GamePage::leave() {
  if (loader_) loader_->close();
  if (root_.get() || gate_) removeModule();
}

void GamePage::Llod() {
  if (loader_) loader_->load(strUrl_);
}

void GamePage::progressListener(const HttpProgress& p) {
  auto* bar = clipInstance("LoaderBar");
  if (!bar) return;
  // While the total is unknown the bar stays on its first frame.
  int frame = 1;
  if (p.total > 0) {
    // 512 of 2048 bytes give 25, which is both the frame and the text. The clamp turns 0 into 1,
    // as frames count from 1, and holds the bar at 100 when more arrives than announced.
    const double percent = std::floor(static_cast<double>(p.loaded) / static_cast<double>(p.total) * 100.0);
    frame = static_cast<int>(std::clamp(percent, 1.0, 100.0));
  }
  bar->gotoAndStop(frame);
  if (auto* txt = bar->getChild<stage::TextField>("pctTxt")) txt->setText(std::to_string(frame) + "%");
}

void GamePage::ErrorOnLoading(const std::string& error) {
  lastError_ = error;
  show("txtInfo1", true);
  show("refresBtn", true);
  show("loadTxt", false);
  if (auto* retry = instance("refresBtn")) {
    if (auto* io = dynamic_cast<stage::InteractiveObject*>(retry)) io->setButtonMode(true);
    retry->addListener(stage::EventType::Click, this, kRetryKey, [this](stage::Event&) { refFun(); });
  }
  // A failed load is no dead end: the hub's back button leads where MainMenu goes.
  show("backBtn", true);
  if (auto* back = clipInstance("backBtn"))
    if (auto* tap = back->getChild<stage::Clip>("MainMeneumc")) {
      tap->setButtonMode(true);
      tap->addListener(stage::EventType::Click, this, kBackKey, [this](stage::Event&) {
        if (loader_) loader_->close();
        MainMenu();
      });
    }
}

void GamePage::refFun() {
  if (!loader_) return;
  loader_->load(strUrl_);
  show("txtInfo1", false);
  show("refresBtn", false);
  show("backBtn", false);
  show("loadTxt", true);
  // ErrorOnLoading adds this listener again, so the button answers only while a failure is
  // showing.
  if (auto* retry = instance("refresBtn")) retry->removeListener(stage::EventType::Click, this, kRetryKey);
}

void GamePage::loadComple(LoadedModule& m) {
  if (loader_) loader_->onComplete = nullptr;
  auto* container = mc();
  if (!container || !m.root) {
    ErrorOnLoading("the game page is not shown");
    return;
  }
  if (root_.get() || gate_) removeModule();
  // Library and scope are stored before the root is added, so that removeModule can clear them up
  // if the module throws during its start.
  library_ = m.library;
  scope_ = m.scope;
  gate_ = std::make_shared<HubGate>(host_);
  // A module must not throw across the contract; one that does is a failed load.
  try {
    contract::ModuleRoot* root = container->addChild(std::move(m.root));
    root_ = root;
    // Reported before getAccess runs. If that throws, removeModule finds the root still alive and
    // reports false, keeping the two calls paired.
    host_.moduleShown(true);
    if (!obj_) obj_ = amf::Object::create();
    // A value already in obj_ is kept; only a missing key gets the default.
    if (!obj_->has("ycon")) obj_->set("ycon", true);
    // The root's frame scripts ran when it was added; it may have removed itself meanwhile.
    if (root_.get()) root->getAccess(*gate_, obj_, host_.languge());
  } catch (const std::exception& e) {
    removeModule();
    ErrorOnLoading(std::string("the module failed to start: ") + e.what());
  } catch (...) {
    removeModule();
    ErrorOnLoading("the module failed to start");
  }
}

// Marks the game as completed, so 3 sets "Game3" to true in the completed map, and then saves. The
// null record means the save goes out without replacing any game's record.
void GamePage::shared_object(int n) {
  show("socialPopUps", true);
  host_.checkRFun();
  More_object();
  amf::ObjectPtr completed = host_.completedMap();
  if (completed) {
    completed->set("Game" + std::to_string(n), true);
    host_.setSaveKey("completed", completed);
  }
  host_.storeData1(nullptr);
}

void GamePage::More_object() {
  // The earlier panel and its listeners go first, so there is at most one at a time.
  takeMoreAway();
  std::unique_ptr<stage::Clip> panel = host_.stage().createSymbol("MoreGames");
  if (!panel) return;
  auto* game = moduleLoaded() ? gameMc() : nullptr;
  // Without a loaded module the panel is made and dropped unseen.
  if (!game) return;
  panel->setPosition(kMoreX, kMoreY);
  more_ = game->addChild(std::move(panel));
  watchGameMc();
}

void GamePage::watchGameMc() {
  auto* game = gameMc();
  if (!game) return;
  // The clip is remembered here so that takeMoreAway detaches from the one it listened to, even if
  // gameMc gives another or none by then.
  watched_ = game;
  game->addListener(stage::EventType::EnterFrame, this, kWatchKey, [this](stage::Event&) { EnterFun(); });
  // Leaving the stage is seen from the page, which stays on it.
  host_.gamePage().addListener(stage::EventType::EnterFrame, this, kStageWatchKey, [this](stage::Event&) {
    auto* g = watched_.get();
    if (!g || !g->stage()) takeMoreAway();
  });
}

void GamePage::EnterFun() {
  auto* game = watched_.get();
  // The panel belongs to the moment after a game; once the module's clip is back on its "start"
  // label it is removed.
  if (game && game->currentLabel() == "start") takeMoreAway();
}

void GamePage::takeMoreAway() {
  if (auto* game = watched_.get()) {
    game->removeListener(stage::EventType::EnterFrame, this, kWatchKey);
    // The parent is checked because the module may have moved or removed the panel itself.
    if (auto* panel = more_.get(); panel && panel->parent() == game) game->removeChild(*panel);
  }
  host_.gamePage().removeListener(stage::EventType::EnterFrame, this, kStageWatchKey);
  watched_.reset();
  more_.reset();
}

// The game is hidden, not removed, so Titlecontinuefun15 can bring it back with its state intact.
void GamePage::main_langfun() {
  host_.stopAllSound();
  if (auto* game = gameMc()) game->setVisible(false);
  show("Titlecontinue5", true);
  show("languagePanel", true);
}

void GamePage::Titlecontinuefun15() {
  show("Titlecontinue5", false);
  show("languagePanel", false);
  if (auto* game = gameMc()) game->setVisible(true);
  // The running module learns the newly chosen language by getting the same gate and object once
  // more.
  if (auto* root = root_.get(); root && gate_) root->getAccess(*gate_, obj_, host_.languge());
  if (auto* social = clipInstance("socialPopUps")) {
    social->gotoAndStop(2);
    if (auto* txt = social->getChildByName("txt"); txt && txt->asClip()) txt->asClip()->gotoAndStop(host_.languge());
  }
  host_.relocalisePanels();
}

void GamePage::MainMenu() {
  host_.stopAllSound();
  if (moduleLoaded()) {
    // The record lives in the module's clip, so it has to be stored before removeModule takes that
    // clip away.
    if (auto* game = gameMc()) host_.storeData1(game->sharedobj.data);
  }
  removeModule();
  host_.showScreen(host_.currentLevel());
}

void GamePage::pauseModule() {
  if (!moduleLoaded()) return;
  if (auto* game = gameMc()) {
    // The pause flag is raised before the record is stored, so the game is already marked as
    // paused during the save.
    game->pausevar = true;
    host_.storeData1(game->sharedobj.data);
  }
}

// Only the sound is reset; pausevar is left as pauseModule set it.
void GamePage::resumeModule() {
  if (!moduleLoaded()) return;
  if (auto* game = gameMc()) game->soundreset();
}

void GamePage::removeModule() {
  // The panel hangs on the module's clip, so it is detached while that clip is still in place.
  takeMoreAway();
  if (gate_) gate_->close();
  // Noted before the root is removed, since afterwards root_ may already be null and the closing
  // report would be lost.
  const bool shown = root_.get() != nullptr;
  if (auto* root = root_.get()) {
    if (auto* parent = root->parent()) parent->removeChild(*root);
  }
  if (scope_ != stage::Registry::kAppScope) host_.stage().closeScope(scope_);
  // kAppScope marks that no module scope is held, so a second call does not close the same scope
  // again.
  scope_ = stage::Registry::kAppScope;
  // A removed module lives on until the current stage call ends and may still call its gate.
  stage::Weak<contract::ModuleRoot> removed = root_;
  root_.reset();
  // A retired gate is freed only after its root has died; until then the module may hold a
  // reference to it.
  std::erase_if(retiredGates_, [](const auto& r) { return !r.first.get(); });
  if (gate_) retiredGates_.emplace_back(removed, std::move(gate_));
  gate_.reset();
  library_.reset();
  if (shown) host_.moduleShown(false);
}

}  // namespace mv::hub
