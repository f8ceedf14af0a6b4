#pragma once
// The coin payment panels: the hint and skip panels (`mcHintPuzzle` in `mcHintPuzzleContainer`,
// `mcSkipPuzzle` in `mcSkipPuzzleContainer`) and the walkthrough panel `mcWalkthrough`. Frame 1 of
// a panel is its enough page, frame 2 its not-enough page; `chk_box` is the don't-ask-again box.
#include <cstdint>
#include <functional>
#include <string>

#include "mv/hub/economy/economy_host.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub::economy {

inline constexpr std::int32_t REQUIRED_SKIP_PUZZLE_COINS = 25;
inline constexpr std::int32_t REQUIRED_WALKTHROUGH_COINS = 25;

// The states of the earn-coins panel (`selectedState`).
inline constexpr std::int32_t JUST_EARN_COINS = 0;
inline constexpr std::int32_t SKIP_PUZZLE_EARN_COINS = 1;
inline constexpr std::int32_t ENABLE_WALKTHROUGH_COINS = 5;
inline constexpr std::int32_t HINT_PUZZLE_EARN_COINS = 7;

// The direct child of `panel` that holds `target` (null when none does).
stage::DisplayObject* pressedChild(const stage::Event& e, const stage::Container& panel);
// Shows `coins` in the `txtCoins` field of `panel`, when it has one.
void showCoinText(stage::Container* panel, std::int32_t coins);

using EarnOpener = std::function<void(std::int32_t state)>;

// The hint and the skip panel: one class, two prices.
class PuzzlePaymentPanel : public stage::Owner {
 public:
  struct Kind {
    const char* panelName;   // "mcHintPuzzle"
    std::int32_t price;
    Flag noAsk;              // dontshow_hintvar / dontshow_skipvar
    std::int32_t earnState;  // HINT_PUZZLE_EARN_COINS / SKIP_PUZZLE_EARN_COINS
  };
  static const Kind kHint;
  static const Kind kSkip;

  PuzzlePaymentPanel(EconomyHost& host, Kind kind) : host_(host), kind_(kind) {}
  void setEarnOpener(EarnOpener opener) { earn_ = std::move(opener); }

  // The levelselect set-up: takes the container, hides it, clears the enough flag.
  void attach(stage::Clip& container);
  // `deductHintPuzzleCoins` / `deductSkipPuzzleCoins`: asks, or pays at once with a ticked box.
  void request(std::function<void(bool)> callback);
  // `HintupdatePanel` / `updatePanel`: the panel again with the held callback.
  void reopen();
  // The module is gone: the panel closes and its callback is forgotten, uncalled.
  void dropCallback();
  // The container to frame 2, so the panel comes back in the new language.
  void onLanguageChanged();

  stage::Clip* container() const { return container_.get(); }
  stage::Clip* panel() const { return panel_.get(); }
  bool shown() const;
  bool enough() const { return enough_; }  // isHintEnoughCoinAvaiable / isEnoughCoinAvaiable
  bool hasCallback() const { return static_cast<bool>(callback_); }
  void showBalance();

 private:
  void onPointerDown(stage::Event& e);
  void confirm();
  void close();
  void pay();  // HintdeductCoins / deductCoins
  void hide();

  EconomyHost& host_;
  Kind kind_;
  EarnOpener earn_;
  stage::Weak<stage::Clip> container_;
  stage::Weak<stage::Clip> panel_;
  std::function<void(bool)> callback_;  // HintfunSuccess / funSuccess
  bool enough_ = false;
};

// `mcWalkthrough`: pays 25 coins once per game for its walkthrough page.
class WalkthroughPanel : public stage::Owner {
 public:
  WalkthroughPanel(EconomyHost& host, std::string pageFolder) : host_(host), folder_(std::move(pageFolder)) {}
  void setEarnOpener(EarnOpener opener) { earn_ = std::move(opener); }

  void attach(stage::Clip& panel);
  // `walkthroughFun(n)`; a number outside 1..100 does nothing.
  void walkthroughFun(int n);
  // `updateWalkthroughPanel`: the panel again for `walkthorughNum`.
  void updateWalkthroughPanel();
  void onLanguageChanged();

  // `arrWalkthroughUrl[n]`: "" for 0 and for numbers outside 1..100.
  std::string pageOf(int n) const;
  static bool isFree(int n) { return n >= 21 && n <= 25; }

  stage::Clip* panel() const { return panel_.get(); }
  bool shown() const;
  bool enough() const { return enough_; }  // isEnoughCoinAvaiable_Walkthrough
  int walkthorughNum() const { return num_; }
  void showBalance();

 private:
  void deductWalkthroughCoins();
  void onPointerDown(stage::Event& e);
  void pay();  // deductCoinsWalkthrough
  void gotoWalkthroughPage();

  EconomyHost& host_;
  std::string folder_;
  EarnOpener earn_;
  stage::Weak<stage::Clip> panel_;
  bool enough_ = false;
  int num_ = 0;
};

}  // namespace mv::hub::economy
