/*
 * Drives the panel where the player gains coins from the gift, a share or a rewarded video.
 * earnCoins notes in selectedState which payment panel sent the player here. A gain ends in
 * checkYouHaveEnoughCoins, which shows and saves the balance and, once the price is covered,
 * brings that payment panel back and hides this one. The other parts are reached through links_,
 * and each link is tested before use, so a missing one just leaves its step out.
 */
#include "mv/hub/economy/earn_coins.hpp"

#include <string>

#include "mv/contract/hub.hpp"
#include "mv/hub/economy/coins.hpp"
#include "mv/hub/economy/language_texts.hpp"
#include "mv/stage/text_field.hpp"

namespace mv::hub::economy {

using stage::Clip;

void EarnCoinsPanel::attach(Clip& panel) {
  panel_ = &panel;
  if (!shown()) panel.setVisible(false);
}

bool EarnCoinsPanel::shown() const {
  Clip* p = panel_.get();
  return p && p->visible();
}

// The state says who is waiting for the coins and must be set before a gain is reported, because
// checkYouHaveEnoughCoins picks the panel to return to by it.
void EarnCoinsPanel::earnCoins(std::int32_t state) {
  host_.selectedState() = state;
  showCoinsPanel(true);
  checkALLOffers();
  if (Clip* p = panel_.get())
    p->addEventListener(stage::EventType::PointerDown, this, &EarnCoinsPanel::earnCoinsActivity);
  updateCoins();
}

void EarnCoinsPanel::showCoinsPanel(bool show) {
  Clip* p = panel_.get();
  if (!p) return;
  p->setVisible(show);
  if (!show) {
    // Pairs with the listener added in earnCoins, so a hidden panel hears no presses.
    p->removeEventListener(stage::EventType::PointerDown, this, &EarnCoinsPanel::earnCoinsActivity);
    return;
  }
  if (auto* box = p->getChild<Clip>("mcGiftBox")) box->setVisible(true);
  if (auto* tab = p->getChild<Clip>("coin_btn")) {
    if (auto* green = tab->getChildByName("green")) green->setVisible(true);
    if (auto* yellow = tab->getChildByName("yellow")) yellow->setVisible(false);
    // With its children deaf to the mouse, the tab is hit as one piece.
    tab->setMouseChildren(false);
  }
}

void EarnCoinsPanel::offerLook(const char* name, const char* button, bool open) {
  Clip* p = panel_.get();
  Clip* offer = p ? p->getChild<Clip>(name) : nullptr;
  if (!offer) return;
  // Frame 1 is the open offer and frame 2 the taken one. A taken offer also loses its children's
  // mouse input, so its button can't be the target of a press.
  offer->gotoAndStop(open ? 1 : 2);
  offer->setMouseChildren(open);
  // The open offer's whole button, caption and all, is one tap target with the hand.
  if (Clip* b = offer->getChild<Clip>(button)) {
    b->setMouseChildren(false);
    b->setButtonMode(true);
  }
}

void EarnCoinsPanel::checkALLOffers() {
  // refreshBox returns true while the gift is not available, and just then the server is asked
  // whether the wait is over.
  if (links_.gift && links_.gift->refreshBox()) links_.gift->checkGiftBoxEnable();
  offerLook("mcTwitterShare", "btnTwitterShare", host_.flag(Flag::isTwitterAvaiable));
  offerLook("mcFBShare", "btnFBShare", host_.flag(Flag::isFacebookAvaiable));
  offerLook("mcGoogleShare", "btnGoogleShare", host_.flag(Flag::isGoogleAvaiable));
}

void EarnCoinsPanel::earnCoinsActivity(stage::Event& e) {
  Clip* p = panel_.get();
  if (!p || !p->visible()) return;
  stage::DisplayObject* pressed = pressedChild(e, *p);
  if (!pressed) return;
  const std::string& name = pressed->name();
  if (name == "mcGiftBox") {
    if (links_.gift) links_.gift->pressBox();
  } else if (name == "mcFBShare") {
    // Only the open offer's button shares; the taken look takes the press itself.
    auto* offer = pressed->asContainer();
    // The first lookup stops at the offer itself, so a second one inside the offer finds which of
    // its parts was hit.
    stage::DisplayObject* inner = offer ? pressedChild(e, *offer) : nullptr;
    if (inner && inner->name() == "btnFBShare" && host_.flag(Flag::isFacebookAvaiable) && links_.postFun)
      links_.postFun();
  } else if (name == "mcWatchVideo") {
    if (links_.displayIncentivizedAd) links_.displayIncentivizedAd();
  } else if (name == "btnGetPromoCode") {
    host_.openInBrowser(promotionPage_);
  } else if (name == "btnClose") {
    // Hidden first, then the balance is compared: a player who has gathered enough goes back to
    // the waiting payment panel even when leaving by the close button.
    showCoinsPanel(false);
    checkYouHaveEnoughCoins();
  }
}

void EarnCoinsPanel::updateCoins() {
  showCoinText(panel_.get(), host_.totalCoins());
  // The total goes into the save object before the store call, so that call has the new value to
  // write.
  host_.saveObject().set("tcoin", host_.totalCoins());
  host_.storeData1();
  host_.CoinFun();
}

// Works out where the player goes after a gain. With too few coins this panel stays as it is. With
// enough, the waiting panel is asked again, and it may pay at once if its no-ask flag is set.
void EarnCoinsPanel::checkYouHaveEnoughCoins() {
  updateCoins();
  if (links_.skip) links_.skip->showBalance();
  if (links_.hint) links_.hint->showBalance();
  if (links_.walkthrough) links_.walkthrough->showBalance();
  std::int32_t coins = host_.totalCoins();
  switch (host_.selectedState()) {
    case JUST_EARN_COINS:
      updateCoins();
      break;
    case ENABLE_WALKTHROUGH_COINS:
      if (coins >= REQUIRED_WALKTHROUGH_COINS && links_.walkthrough) {
        links_.walkthrough->updateWalkthroughPanel();
        showCoinsPanel(false);
      }
      break;
    case HINT_PUZZLE_EARN_COINS:
      if (coins >= mv::contract::Hub::REQUIRED_HINT_PUZZLE_COINS && links_.hint) {
        // Uses the callback kept from the first request, so the game that asked still gets its
        // answer after the detour.
        links_.hint->reopen();
        showCoinsPanel(false);
      }
      break;
    case SKIP_PUZZLE_EARN_COINS:
      if (coins >= REQUIRED_SKIP_PUZZLE_COINS && links_.skip) {
        links_.skip->reopen();
        showCoinsPanel(false);
      }
      break;
    default:
      break;
  }
}

// Hint and skip wait on behalf of a loaded module and its callback. The walkthrough state stays,
// as that purchase has no callback to lose.
void EarnCoinsPanel::forgetWaitingPanel() {
  std::int32_t& state = host_.selectedState();
  if (state == HINT_PUZZLE_EARN_COINS || state == SKIP_PUZZLE_EARN_COINS) state = JUST_EARN_COINS;
}

void EarnCoinsPanel::FBShareSuccess() {
  // A second report of the same share pays nothing.
  if (!host_.flag(Flag::isFacebookAvaiable)) return;
  // Cleared and saved before the coins are added, so the test above already turns away a repeated
  // report.
  host_.flag(Flag::isFacebookAvaiable) = false;
  host_.saveObject().set("isFacebookAvaiable", false);
  host_.storeData1();
  checkALLOffers();
  host_.totalCoins() = addCoins(host_.totalCoins(), FB_SHARE_COINS);
  checkYouHaveEnoughCoins();
}

// No flag guards this reward: each report from the ad service pays once.
void EarnCoinsPanel::WatchVideoSuccess() {
  host_.totalCoins() = addCoins(host_.totalCoins(), WATCH_VIDEO_COINS);
  checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::onLanguageChanged() {
  // The notices, the coin tab, the title and every offer's caption.
  if (Clip* p = panel_.get()) localiseTexts(*p, host_.languge());
}

}  // namespace mv::hub::economy
