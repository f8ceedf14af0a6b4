/*
 * Runs the timed gift box of the earn-coins panel: it asks a server for the time, decides whether
 * the box is due, draws an amount, plays the opening and pays the coins. A due check can only
 * unlock the box, while an opening request restarts the wait and opens it. Both go through gettime
 * and come back later in htmlLoaded or timeloadingError. The box clip's frame is part of the
 * state: 1 is ready, 2 is waiting and 3 is opening.
 */
#include "mv/hub/economy/daily_gift.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <random>

#include "mv/hub/economy/coins.hpp"
#include "mv/hub/economy/payment_panels.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub::economy {

using stage::Clip;

namespace {

std::string_view trimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::int64_t deviceMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Clamps where a plain cast would wrap: 2147483647 plus any wait stays 2147483647.
std::int32_t saturate(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Accepts a positive decimal that fits 32 signed bits, with blanks around it. "1700000000.75\n"
// gives 1700000000; an empty text, a sign, zero or 2147483648 gives nothing.
std::optional<std::int32_t> parseServerTime(std::string_view body) {
  std::string_view s = trimBlanks(body);
  auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // A plain decimal: the fraction is cut, as the 32-bit field does with any number.
  if (std::size_t point = s.find('.'); point != std::string_view::npos) {
    if (!digits(s.substr(point + 1)) || s.size() > 64) return std::nullopt;
    s = s.substr(0, point);
  }
  // Ten digits are enough for 2147483647, and the limit keeps the 64-bit parse below from
  // overflowing.
  if (s.empty() || s.size() > 10 || !digits(s)) return std::nullopt;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (v <= 0 || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// With r spread evenly over 1 to 100 the chances are 70, 7, 6, 7, 5, 3 and 2 percent. A draw of 80
// gives 120 coins and picture 3, the frame that shows this amount.
GiftAmount giftForDraw(int r) {
  if (r <= 70) return {100, 1};
  if (r <= 77) return {110, 2};
  if (r <= 83) return {120, 3};
  if (r <= 90) return {130, 4};
  if (r <= 95) return {140, 5};
  if (r <= 98) return {145, 6};
  return {150, 7};
}

DailyGift::DailyGift(EconomyHost& host, HttpGetter& http, const EconomySettings& settings)
    : host_(host), http_(http), settings_(settings) {
  // The shared pointer lets a lambda that isn't mutable advance the engine, and copies of the
  // lambda continue one sequence.
  draw_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
    return std::uniform_int_distribution<int>(1, 100)(*engine);
  };
}

void DailyGift::resetTiming() {
  // Counted in minutes: htmlLoaded multiplies by 60, so the wait is 86400 seconds, one day.
  totalWaitTime = 1440;
  offlineseverTime = kDefaultOfflineServerTime;
  GetId = 0;
}

void DailyGift::attach(Clip& earnPanel) {
  panel_ = &earnPanel;
  box_ = earnPanel.getChild<Clip>("mcGiftBox");
  serverNotice_ = earnPanel.getChild<Clip>("mcSeverNotConnect");
  notDueNotice_ = earnPanel.getChild<Clip>("mcGiftNotFound");
  // One handler serves both notices and tells them apart by the event's currentTarget.
  for (Clip* notice : {serverNotice_.get(), notDueNotice_.get()})
    if (notice) notice->addEventListener(stage::EventType::Click, this, &DailyGift::onNoticeClick);
}

// openGift moves the box to frame 3 and FinboxFun moves it away again, so the frame itself marks a
// running opening.
bool DailyGift::opening() const {
  Clip* b = box_.get();
  return b && b->currentFrame() == 3;
}

void DailyGift::setBoxPressable(bool pressable) {
  if (Clip* b = box_.get()) b->setMouseChildren(pressable);
}

// Returns true when no gift is available, which checkALLOffers takes as the cue to ask the server.
// A box that is opening keeps its frame, since a jump would cut off the animation whose end pays
// the gift.
bool DailyGift::refreshBox() {
  bool available = host_.flag(Flag::isGiftBoxAvaiable);
  if (!opening()) {
    if (Clip* b = box_.get()) b->gotoAndStop(available ? 1 : 2);
    setBoxPressable(available);
  }
  return !available;
}

void DailyGift::pressBox() {
  if (opening()) return;
  if (host_.flag(Flag::isGiftBoxAvaiable)) {
    doGiftBoxAction();
  } else if (Clip* notice = notDueNotice_.get()) {
    notice->setVisible(true);
  }
}

void DailyGift::doGiftBoxAction() {
  Clip* b = box_.get();
  if (b && b->currentFrame() != 1) {
    host_.stopanim();
    return;
  }
  // The frame is still 1 until the server answers, so the frame check above can't stop a second
  // press.
  if (openingRequested()) return;  // one opening at a time
  host_.startanim();
  getGiftOpenTime();
}

void DailyGift::checkGiftBoxEnable() { gettime(Purpose::DueCheck); }

void DailyGift::getGiftOpenTime() { gettime(Purpose::Opening); }

void DailyGift::gettime(Purpose purpose) {
  if (purpose == Purpose::Opening) ++openingRequests_;
  // The device clock only varies the address from call to call; the wait is measured with the
  // server's answer.
  std::string url = settings_.timeServer + "games/GetDate1.php?id=" + std::to_string(deviceMillis());
  std::weak_ptr<const void> alive = lifetime();
  http_.get(url, settings_.timeRequestTimeoutMs, [this, alive, purpose](long status, std::string body) {
    // The answer may arrive after this object is gone, so the token is tested before any member is
    // touched.
    if (alive.expired()) return;
    // Counted down before the handlers run, so their openingRequested() test sees only other
    // openings and can stop the waiting animation.
    if (purpose == Purpose::Opening) --openingRequests_;
    std::optional<std::int32_t> t;
    if (status >= 200 && status < 300) t = parseServerTime(body);
    if (t) {
      htmlLoaded(purpose, *t);
    } else {
      if (status != 0) stage::trace("economy: the time server answered " + std::to_string(status) + " without a time");
      timeloadingError(purpose);
    }
  });
}

void DailyGift::htmlLoaded(Purpose purpose, std::int32_t serverTime) {
  numCurrentTime = serverTime;
  if (!openingRequested()) host_.stopanim();
  if (purpose == Purpose::DueCheck) {
    // Widened to 64 bits so the subtraction can't overflow. With a last opening at 1700000000 the
    // box is due from 1700086400 on; a stored 0 makes it due at once.
    std::int64_t waited = std::int64_t{numCurrentTime} - host_.numLastGiftOpenTime();
    if (waited >= std::int64_t{totalWaitTime} * 60) giftAvailable();
    return;
  }
  // The next wait starts at the server's time and is saved before the animation begins, so leaving
  // halfway doesn't bring back the old start time.
  host_.numLastGiftOpenTime() = serverTime;
  host_.saveObject().set("numLastGiftOpenTime", static_cast<double>(serverTime));
  host_.storeData1();
  openGift();
}

// A failed request still opens a box that was already available, since its wait had been confirmed
// earlier. A failed due check, or an opening whose flag has gone meanwhile, shows the notice.
void DailyGift::timeloadingError(Purpose purpose) {
  if (!openingRequested()) host_.stopanim();
  if (purpose == Purpose::Opening && host_.flag(Flag::isGiftBoxAvaiable)) {
    host_.flag(Flag::isGiftBoxAvaiable) = false;
    host_.saveObject().set("isGiftBoxAvaiable", false);
    std::int32_t& last = host_.numLastGiftOpenTime();
    // With no current time to store, the last known one moves on by one wait; if there is none,
    // the offline default is the base.
    last = last != 0 ? saturate(std::int64_t{last} + kWaitSeconds)
                     : saturate(static_cast<std::int64_t>(offlineseverTime) + kWaitSeconds);
    host_.saveObject().set("numLastGiftOpenTime", static_cast<double>(last));
    openGift();
    host_.storeData1();
    return;
  }
  serverNotConnecting();
}

void DailyGift::giftAvailable() {
  if (opening()) return;  // only the animation's end moves an opening box
  host_.flag(Flag::isGiftBoxAvaiable) = true;
  host_.saveObject().set("isGiftBoxAvaiable", true);
  host_.storeData1();
  if (Clip* b = box_.get()) b->gotoAndStop(1);
  setBoxPressable(true);
}

void DailyGift::openGift() {
  // The clamp keeps a draw function with another range inside the table.
  int r = std::clamp(draw_(), 1, 100);
  GiftAmount amount = giftForDraw(r);
  // Amount and picture are kept in members because the frame scripts need them long after this
  // call has returned.
  randNo1 = amount.coins;
  GetId = amount.picture;
  Clip* b = box_.get();
  Clip* animation = nullptr;
  if (b) {
    b->gotoAndStop(3);
    animation = b->getChild<Clip>("mcGiftBox");
  }
  if (!animation) {
    stage::trace("economy: the gift box has no opening animation; the gift is paid at once");
    getCoinFromGiftBox(randNo1);
    return;
  }
  // Both scripts are set before play starts. Frame 72 reveals the amount, and frame 153 ends the
  // opening and pays.
  animation->addFrameScript(72, [this] { boxcoiFin(); });
  animation->addFrameScript(153, [this] { FinboxFun(); });
  animation->gotoAndPlay(1);
}

void DailyGift::boxcoiFin() {
  Clip* b = box_.get();
  // Looked up again at each script, since the panel may have changed since the opening began.
  Clip* animation = b ? b->getChild<Clip>("mcGiftBox") : nullptr;
  if (!animation) return;
  if (auto* amount = animation->getChild<Clip>("coinNo")) amount->gotoAndStop(GetId);
}

void DailyGift::FinboxFun() {
  Clip* b = box_.get();
  if (b) {
    if (auto* animation = b->getChild<Clip>("mcGiftBox")) animation->stop();
    // Leaving frame 3 ends the opening state before the payout, whose refresh would otherwise skip
    // the box. The payout runs even if the box clip is gone.
    b->gotoAndStop(2);
  }
  getCoinFromGiftBox(randNo1);
}

void DailyGift::getCoinFromGiftBox(std::int32_t amount) {
  host_.totalCoins() = addCoins(host_.totalCoins(), amount);
  // Cleared before the callbacks, so the refresh they cause shows the waiting box. The second
  // callback leads to updateCoins, which writes the new total to the save object.
  host_.flag(Flag::isGiftBoxAvaiable) = false;
  host_.saveObject().set("isGiftBoxAvaiable", false);
  host_.storeData1();
  if (checkALLOffers_) checkALLOffers_();
  if (checkYouHaveEnoughCoins_) checkYouHaveEnoughCoins_();
}

void DailyGift::serverNotConnecting() {
  if (Clip* notice = serverNotice_.get()) notice->setVisible(true);
}

void DailyGift::onNoticeClick(stage::Event& e) {
  auto* notice = dynamic_cast<Clip*>(e.currentTarget);
  if (!notice) return;
  stage::DisplayObject* pressed = pressedChild(e, *notice);
  if (!pressed) return;
  if (pressed->name() == "btnClose") {
    notice->setVisible(false);
  } else if (pressed->name() == "reconnectBtn" && notice == serverNotice_.get()) {
    // The waiting animation started here is stopped when the due check's answer or failure comes
    // in.
    host_.startanim();
    checkGiftBoxEnable();
  }
}

}  // namespace mv::hub::economy
