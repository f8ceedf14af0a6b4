#pragma once
// The hub as a game module sees it. Modules reach it through `parentContainer` (root) or
// `Mc_root` (controller); the hub implements it. Nothing here throws across the boundary.
#include <cstdint>
#include <functional>

#include "mv/amf/object.hpp"

namespace mv::contract {

// Called once with the outcome of a payment panel: true after the coins were taken.
using PaymentCallback = std::function<void(bool paid)>;

class Hub {
 public:
  // The price of a hint, the one definition the hub's panels and the modules' hint buttons share.
  static constexpr std::int32_t REQUIRED_HINT_PUZZLE_COINS = 5;
  static constexpr int kGameCount = 100;

  virtual ~Hub() = default;

  // Acknowledges getAccess; does nothing.
  virtual void responseFun() = 0;
  // The progress record `Game<n>` (1..100): the record filed last, or an empty one. Never null.
  virtual amf::ObjectPtr Game(int n) = 0;
  // Files the very object (no copy) as the record of the game being played and writes the save file.
  virtual void storeData1(amf::ObjectPtr record) = 0;

  // `totalCoins`: the coin balance.
  virtual std::int32_t getTotalCoins() const = 0;
  virtual void setTotalCoins(std::int32_t coins) = 0;
  // `dontshow_hintvar`: the hint panel pays without asking.
  virtual bool getDontshowHintvar() const = 0;
  // `effectsoundoff`: sound effects are ON while true.
  virtual bool getEffectsoundoff() const = 0;
  // The switch's own name reads backwards: getEffectsoundoff() is true while effects are ON.
  bool effectsOn() const { return getEffectsoundoff(); }

  // Payment panels; `a` and `b` carry nothing (modules pass 1, 1).
  virtual void deductHintPuzzleCoins(int a, int b, PaymentCallback callback) = 0;
  virtual void deductSkipPuzzleCoins(int a, int b, PaymentCallback callback) = 0;
  virtual void walkthroughFun(int n) = 0;

  virtual void mutefun() = 0;
  virtual void main_langfun() = 0;
  virtual void checkRFun() = 0;
  virtual void rFun() = 0;
  // Game n completed.
  virtual void shared_object(int n) = 0;
  virtual void MainMenu() = 0;
  // A game's share button. Accepted and harmless.
  virtual void sFun() {}
};

}  // namespace mv::contract
