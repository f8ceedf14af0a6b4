// Screens outside the rooms, the record's lifecycle, the clock, pause, sound and the end.
#include <cmath>
#include <cstdlib>

#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework {

using stage::EventType;

// A definition without makeState falls back to a plain GameState, so a game with no fields of its
// own still has a state.
GameController::GameController(const GameDefinition& definition)
    : def_(definition), state_(definition.makeState ? definition.makeState() : std::make_unique<GameState>()),
      hints_(std::make_unique<HintButtons>(*this)) {}

GameController::~GameController() = default;

// Looks at the direct parent only, so the result is null while the controller is detached or sits
// deeper in the tree; callers test for that.
ModuleRoot* GameController::moduleRoot() const { return dynamic_cast<ModuleRoot*>(parent()); }

// Mc_root wins once gameView has stored it; before that the hub is reached through the parent.
// Either way the result can be null, so each use is guarded.
contract::Hub* GameController::hub() const {
  if (Mc_root) return Mc_root;
  ModuleRoot* r = moduleRoot();
  return r ? r->parentContainer : nullptr;
}

void GameController::onConstructed() {
  state_->stageIns = this;
  for (const auto& [frame, name] : labels()) {
    std::string label = name;
    // The label is captured by value because the script runs long after the loop's variables are
    // gone.
    addFrameScript(frame, [this, label] { onView(label); });
  }
}

// Runs on entry to a labelled frame and picks the view's set-up code. The four fixed screens are
// tested first, so a table row using one of their labels would not be reached. A label found in
// neither place still stops the clip and gets its tappables marked.
void GameController::onView(std::string_view label) {
  ++viewVisit_;
  stop();
  // Everything the view offers to tap shows the hand: the router's hotspots and the screen buttons.
  markTappables(*this);
  for (const char* button : {"playbtn", "continuebtn", "backbtn", "playagnbtn", "MainMeneumc", "pausebut"})
    if (auto* b = getChild<stage::InteractiveObject>(button)) b->setButtonMode(true);
  if (label == "start") return startView();
  if (label == "inst") return instView();
  if (label == "game") return gameView();
  if (label == "cong") return congView();
  for (const ViewRow& row : def_.tables.views) {
    if (row.label == label) return viewScript(row);
  }
}

// ---- Record

void GameController::clean() {
  // The hub is handed the same new empty object that the controller goes on using, so the old
  // progress, including its "saved" key, is dropped on both sides.
  sharedobj.data = amf::Object::create();
  if (contract::Hub* h = hub()) h->storeData1(sharedobj.data);
}

void GameController::sharedfun() { state_->restore(*sharedobj.data); }

// Decides whether the start screen offers to continue. It does nothing on other views, because it
// resets or overwrites the whole state. The test is the presence of the "saved" key, not its
// value.
void GameController::call() {
  if (currentLabel() != "start") return;
  ModuleRoot* root = moduleRoot();
  // Has to come before the "saved" test: startView left an empty record in place, which would look
  // like a game never played.
  if (root && root->bbj) sharedobj.data = root->bbj;
  auto* cont = getChild<stage::InteractiveObject>("continuebtn");
  if (!sharedobj.data->has("saved")) {
    state_->resets();
    // Later writes go to this new object and not to the one taken from the root.
    sharedobj.data = amf::Object::create();
    if (cont) cont->setVisible(false);
    return;
  }
  sharedfun();
  if (cont) {
    cont->setVisible(true);
    cont->addEventListener(EventType::Click, this, &GameController::continuefun);
  }
}

// ---- Start, instructions, game

void GameController::startView() {
  // Starts with an empty record and a hidden continue button; call() brings in the stored record
  // and shows the button if there is progress.
  sharedobj.data = amf::Object::create();
  if (settings().buttonSound.any()) Arrowsnd = settings().buttonSoundName();
  if (auto* cont = getChild<stage::InteractiveObject>("continuebtn")) {
    cont->setVisible(false);
    if (settings().continueWiredAtStart) cont->addEventListener(EventType::Click, this, &GameController::continuefun);
  }
  if (auto* play = getChild<stage::InteractiveObject>("playbtn")) {
    play->addEventListener(EventType::Click, this, &GameController::playfn1);
  }
  state_->stageIns = this;
  sount = false;
  pausevar = false;
}

void GameController::setPopupLanguage() {
  auto* popup = getChild<stage::Clip>("sharedPopup");
  ModuleRoot* root = moduleRoot();
  if (!popup || !root) return;
  for (const char* child : {"lang1", "btnContinue", "btnPlay"}) {
    if (auto* c = popup->getChild<stage::Clip>(child)) showLanguage(*c, root->languge);
  }
}

// Without popupOnPlay a click begins a new game at once. With it, a record holding "saved" only
// opens the popup, and the progress stays untouched until popupPlay or popupContinue is chosen.
void GameController::playfn1(stage::Event&) {
  if (!settings().popupOnPlay) {
    state_->resets();
    setPopupLanguage();
    clean();
    gotoView("inst");
    return;
  }
  if (settings().buttonSound.play) btnsound();
  if (sharedobj.data->has("saved")) {
    if (auto* popup = getChild<stage::Clip>("sharedPopup")) popup->setVisible(true);
    setPopupLanguage();
    return;
  }
  // Nothing is saved at this point, so a new game can start without asking.
  state_->resets();
  clean();
  gotoView("inst");
}

void GameController::popupPlay() {
  state_->resets();
  clean();
  gotoView("inst");
}

// Neither state nor record is reset here, so whatever call() restored is carried into the game
// view.
void GameController::popupContinue() { gotoView("game"); }

void GameController::continuefun(stage::Event& e) {
  if (!settings().buttonSound.cont) {
    gotoView("game");
    return;
  }
  // Removed before the delay starts, so a second click within those 200 ms cannot play the sound
  // and schedule the view change again.
  if (auto* t = e.currentTarget) t->removeEventListener(EventType::Click, this, &GameController::continuefun);
  btnsound();
  delayInView(200, [this] { gotoView("game"); });
}

void GameController::instView() {
  if (auto* back = getChild<stage::InteractiveObject>("backbtn")) {
    back->addEventListener(EventType::Click, this, &GameController::backfn);
  }
}

// Despite its name this leads on from the instructions into the game view, either at once or 200
// ms after the button sound.
void GameController::backfn(stage::Event&) {
  if (!settings().buttonSound.backbtn) {
    gotoView("game");
    return;
  }
  btnsound();
  delayInView(200, [this] { gotoView("game"); });
}

// Prepares the data for play and leaves the rest to startgame, which runs after a short delay and
// so finds Mc_root, mcCustom and stageIns already set.
void GameController::gameView() {
  strInventoryObject = def_.tables.strInventoryObject;
  // Keeps the list from being empty: a game without inventory names gets one blank entry.
  if (strInventoryObject.empty()) strInventoryObject.push_back("");
  nums = 0;
  ScrollbarContentExampleView();
  posXarray.assign(1, 0.0);
  posYarray.assign(1, 0.0);
  delayInView(5, [this] { startgame(); });
  mcCustom = this;
  if (ModuleRoot* root = moduleRoot()) Mc_root = root->parentContainer;
  updateCoins();
  // While this is true, soundreset looks at the pause panel before it lets the clock run again.
  sount = true;
  state_->stageIns = this;
}

// Second half of entering the game: resets per-session values, wires clock, inventory and input,
// then moves to the room to play. inventaryitemcount is set before the inventory calls, and
// removel later relies on the same count.
void GameController::startgame() {
  if (settings().tooltipMode == TooltipMode::ShowHide) showItemName(false);
  if (settings().startClearsBackFrame) backFrame.clear();
  if (settings().revision != 1) state_->bgsoundon = state_->effctsound = true;
  lastFrame.clear();
  lastobj.clear();
  auto setMute = [this] {
    // Frame 2 stands for effects off. Frame 1 is shown when they are on and also when there is no
    // hub to ask.
    contract::Hub* h = hub();
    if (auto* mute = getChild<stage::Clip>("btnMute")) mute->gotoAndStop(h && !h->effectsOn() ? 2 : 1);
  };
  if (settings().revision != 1) setMute();
  inventaryitemcount = settings().inventaryitemcount;
  interaction();
  hideinventary();
  inerwindowfun();
  addEventListener(EventType::Click, this, &GameController::zoomFun);
  const std::string& resume = state_->currentlabel;
  // An unusable label falls back to the first room: a saved "iner5" or an empty label leads to
  // "main1", while a saved "main2" is used if the clip has that view.
  gotoView(validResume(resume) ? std::string_view(resume) : std::string_view("main1"));
  if (settings().revision == 1) setMute();
}

// Refuses the fixed screens, labels beginning with "iner" and labels the clip doesn't have.
// Letting "game" through would enter gameView again, which schedules startgame again, without end.
bool GameController::validResume(std::string_view label) const {
  if (label.empty() || label == "start" || label == "inst" || label == "game" || label == "cong") return false;
  if (label.starts_with("iner")) return false;
  return hasView(label);
}

void GameController::interaction() {
  // An earlier timer is cleared first; with two running, the clock would gain two seconds per
  // second.
  if (id) {
    if (stage::Stage* s = stage()) s->clearTimer(id);
  }
  id = setInterval(1000, [this] { timerfun(); });
  if (!sharedobj.data->has("saved")) {
    if (auto* t = textAt("timeText")) t->setText("0:0");
  }
  if (auto* mute = getChild<stage::InteractiveObject>("btnMute")) {
    mute->setButtonMode(true);
    mute->addEventListener(EventType::Click, this, &GameController::soundActions);
  }
  if (auto* pause = getChild<stage::InteractiveObject>("pausebut")) {
    pause->addEventListener(EventType::PointerDown, this, &GameController::pauseGame);
  }
}

// Pads both parts to two digits and doesn't carry minutes into hours: 65 gives "01:05" and 3725
// gives "62:05".
std::string GameController::clockText(std::int32_t seconds) {
  auto two = [](std::int64_t v) {
    std::string s = std::to_string(v);
    return s.size() == 1 ? "0" + s : s;
  };
  std::int64_t t = seconds;
  return two(t / 60) + ":" + two(t % 60);
}

// Divides a million by the time, rounds to the nearest whole number and adds the bonus, so faster
// play scores higher. 300 seconds with a bonus of 1000 gives 3333 + 1000 = 4333. Times below 1
// count as 1, which avoids dividing by zero.
std::int64_t GameController::score(std::int64_t seconds, std::int32_t bonus) {
  double t = static_cast<double>(seconds < 1 ? 1 : seconds);
  return bonus + static_cast<std::int64_t>(std::floor(1000000.0 / t + 0.5));
}

void GameController::timerfun() {
  // The interval keeps firing during a pause; skipping the tick is what holds the clock.
  if (pausevar) return;
  state_->timeCount += 1;
  // Written on each counted tick under the key GameState::fields uses, so restore can pick the
  // time up again.
  sharedobj.data->set("timeCount", state_->timeCount);
  int s = state_->timeCount % 60;
  int m = state_->timeCount / 60;
  if (settings().hookCalls) timerFun(m, s);
  std::string text = clockText(state_->timeCount);
  auto colon = text.find(':');
  min = text.substr(0, colon);
  sec = text.substr(colon + 1);
  if (auto* t = textAt("timeText")) t->setText(min + ":" + sec);
}

// ---- Pause and sound

void GameController::pauseGame(stage::Event&) {
  // Stops timerfun from counting until soundreset clears it.
  pausevar = true;
  if (auto* p = getChild<stage::Clip>("pauseMc")) p->gotoAndStop(2);
  if (stage::Stage* s = stage()) s->sound().stopAll();
  if (settings().hookCalls) callApp();
}

// Ends the pause, but during play only if the pause panel is back on frame 1.
// PausePanelMc::resetpause therefore changes the frame before calling this. With no panel, or
// while sount is false, the pause is cleared regardless.
void GameController::soundreset() {
  auto* p = getChild<stage::Clip>("pauseMc");
  if (sount && p && p->currentFrame() != 1) return;
  pausevar = false;
}

void GameController::playsound(std::string_view name) {
  contract::Hub* h = hub();
  stage::Stage* s = stage();
  if (!h || !s || !h->effectsOn()) return;
  s->sound().play(settings().soundName(std::string(name)), settings().effectVolume);
}

// Unlike playsound, this doesn't ask the hub whether effects are on, and it uses the state's own
// volume. Arrowsnd is preferred; the settings supply the name when it is empty.
void GameController::btnsound() {
  stage::Stage* s = stage();
  if (!s) return;
  s->sound().play(Arrowsnd.empty() ? settings().buttonSoundName() : Arrowsnd, state_->volumse);
}

// The button flips from its own current frame and doesn't read the hub back, so it depends on
// startgame having matched it to effectsOn().
void GameController::soundActions(stage::Event&) {
  if (auto* mute = getChild<stage::Clip>("btnMute")) mute->gotoAndStop(mute->currentFrame() == 1 ? 2 : 1);
  if (contract::Hub* h = hub()) h->mutefun();
}

// Undoes what interaction and startgame wired, for the end of the game and for leaving to the main
// menu. Without a stage it still removes the listeners on the controller and its children.
void GameController::removel() {
  stage::Stage* s = stage();
  if (s) s->sound().stopAll();
  if (s && id) s->clearTimer(id);
  // Zero marks "no timer", so a later interaction() won't try to clear this one again.
  id = 0;
  for (int k = 1; k <= inventaryitemcount; ++k) {
    if (InventorySlot* sl = slot(k)) {
      sl->removeEventListener(EventType::PointerDown, this, &GameController::downFun);
      sl->removeEventListener(EventType::PointerOver, this, &GameController::mouseOver);
      sl->removeEventListener(EventType::PointerOut, this, &GameController::mouseOut);
      sl->removeEventListener(EventType::DragEnd, this, &GameController::endDrag);
    }
  }
  if (auto* mute = getChild<stage::InteractiveObject>("btnMute"))
    mute->removeEventListener(EventType::Click, this, &GameController::soundActions);
  if (auto* pause = getChild<stage::InteractiveObject>("pausebut"))
    pause->removeEventListener(EventType::PointerDown, this, &GameController::pauseGame);
  removeEventListener(EventType::Click, this, &GameController::zoomFun);
  if (s) {
    // These two listeners sit on the stage root, not on the controller, so they need their own
    // removal.
    s->root().removeEventListener(EventType::PointerUp, this, &GameController::upFun);
    s->root().removeEventListener(EventType::StageLeave, this, &GameController::upFun1);
  }
  // Whatever the controller set going (delays, the fly-in and pop-in tweens) ends here too.
  if (s) s->cancelAll(*this);
}

// ---- End

void GameController::finishGame(stage::DisplayObject& owner) {
  // Input is switched back on first, since enablefalse may have blocked it and the end screen has
  // buttons to click. Timer and listeners are gone before the view changes.
  auto finish = [this] {
    state_->enabletrue();
    removel();
    if (settings().endClearsRecord) clean();
    gotoView("cong");
  };
  // With no delay the whole ending runs before finishGame returns, so the caller may find itself
  // on the end screen already.
  if (settings().endDelayMs > 0) owner.setTimeout(settings().endDelayMs, finish);
  else finish();
}

void GameController::congView() {
  // Must come before resets(), which sets timeCount back to 0 and would turn each result into the
  // best one.
  if (auto* t = textAt("score")) t->setText(std::to_string(score(state_->timeCount, settings().scoreBonus)));
  if (stage::Stage* s = stage()) s->sound().stopAll();
  state_->resets();
  clean();
  if (auto* again = getChild<stage::InteractiveObject>("playagnbtn"))
    again->addEventListener(EventType::Click, this, &GameController::playagnfn);
  sount = false;
  // mcCustom is set in gameView; if it is still null, the controller makes the same calls on
  // itself.
  if (mcCustom) {
    mcCustom->checkRFun();
    mcCustom->shared_object();
  } else {
    checkRFun();
    shared_object();
  }
  if (auto* menu = getChild<stage::InteractiveObject>("MainMeneumc"))
    menu->addEventListener(EventType::Click, this, &GameController::ff);
}

void GameController::playagnfn(stage::Event&) {
  state_->resets();
  clean();
  gotoView("start");
}

void GameController::ff(stage::Event&) {
  if (contract::Hub* h = hub()) h->MainMenu();
}

void GameController::updateCoins() {
  contract::Hub* h = hub();
  auto* t = textAt("txtCoins");
  if (h && t) t->setText(std::to_string(h->getTotalCoins()));
}

void GameController::sFun() {
  if (contract::Hub* h = hub()) h->sFun();
}
void GameController::rFun() {
  if (contract::Hub* h = hub()) h->rFun();
}
void GameController::checkRFun() {
  if (contract::Hub* h = hub()) h->checkRFun();
}
void GameController::shared_object() {
  contract::Hub* h = hub();
  ModuleRoot* root = moduleRoot();
  // The root's number takes precedence; the one in the settings is used only without a root.
  if (h) h->shared_object(root ? root->WalkThrough_url_no : settings().WalkThrough_url_no);
}

// ---- Helpers

void GameController::saveFlag(std::string_view name, bool v) {
  // An unknown name is only traced, and the value still goes into the record.
  if (!state_->setFlag(name, v)) stage::trace("framework: no flag " + std::string(name));
  sharedobj.data->set(name, v);
}

// Tries texts, then integers, then doubles. Flags aren't searched, so a flag's name gives an empty
// string, as an unknown name does.
std::string GameController::getValue(std::string_view name) {
  if (const std::string* t = state_->text(name)) return *t;
  if (const std::int32_t* i = state_->integer(name)) return std::to_string(*i);
  if (const double* d = state_->number(name)) {
    // Whole values are printed without decimals: 5.0 gives "5", while 2.5 gives "2.500000". The
    // limit of 1e15 keeps the cast within range.
    if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 1e15)
      return std::to_string(static_cast<long long>(*d));
    return std::to_string(*d);
  }
  return {};
}

// Converts the text to the type of the field it finds; text with no leading number becomes 0. The
// record keeps the text itself, and parseNumber accepts numeric strings when it is restored.
void GameController::saveValue(std::string_view name, const std::string& value) {
  if (std::string* t = state_->text(name)) {
    *t = value;
  } else if (std::int32_t* i = state_->integer(name)) {
    *i = static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10));
  } else if (double* d = state_->number(name)) {
    *d = std::strtod(value.c_str(), nullptr);
  } else {
    stage::trace("framework: no field " + std::string(name));
  }
  sharedobj.data->set(name, value);
}

// All terms must hold, and "!" negates one: {"key_taken", "!door_click1"} needs the first flag set
// and the second clear. An empty condition holds. An unknown flag reads as false, so its negation
// holds.
bool GameController::holds(const Condition& condition) {
  for (const std::string& c : condition) {
    if (!c.empty() && c[0] == '!') {
      if (state_->getFlag(std::string_view(c).substr(1))) return false;
    } else if (!state_->getFlag(c)) {
      return false;
    }
  }
  return true;
}

// Null means either that the path leads nowhere or that the object there isn't a clip.
stage::Clip* GameController::clipAt(std::string_view path) const {
  stage::DisplayObject* o = findByPath(path);
  return o ? o->asClip() : nullptr;
}

stage::TextField* GameController::textAt(std::string_view name) const {
  return dynamic_cast<stage::TextField*>(getChildByName(name));
}

// The search begins with obj itself and returns the nearest match; a null obj gives null.
GameController* findController(stage::DisplayObject* obj) {
  for (; obj; obj = obj->parent()) {
    if (auto* c = dynamic_cast<GameController*>(obj)) return c;
  }
  return nullptr;
}

}  // namespace mv::framework
