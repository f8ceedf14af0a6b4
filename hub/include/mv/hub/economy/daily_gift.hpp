#pragma once
// The daily gift box of the earn-coins panel, timed by the server clock: the time script's reply
// is the server's Unix time in seconds. An opening without the server still pays and moves the
// last opening one day on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mv/hub/economy/economy_host.hpp"
#include "mv/hub/economy/http_getter.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub::economy {

// A time reply: whole seconds as decimal digits, blanks around them allowed; anything else, zero
// or beyond the 32-bit range is no time.
std::optional<std::int32_t> parseServerTime(std::string_view body);

struct GiftAmount {
  std::int32_t coins;  // randNo1
  int picture;         // GetId, the frame of `coinNo`
};
// The amount for a draw r = 1..100.
GiftAmount giftForDraw(int r);

class DailyGift : public stage::Owner {
 public:
  static constexpr std::int32_t kWaitSeconds = 86400;
  static constexpr std::int32_t kDefaultOfflineServerTime = 1505194314;
  enum class Purpose { DueCheck, Opening };

  DailyGift(EconomyHost& host, HttpGetter& http, const EconomySettings& settings);

  // What follows an offers refresh and a payment (the earn-coins panel's steps).
  void setOffersRefresh(std::function<void()> fn) { checkALLOffers_ = std::move(fn); }
  void setAfterGain(std::function<void()> fn) { checkYouHaveEnoughCoins_ = std::move(fn); }
  // The draw, 1..100; a uniform one unless a test sets it.
  void setDraw(std::function<int()> draw) { draw_ = std::move(draw); }

  // The levelselect set-up: the timing values and the panel's gift clips.
  void resetTiming();
  void attach(stage::Clip& earnPanel);

  // A press on the box (dispatched by the earn-coins panel).
  void pressBox();
  void doGiftBoxAction();
  void checkGiftBoxEnable();  // a due check
  void getGiftOpenTime();     // an opening request
  void giftAvailable();
  void openGift();
  void boxcoiFin();
  void FinboxFun();
  void getCoinFromGiftBox(std::int32_t amount);
  void serverNotConnecting();
  // The box's look from `isGiftBoxAvaiable` (step 1 of the offers refresh); true when a due check
  // should follow.
  bool refreshBox();

  bool opening() const;  // the box stands on frame 3
  bool openingRequested() const { return openingRequests_ > 0; }
  stage::Clip* box() const { return box_.get(); }
  std::int32_t numCurrentTime = 0;
  std::int32_t totalWaitTime = 1440;
  double offlineseverTime = kDefaultOfflineServerTime;
  std::int32_t randNo1 = 0;
  int GetId = 0;

 private:
  void gettime(Purpose purpose);
  void htmlLoaded(Purpose purpose, std::int32_t serverTime);
  void timeloadingError(Purpose purpose);
  void onNoticeClick(stage::Event& e);
  void setBoxPressable(bool pressable);

  EconomyHost& host_;
  HttpGetter& http_;
  const EconomySettings& settings_;
  std::function<void()> checkALLOffers_, checkYouHaveEnoughCoins_;
  std::function<int()> draw_;
  stage::Weak<stage::Clip> panel_, box_, serverNotice_, notDueNotice_;
  int openingRequests_ = 0;
};

}  // namespace mv::hub::economy
