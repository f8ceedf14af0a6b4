#pragma once
// The earn-coins panel `mcEarnCoins`: the balance, the daily gift, the one-time share reward, the
// rewarded video and the promotion page. Opened from a payment panel it remembers which one
// (`selectedState`) and brings it back as soon as a gain makes the balance suffice.
#include <cstdint>
#include <functional>
#include <string>

#include "mv/hub/economy/daily_gift.hpp"
#include "mv/hub/economy/economy_host.hpp"
#include "mv/hub/economy/payment_panels.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub::economy {

inline constexpr std::int32_t FB_SHARE_COINS = 50;
inline constexpr std::int32_t WATCH_VIDEO_COINS = 10;
inline constexpr std::int32_t TWITTER_SHARE_COINS = 50;
inline constexpr std::int32_t GOOGLE_PLUS_SHARE_COINS = 50;

class EarnCoinsPanel : public stage::Owner {
 public:
  struct Links {
    DailyGift* gift = nullptr;
    PuzzlePaymentPanel* hint = nullptr;
    PuzzlePaymentPanel* skip = nullptr;
    WalkthroughPanel* walkthrough = nullptr;
    std::function<void()> postFun;                // log-in or share
    std::function<void()> displayIncentivizedAd;  // rewarded video
  };

  EarnCoinsPanel(EconomyHost& host, std::string promotionPage)
      : host_(host), promotionPage_(std::move(promotionPage)) {}
  void link(Links links) { links_ = std::move(links); }

  // The levelselect set-up: takes the panel; it stays hidden until opened.
  void attach(stage::Clip& panel);

  void earnCoins(std::int32_t state = JUST_EARN_COINS);
  void onEarnFun() { earnCoins(JUST_EARN_COINS); }
  void showCoinsPanel(bool show);
  void checkALLOffers();
  // The panel's coin text, `tcoin`, a write of the save file and the level-screen text.
  void updateCoins();
  void checkYouHaveEnoughCoins();
  void FBShareSuccess();
  void WatchVideoSuccess();
  // The language-framed texts to the current language.
  void onLanguageChanged();
  // A waiting payment panel that belonged to a removed module is not brought back.
  void forgetWaitingPanel();

  stage::Clip* panel() const { return panel_.get(); }
  bool shown() const;

 private:
  void earnCoinsActivity(stage::Event& e);
  void offerLook(const char* name, const char* button, bool open);

  EconomyHost& host_;
  std::string promotionPage_;
  Links links_;
  stage::Weak<stage::Clip> panel_;
};

}  // namespace mv::hub::economy
