/*
 * Gives the small interface clips their behaviour: pause panel, menu, share and rating buttons,
 * start popup, language frames and scrollbar. Most of them register frame scripts when
 * constructed, and those scripts attach the click handlers once the frame runs. A click then
 * climbs the parent chain to the controller or module root, which does the work or passes it to
 * the hub. The links are looked up at each click, so a clip outside such a tree simply does
 * nothing.
 */
#include "mv/framework/ui_clips.hpp"

#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"

namespace mv::framework {

using stage::EventType;

ModuleRoot* findRoot(stage::DisplayObject* obj) {
  for (; obj; obj = obj->parent()) {
    if (auto* r = dynamic_cast<ModuleRoot*>(obj)) return r;
  }
  return nullptr;
}

namespace {

contract::Hub* rootHub(stage::DisplayObject* obj) {
  ModuleRoot* r = findRoot(obj);
  return r ? r->parentContainer : nullptr;
}

void showCurrentLanguage(stage::Clip& clip) {
  ModuleRoot* r = findRoot(&clip);
  // English is used when the clip has no module root above it.
  showLanguage(clip, r ? std::string_view(r->languge) : std::string_view("english"));
}

}  // namespace

// Switches the clip and its direct children, not deeper ones. A clip without a frame of that label
// stays where it is, so mixed content is fine.
void showLanguage(stage::Clip& clip, std::string_view language) {
  if (clip.frameOfLabel(language)) clip.gotoAndStop(language);
  for (int i = 0; i < clip.numChildren(); ++i) {
    stage::Clip* c = clip.childAt(i)->asClip();
    if (c && c->frameOfLabel(language)) c->gotoAndStop(language);
  }
}

// ---- PausePanelMc
void PausePanelMc::onConstructed() {
  addFrameScript(1, [this] { stop(); });
  // The handler is attached on each entry to frame 2, because resetpause removes it when the panel
  // closes.
  addFrameScript(2, [this] {
    stop();
    if (auto* mc = getChild<stage::InteractiveObject>("MC"))
      mc->addEventListener(EventType::Click, this, &PausePanelMc::resetpause);
  });
}

void PausePanelMc::resetpause(stage::Event& e) {
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &PausePanelMc::resetpause);
  // Must happen before soundreset, which keeps the game paused while the panel is off frame 1.
  gotoAndStop(1);
  if (GameController* c = findController(parent())) c->soundreset();
}

// ---- LangButtonMc
void LangButtonMc::onConstructed() {
  addFrameScript(1, [this] {
    if (auto* b = getChild<stage::InteractiveObject>("lan_btn")) {
      b->setButtonMode(true);
      b->addEventListener(EventType::Click, this, &LangButtonMc::lan_btnfn);
    }
  });
}

void LangButtonMc::lan_btnfn(stage::Event&) {
  if (contract::Hub* h = rootHub(this)) h->main_langfun();
}

// ---- ShareButtonMc
void ShareButtonMc::onConstructed() {
  addFrameScript(1, [this] {
    setButtonMode(true);
    addEventListener(EventType::Click, this, &ShareButtonMc::faceFun);
  });
}

void ShareButtonMc::faceFun(stage::Event&) {
  GameController* c = findController(parent());
  // mcCustom is filled in by gameView; while it is null the click has no effect.
  if (c && c->mcCustom) c->mcCustom->sFun();
}

// ---- LangFrameMc
void LangFrameMc::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    showCurrentLanguage(*this);
  });
}

// ---- WalkthroughButtonMc
void WalkthroughButtonMc::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    if (auto* b = getChild<stage::InteractiveObject>("mcc")) {
      b->setButtonMode(true);
      b->addEventListener(EventType::Click, this, &WalkthroughButtonMc::faceFun);
    }
  });
}

void WalkthroughButtonMc::faceFun(stage::Event&) {
  ModuleRoot* r = findRoot(this);
  // The click counts only if the root's ycon is set and a hub is present.
  if (r && r->ycon && r->parentContainer) r->parentContainer->walkthroughFun(r->WalkThrough_url_no);
}

// ---- MainMenuButtonMc
void MainMenuButtonMc::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    if (auto* b = getChild<stage::InteractiveObject>("MainMeneumc")) {
      b->setButtonMode(true);
      b->addEventListener(EventType::Click, this, &MainMenuButtonMc::ff);
    }
  });
}

void MainMenuButtonMc::ff(stage::Event&) {
  GameController* c = findController(parent());
  if (!c) return;
  // Takes the hub from Mc_root, which gameView sets, and not through the parent. The teardown
  // comes before MainMenu so that no timer or listener of the game is left running when the hub
  // takes over.
  contract::Hub* h = c->Mc_root;
  c->removel();
  if (h) h->MainMenu();
}

// ---- RatingButtonMc
void RatingButtonMc::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    showCurrentLanguage(*this);
    setButtonMode(true);
    addEventListener(EventType::Click, this, &RatingButtonMc::faceFun);
  });
}

void RatingButtonMc::faceFun(stage::Event&) {
  if (GameController* c = findController(parent())) c->rFun();
}

// ---- ButtonModeMc
void ButtonModeMc::onConstructed() {
  addFrameScript(1, [this] {
    setButtonMode(true);
    if (stops_) stop();
  });
}

// ---- PassThroughMc
void PassThroughMc::onConstructed() {
  addFrameScript(1, [this] {
    // With both switches off, neither the clip nor its children take pointer input.
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

// ---- StartPopupMc
void StartPopupMc::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    // Stays hidden until GameController::playfn1 finds saved progress and shows it.
    setVisible(false);
    if (auto* b = getChild<stage::InteractiveObject>("btnPlay"))
      b->addEventListener(EventType::Click, this, &StartPopupMc::playfn1);
    if (auto* b = getChild<stage::InteractiveObject>("btnContinue"))
      b->addEventListener(EventType::Click, this, &StartPopupMc::continuefun);
  });
}

void StartPopupMc::playfn1(stage::Event&) {
  if (GameController* c = findController(parent())) c->popupPlay();
}

void StartPopupMc::continuefun(stage::Event&) {
  if (GameController* c = findController(parent())) c->popupContinue();
}

// ---- InventorySlot
void InventorySlot::onConstructed() {
  addFrameScript(1, [this] { stop(); });
  // Stops at once as well, without waiting for the frame script to run.
  stop();
}

// ---- ScrollbarMc
void ScrollbarMc::onConstructed() {
  stage::ScrollBar::Look look;
  look.length = 366;
  look.thickness = 10;
  look.thumbLength = 56;
  auto bar = std::make_unique<stage::ScrollBar>(stage::ScrollBar::Orientation::Vertical, look);
  bar->setName("bar");
  bar_ = addChild(std::move(bar));
}

// Needs the bar made in onConstructed. onChange receives the bar's new fraction; step is asked
// again at each tab click, so its size may change with the content.
void ScrollbarMc::init(std::function<void(double)> onChange, std::function<double()> step) {
  if (!bar_) return;
  onChange_ = std::move(onChange);
  step_ = std::move(step);
  // Done before the new callback is registered on the bar.
  bar_->setFraction(0);
  bar_->onChange([this](double f) {
    if (onChange_) onChange_(f);
  });
  struct Tab {
    const char* name;
    double direction;
  };
  for (Tab t : {Tab{"upTab", -1.0}, Tab{"downTab", 1.0}}) {
    auto* tab = getChild<stage::InteractiveObject>(t.name);
    // Either tab may be absent; the bar works without them.
    if (!tab) continue;
    tab->setButtonMode(true);
    tab->addListener(EventType::Click, this, stage::HandlerKey::named(t.name),
                     [this, d = t.direction](stage::Event&) { stepBy(d); });
  }
}

// Moves by one step, -1 for up and 1 for down: from 0.5 with a step of 0.1, up asks for 0.4.
void ScrollbarMc::stepBy(double direction) {
  if (!bar_ || !step_) return;
  double before = bar_->fraction();
  bar_->setFraction(before + direction * step_());
  // Compares with the fraction the bar really took, so a click that moves nothing doesn't call
  // onChange_.
  if (bar_->fraction() != before && onChange_) onChange_(bar_->fraction());
}

}  // namespace mv::framework
