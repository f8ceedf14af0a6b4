/*
 * Builds the coin economy from its parts and wires them together: the payment panels open the earn
 * panel, and the gift and the outside services report their gains to it. enterLevelSelect puts
 * missing panels on the root and attaches the logic to them, so it has to run before a module asks
 * for coins to be deducted. Such a request carries the module's callback, which counts only until
 * that module is removed.
 */
#include "mv/hub/economy/economy.hpp"

#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub::economy {

using stage::Clip;

namespace {

// One panel to create: the library symbol, the instance name by which it is found later, and its
// position on the root.
struct Placed {
  const char* symbol;
  const char* name;
  double x, y;
};
// Bottom to top: the earn-coins panel lies over the walkthrough panel it may be opened from.
constexpr Placed kPanels[] = {
    {"WalkthroughPanel", "mcWalkthrough", 180, 95},
    {"SkipPanelContainer", "mcSkipPuzzleContainer", 0, 0},
    {"HintPanelContainer", "mcHintPuzzleContainer", 0, 0},
    {"VersionPopup", "versionPopup", 200, 110},
    {"EarnCoinsPanel", "mcEarnCoins", 100, 40},
};

}  // namespace

// The parts are built from config_, so it must be declared before them in the class. The lambdas
// hold this, which ties the object to its address once it is built.
Economy::Economy(EconomyHost& host, HttpGetter& http, ServiceBridges bridges, Config config)
    : host_(host),
      config_(std::move(config)),
      hint_(host, PuzzlePaymentPanel::kHint),
      skip_(host, PuzzlePaymentPanel::kSkip),
      walkthrough_(host, config_.settings.walkthroughFolder),
      gift_(host, http, config_.settings),
      earn_(host, config_.settings.promotionPage),
      version_(host, http, config_.settings, config_.assetHost, config_.services.storePage),
      services_(host, std::move(bridges), config_.services) {
  auto earn = [this](std::int32_t state) { earn_.earnCoins(state); };
  hint_.setEarnOpener(earn);
  skip_.setEarnOpener(earn);
  walkthrough_.setEarnOpener(earn);
  gift_.setOffersRefresh([this] { earn_.checkALLOffers(); });
  gift_.setAfterGain([this] { earn_.checkYouHaveEnoughCoins(); });
  earn_.link({&gift_, &hint_, &skip_, &walkthrough_, [this] { services_.postFun(); },
              [this] { services_.displayIncentivizedAd(); }});
  services_.setRewards([this] { earn_.WatchVideoSuccess(); }, [this] { earn_.FBShareSuccess(); });
}

void Economy::install() {
  Clip& root = host_.rootClip();
  stage::Stage* stage = root.stage();
  if (!stage) {
    stage::trace("economy: the hub is not on a stage; its panels wait");
    return;
  }
  for (const Placed& p : kPanels) {
    // A panel already on the root is kept, so entering level select again adds no duplicates.
    if (root.getChildByName(p.name)) continue;
    std::unique_ptr<Clip> clip = stage->createSymbol(p.symbol);
    if (!clip) continue;
    clip->setName(p.name);
    clip->setPosition(p.x, p.y);
    // Hidden before it joins the root, so it doesn't show until asked for.
    clip->setVisible(false);
    root.addChild(std::move(clip));
  }
  keepOnTop();
}

void Economy::keepOnTop() {
  Clip& root = host_.rootClip();
  auto raise = [&root](const char* name) {
    // Moving a child to the last index puts it above the rest, so the final order is the order of
    // the calls below, with the last one on top.
    if (auto* obj = root.getChildByName(name)) root.setChildIndex(*obj, root.numChildren() - 1);
  };
  for (const Placed& p : kPanels) raise(p.name);
  raise("LoaderAnim");
  raise("popupMc");
  raise("saveNotice");  // over everything, the pause popup included
}

void Economy::enterLevelSelect() {
  install();
  Clip& root = host_.rootClip();
  gift_.resetTiming();
  if (auto* panel = root.getChild<Clip>("mcEarnCoins")) {
    // Both parts work on the same clip, because the gift box and its notices are children of the
    // earn-coins panel.
    earn_.attach(*panel);
    gift_.attach(*panel);
  }
  if (auto* c = root.getChild<Clip>("mcSkipPuzzleContainer")) skip_.attach(*c);
  if (auto* c = root.getChild<Clip>("mcHintPuzzleContainer")) hint_.attach(*c);
  if (auto* w = root.getChild<Clip>("mcWalkthrough")) walkthrough_.attach(*w);
  if (auto* v = root.getChild<Clip>("versionPopup")) version_.putOnScreen(*v, "levelselect");
}

void Economy::onLanguageChanged() {
  earn_.onLanguageChanged();
  walkthrough_.onLanguageChanged();
  skip_.onLanguageChanged();
  hint_.onLanguageChanged();
}

void Economy::onModuleRemoved() {
  // Raising the number disables callbacks already wrapped for the old module, including copies
  // held elsewhere.
  ++moduleGeneration_;
  hint_.dropCallback();
  skip_.dropCallback();
  earn_.forgetWaitingPanel();
}

namespace {

// The callback of a module that was removed meanwhile is never called.
std::function<void(bool)> whileLoaded(std::function<void(bool)> callback, const std::uint64_t& generation) {
  // The number is copied at request time while the counter is held by reference. A request made at
  // 4 finds 5 after a removal and does nothing. The counter is a member of Economy, so the wrapper
  // must not outlive it.
  std::uint64_t at = generation;
  return [callback = std::move(callback), &generation, at](bool ok) {
    if (generation == at && callback) callback(ok);
  };
}

}  // namespace

// The two numbers the module passes are ignored; the price comes from the panel's own Kind.
void Economy::deductHintPuzzleCoins(std::int32_t, std::int32_t, std::function<void(bool)> callback) {
  hint_.request(whileLoaded(std::move(callback), moduleGeneration_));
}

void Economy::deductSkipPuzzleCoins(std::int32_t, std::int32_t, std::function<void(bool)> callback) {
  skip_.request(whileLoaded(std::move(callback), moduleGeneration_));
}

}  // namespace mv::hub::economy
