/*
 * Runs the hub's main timeline: start-up on frame 1, then a set-up function for each labelled
 * screen, from language choice through the level screens to the game page. It holds the state
 * those screens share, such as coins, language, sound flag and game records, and mirrors changes
 * into sharedobj3, which storeData1 writes to disk. Pausing, language panels, coin payments and
 * module loading are passed on to helper objects. Start-up order matters: defaults are set first,
 * then the saves are read, then the first gift is decided.
 */
#include "mv/hub/hub_root.hpp"

#include <functional>
#include <string>
#include <string_view>

#include "mv/hub/economy/language_texts.hpp"
#include "mv/hub/module_host/hub_module_host.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/owner.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub {

using stage::Clip;
using stage::EventType;

namespace {

constexpr const char* kRateTitle = "Rate This App";
constexpr const char* kRateText = "If you like this app, Please rate it 5 stars!";

}  // namespace

HubRoot::HubRoot(std::shared_ptr<HubContext> context)
    : context_(std::move(context)),
      saves_(context_->dataDir, *context_->files),
      sections_(std::make_unique<SectionPages>(*this)),
      languages_(*this),
      pause_(*this),
      saveNotice_(*this) {
  // Clips that share the context find the hub through this pointer, so it is set during
  // construction and cleared by the destructor.
  context_->hub = this;
  saves_.onWriteFailed([this](const std::filesystem::path& file) { saveNotice_.writeFailed(file.parent_path()); });
  for (std::size_t i = 0; i < kLanguageArray.size(); ++i) LanguageArray[i] = std::string(kLanguageArray[i]);
  moduleHost_ = std::make_unique<HubModuleHost>(*this);
}

HubRoot::~HubRoot() {
  // The comparison keeps a hub that is destroyed late from clearing the pointer of another hub
  // that has since taken its place.
  if (context_->hub == this) context_->hub = nullptr;
}

void HubRoot::onConstructed() {
  // Every screen's set-up first restores the stacking the new screen's instances upset.
  auto screen = [this](std::string_view label, std::function<void()> setUp) {
    addFrameScript(label, [this, setUp = std::move(setUp)] {
      if (economy_) economy_->keepOnTop();
      setUp();
    });
  };
  addFrameScript(1, [this] { startUp(); });
  screen("lang", [this] { enterLang(); });
  screen("levelselect", [this] { enterLevelSelect(); });
  // Sections count from 1 but kSections from 0, so section 1 takes its label from entry 0 and
  // section 4 from entry 3.
  for (int k = 1; k <= 4; ++k)
    screen(kSections[static_cast<std::size_t>(k - 1)].label, [this, k] { sections_->enter(k); });
  screen("gamepage", [this] { enterGamePage(); });
}

// Games count from 1, so slot 0 is not handed out; a number outside 1 to kGames gives null, which
// callers must expect.
amf::ObjectPtr HubRoot::gameRecord(int n) const {
  return n >= 1 && n <= kGames ? Game[static_cast<std::size_t>(n)] : nullptr;
}

// ---- Start-up ---------------------------------------------------------------------------------

void HubRoot::startUp() {
  HubContext& c = *context_;
  const HubSettings& s = c.settings;
  // 1-2
  stopanim();  // hidden and still: a spinning clip nobody sees would keep the frames ticking
  stop();
  urlstr.clear();
  Fframe = {1, 1, 1, 1, 1};
  currentLevel = "levelselect";
  // 3
  if (auto* title = child("Titlecontinue34")) title->addEventListener(EventType::PointerDown, this, &HubRoot::startFFun);
  // 4-6: the desktop front end stretches the stage to the window (exact fit) by itself.
  if (c.lifecycle) {
    // The lifecycle object keeps these handlers and may outlive the hub, so they hold a weak
    // reference and do nothing once it is gone.
    stage::Weak<HubRoot> self(this);
    c.lifecycle->setInactivityThreshold(s.inactivitySeconds);
    c.lifecycle->handlers().inactive = [self] { if (auto* h = self.get()) h->userIdele(); };
    c.lifecycle->handlers().focusLost = [self] { if (auto* h = self.get()) h->deActivate(); };
    c.lifecycle->handlers().closeRequested = [self] { if (auto* h = self.get()) h->onCloseRequested(); };
  }
  // 7
  pause_.wire();
  saveNotice_.wire();
  // 8
  for (int n = 1; n <= kGames; ++n) Game[static_cast<std::size_t>(n)] = amf::Object::create();
  // 9
  languge = "english";
  for (std::size_t i = 0; i < kLanguageArray.size(); ++i) LanguageArray[i] = std::string(kLanguageArray[i]);
  // 10-11: the ads (a full-screen ad pauses like focus loss, its closing continues, a video's
  // reward pays) and the rating prompt, through the economy.
  startEconomy();
  economy_->services().a_startFun();
  economy_->services().createRatingPrompt();
  // 12
  totalCoins = 0;
  isWalkthroughEnabled_level_id.fill(false);
  effectsoundoff = true;
  giftBox = false;
  selectedState = 0;
  isTwitterAvaiable = isFacebookAvaiable = isGiftBoxAvaiable = isGoogleAvaiable = true;
  dontshow_hintvar = dontshow_videovar = dontshow_skipvar = false;
  lang_var = false;
  str3.clear();
  // 13
  sharedobj.data = amf::Object::create();
  sharedobj3 = amf::Object::create({{"data", amf::Object::create()}});
  // 14-16
  save::readAtStartUp(*this);
  save::readLegacy(*this);
  // This depends on giftBox as it stands after both saves were read; before that it would still
  // hold the default false.
  grantFirstGift();
  // 17-19
  _appId = s.storeAppId;
  _urlStr = s.storePage;
  economy_->services().startPush();
  economy_->services().startSocial();
  FACEBOOK_APP_ID = s.facebookAppId;
  _image_url = s.shareImageUrl;
}

// Works only while giftBox is false, and stores the flag at once, so a second call in the same run
// changes nothing.
void HubRoot::grantFirstGift() {
  if (giftBox) return;
  isGiftBoxAvaiable = true;
  giftBox = true;
  sharedobj3->set("isGiftBoxAvaiable", true);
  sharedobj3->set("giftBox", true);
  storeData1();
}

// ---- Screens ----------------------------------------------------------------------------------

void HubRoot::startFFun() {
  // The language screen comes up only while lang_var is unset. The flag is stored before the jump,
  // so quitting on that screen does not lose it.
  if (!lang_var) {
    lang_var = true;
    sharedobj3->set("lang_var", true);
    storeData1();
    gotoAndStop("lang");
  } else {
    gotoAndStop("levelselect");
  }
}

void HubRoot::Titlecontinuefun1() { gotoAndStop("levelselect"); }

void HubRoot::enterLang() {
  stop();
  if (auto* next = child("Titlecontinue")) {
    next->setButtonMode(true);
    next->addEventListener(EventType::Click, this, &HubRoot::Titlecontinuefun1);
  }
  if (!odladded) save::mergeLegacy(*this);
  languages_.languageStart1();
}

void HubRoot::enterLevelSelect() {
  if (economy_) economy_->enterLevelSelect();  // gift timing, the earn-coins and payment panels
  CoinFun();
  skipfun1();
  update_ui();
  stop();
  // The names b1 to b4 are a contract with selectGameFun, which turns them back into a section.
  for (const char* name : {"b1", "b2", "b3", "b4"})
    if (auto* b = child(name)) b->addEventListener(EventType::Click, this, &HubRoot::selectGameFun);
}

void HubRoot::selectGameFun(stage::Event& e) {
  if (!e.currentTarget) return;
  const std::string& name = e.currentTarget->name();
  for (std::size_t k = 0; k < kSections.size(); ++k) {
    // Button "b3" matches at k = 2 and opens kSections[2]. currentLevel changes before the jump,
    // so the new screen's set-up already sees it.
    if (name == "b" + std::to_string(k + 1)) {
      currentLevel = kSections[k].label;
      gotoAndStop(kSections[k].label);
      return;
    }
  }
}

// Wires whichever controls the current screen has; a name that is absent is skipped, so different
// screens can share this. The help panel and its skip button end up hidden until hellp shows them.
void HubRoot::update_ui() {
  if (auto* mute = child("btnMute")) {
    mute->stop();
    mute->setButtonMode(true);
    mute->addEventListener(EventType::Click, this, &HubRoot::effectfun);
  }
  sonundfun();
  if (auto* earn = child("earnbtn")) earn->addEventListener(EventType::PointerDown, this, &HubRoot::onEarnFun);
  if (auto* help = child("playbtn1")) {
    help->setButtonMode(true);
    help->addEventListener(EventType::Click, this, &HubRoot::hellp);
  }
  CoinFun();
  skipfun1();
  if (auto* skip = child("skipbtn")) {
    skip->setButtonMode(true);
    skip->addEventListener(EventType::PointerDown, this, &HubRoot::skipfun1);
  }
}

void HubRoot::CoinFun() {
  if (auto* coins = child<stage::TextField>("coinTxt")) coins->setText(std::to_string(totalCoins));
}

void HubRoot::updateCoins() {
  // The economy, when present, takes over the whole update; the lines below are the fallback that
  // saves and redraws the coins directly.
  if (economy_) {
    economy_->updateCoins();  // the earn-coins panel's text too
    return;
  }
  sharedobj3->set("tcoin", totalCoins);
  storeData1();
  CoinFun();
}

void HubRoot::sonundfun() {
  // Frame 1 of the button stands for effectsoundoff being true and frame 2 for false. effectfun
  // uses the same mapping, so the two must change together.
  if (auto* mute = child("btnMute")) mute->gotoAndStop(effectsoundoff ? 1 : 2);
}

void HubRoot::effectfun() {
  Clip* mute = child("btnMute");
  if (!mute) return;
  // The new state is derived from the button's frame, not from the flag, which is why sonundfun
  // has to bring the two into line when the screen is set up.
  if (mute->currentFrame() == 1) {
    mute->gotoAndStop(2);
    effectsoundoff = false;
  } else {
    mute->gotoAndStop(1);
    effectsoundoff = true;
  }
  sharedobj3->set("effectsoundoff", effectsoundoff);
  storeData1();
}

// Flips the flag without touching btnMute, so a button on screen keeps its old frame until
// sonundfun runs again.
void HubRoot::mutefun() {
  effectsoundoff = !effectsoundoff;
  sharedobj3->set("effectsoundoff", effectsoundoff);
  storeData1();
}

void HubRoot::hellp() {
  Clip* panel = child("playpanel");
  if (!panel) return;
  // The animation loops over its frames 2..end; frame 1 is its resting frame.
  panel->addFrameScript(panel->totalFrames(), [panel] { panel->gotoAndPlay(2); });
  panel->gotoAndPlay(2);
  panel->setVisible(true);
  if (auto* skip = child("skipbtn")) skip->setVisible(true);
}

void HubRoot::skipfun1() {
  if (auto* panel = child("playpanel")) {
    panel->stop();
    panel->setVisible(false);
  }
  if (auto* skip = child("skipbtn")) skip->setVisible(false);
}

// Shows the spinner with its text in the current language. The movement sits in the inner Mc clip,
// so that is what startanim plays and stopanim stops.
void HubRoot::startanim() {
  Clip* spinner = child("LoaderAnim");
  if (!spinner) return;
  if (auto* txt = spinner->getChild<Clip>("txt")) txt->gotoAndStop(languge);
  spinner->setVisible(true);
  if (auto* mc = spinner->getChild<Clip>("Mc")) mc->play();
}

void HubRoot::stopanim() {
  Clip* spinner = child("LoaderAnim");
  if (!spinner) return;
  spinner->setVisible(false);
  if (auto* mc = spinner->getChild<Clip>("Mc")) mc->stop();
}

void HubRoot::onEarnFun() {
  if (economy_) economy_->onEarnFun();
}

void HubRoot::enterGamePage() {
  strUrl = urlstr;
  // Loading display, loader, hand-over: the module host's game page.
  moduleHost_->page().setUp();
  languages_.languageStart2();
}

void HubRoot::Titlecontinuefun15() { moduleHost_->page().Titlecontinuefun15(); }

void HubRoot::MainMenu() { moduleHost_->page().MainMenu(); }

void HubRoot::localise(stage::DisplayObject& root) const { localiseTexts(root, languge); }

// ---- Save file --------------------------------------------------------------------------------

bool HubRoot::storeData1(const amf::ObjectPtr& record) {
  if (record) {
    if (ssst >= 1 && ssst <= kGames) {
      Game[static_cast<std::size_t>(ssst)] = record;
      sharedobj3->set("Game" + std::to_string(ssst), record);
    } else {
      stage::trace("hub: a record handed for game " + std::to_string(ssst) + ", which is no game; not filed");
    }
  }
  // The coin total is copied in on every save, so callers need not set tcoin themselves after
  // changing totalCoins.
  sharedobj3->set("tcoin", totalCoins);
  return saves_.writeSave(sharedobj3);
}

void HubRoot::retriveDatas1() { save::restore(*this); }

// ---- Pause and exit ---------------------------------------------------------------------------

void HubRoot::userIdele() { pause_.pauseSteps(); }
void HubRoot::deActivate() { pause_.pauseSteps(); }
void HubRoot::continueFun() { pause_.continueSteps(); }

// The running game has to be saved before the exit is requested, as nothing here runs a save
// afterwards.
void HubRoot::quitFun() {
  pause_.saveRunningGame();
  if (context_->lifecycle) context_->lifecycle->exit(0);
}

// Only saves; unlike quitFun it does not ask for the exit itself.
void HubRoot::onCloseRequested() { pause_.saveRunningGame(); }

// ---- Coin economy and outside services --------------------------------------------------------

void HubRoot::startEconomy() {
  if (economy_) return;
  // During start-up the hub's own stage is preferred and the context's is the fallback. With
  // neither, economy_ stays null, a state the forwarding methods below test for.
  stage::Stage* st = stage() ? stage() : context_->stage;
  if (!st) return;
  // Built from the bottom up: the getter works on the client and the economy on the getter, so
  // this order cannot be changed.
  economyClient_ = std::make_unique<HttpClient>(HttpOptions{.caFile = context_->settings.economy.caFile});
  economyClient_->pumpOn(*this);
  economyHttp_ = std::make_unique<economy::HttpClientGetter>(*economyClient_, *st);
  HubServices& sv = context_->services;
  economy_ = std::make_unique<economy::Economy>(economyHost_, *economyHttp_,
                                                economy::ServiceBridges{sv.ads, sv.rating, sv.push, sv.social},
                                                economyConfig(context_->settings));
}

void HubRoot::deductHintPuzzleCoins(int a, int b, std::function<void(bool)> callback) {
  if (economy_) economy_->deductHintPuzzleCoins(a, b, std::move(callback));
  else if (callback) callback(false);
}

void HubRoot::deductSkipPuzzleCoins(int a, int b, std::function<void(bool)> callback) {
  if (economy_) economy_->deductSkipPuzzleCoins(a, b, std::move(callback));
  else if (callback) callback(false);
}

void HubRoot::walkthroughFun(int n) {
  if (economy_) economy_->walkthroughFun(n);
}

void HubRoot::checkRFun() {
  if (economy_) economy_->checkRFun();
}

void HubRoot::rFun() {
  if (economy_) economy_->rFun();
}

void HubRoot::earnCoins(std::int32_t state) {
  if (economy_) economy_->earnCoins(state);
}

void HubRoot::funCalGoogleVideo() {
  if (economy_) economy_->funCalGoogleVideo();
}

}  // namespace mv::hub
