#pragma once
// The hub's coin economy and outside services in one object that HubRoot owns: the payment
// panels, the earn-coins panel with the daily gift and the rewards, the version popup and the
// service bridges. The panels are put on the hub's root above everything its timeline places.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "mv/hub/economy/daily_gift.hpp"
#include "mv/hub/economy/earn_coins.hpp"
#include "mv/hub/economy/economy_host.hpp"
#include "mv/hub/economy/http_getter.hpp"
#include "mv/hub/economy/outside_services.hpp"
#include "mv/hub/economy/payment_panels.hpp"
#include "mv/hub/economy/version_check.hpp"

namespace mv::hub::economy {

class Economy {
 public:
  struct Config {
    EconomySettings settings;
    ServiceSettings services;
    std::string assetHost;  // serves the version file
  };

  Economy(EconomyHost& host, HttpGetter& http, ServiceBridges bridges, Config config);
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  // Puts the panels on the hub's root (once) and raises the spinner and the pause popup above them.
  void install();
  // The hub's timeline puts the instances of a screen it enters above everything: the panels,
  // the spinner and the pause popup go back on top (over the game page's module container too).
  void keepOnTop();
  // The "levelselect" set-up: gift timing, the panels' references, all of them hidden, and the
  // version check.
  void enterLevelSelect();
  // The in-game language panel was closed: the panels' texts follow the new language.
  void onLanguageChanged();
  // The module was removed: its hint and skip requests go with it.
  void onModuleRemoved();

  // ---- Members the modules call ----
  void deductHintPuzzleCoins(std::int32_t a, std::int32_t b, std::function<void(bool)> callback);
  void deductSkipPuzzleCoins(std::int32_t a, std::int32_t b, std::function<void(bool)> callback);
  void walkthroughFun(int n) { walkthrough_.walkthroughFun(n); }
  void checkRFun() { services_.checkRFun(); }
  void rFun() { services_.rFun(); }

  // ---- Members the hub calls ----
  void earnCoins(std::int32_t state) { earn_.earnCoins(state); }
  void onEarnFun() { earn_.onEarnFun(); }
  void updateCoins() { earn_.updateCoins(); }
  void funCalGoogleVideo() { services_.funCalGoogleVideo(); }

  const EconomySettings& settings() const { return config_.settings; }
  PuzzlePaymentPanel& hint() { return hint_; }
  PuzzlePaymentPanel& skip() { return skip_; }
  WalkthroughPanel& walkthrough() { return walkthrough_; }
  EarnCoinsPanel& earn() { return earn_; }
  DailyGift& gift() { return gift_; }
  VersionPopup& version() { return version_; }
  OutsideServices& services() { return services_; }

 private:
  EconomyHost& host_;
  Config config_;
  PuzzlePaymentPanel hint_;
  PuzzlePaymentPanel skip_;
  WalkthroughPanel walkthrough_;
  DailyGift gift_;
  EarnCoinsPanel earn_;
  VersionPopup version_;
  OutsideServices services_;
  std::uint64_t moduleGeneration_ = 0;
};

}  // namespace mv::hub::economy
