/*
 * Passes the hub's wishes to the ad, rating, push and social services and turns their reports into
 * pauses and coin rewards. Each request first checks that its service exists and is supported, so
 * on a platform without it the call does nothing. Rewards are paid on a service's report, not when
 * the request is made. Reports may come late, so the callbacks that use this object test a
 * lifetime token first.
 */
#include "mv/hub/economy/outside_services.hpp"

#include <exception>

#include "mv/stage/trace.hpp"

namespace mv::hub::economy {

template <class F>
void OutsideServices::guarded(const char* what, F&& f) {
  // An exception ends here as a trace line, so a failed ad load doesn't reach the button press
  // that caused it. The second handler takes what isn't a std::exception.
  try {
    f();
  } catch (const std::exception& e) {
    stage::trace(std::string("economy: ") + what + " failed: " + e.what());
  } catch (...) {
    stage::trace(std::string("economy: ") + what + " failed");
  }
}

services::AdService::Handlers OutsideServices::adHandlers() {
  std::weak_ptr<const void> alive = lifetime();
  // Wraps a member function so that it is skipped once this object is gone. The result is filled
  // by position: presented, dismissed, rewarded.
  auto call = [this, alive](void (OutsideServices::*fn)()) {
    return [this, alive, fn] {
      if (!alive.expired()) (this->*fn)();
    };
  };
  return {call(&OutsideServices::onScreenPresented), call(&OutsideServices::onScreenDismissed),
          call(&OutsideServices::onRewardedVideoRewarded)};
}

void OutsideServices::a_startFun() {
  services::AdService* ads = bridges_.ads.get();
  if (!ads || !ads->isSupported()) return;
  ads->start({settings_.bannerAdUnit, settings_.fullScreenAdUnit, settings_.videoAdUnit}, adHandlers());
}

void OutsideServices::createRatingPrompt() {
  services::RatingPrompt* rating = bridges_.rating.get();
  if (!rating || !rating->isSupported()) return;
  rating->create(kRateTitle, kRateCreateText, false);
}

void OutsideServices::startPush() {
  services::PushService* push = bridges_.push.get();
  if (!push || !push->isSupported() || !push->notificationsAvailable()) return;
  push->registerApp(settings_.pushAppId, settings_.pushProjectNumber);
}

void OutsideServices::startSocial() {
  services::SocialService* social = bridges_.social.get();
  if (!social || !social->isSupported()) return;
  social->setUp(settings_.facebookAppId);
  // The hub doesn't act on these four events, but each slot still gets something callable.
  social->subscribe({[] {}, [] {}, [] {}, [] {}});
}

void OutsideServices::funCalGoogleVideo() {
  services::AdService* ads = bridges_.ads.get();
  if (!ads || !ads->isSupported()) return;
  guarded("a full-screen ad", [&] { ads->loadFullScreen(settings_.fullScreenAdUnit); });
}

void OutsideServices::displayIncentivizedAd() {
  services::AdService* ads = bridges_.ads.get();
  if (!ads || !ads->isSupported()) return;
  // This only asks for the video; the coins come through onRewardedVideoRewarded.
  guarded("a rewarded video", [&] { ads->loadRewardedVideo(settings_.videoAdUnit); });
}

// Together with onScreenDismissed this brackets an ad: the host is deactivated while it covers the
// screen and continues afterwards.
void OutsideServices::onScreenPresented() { host_.deActivate(); }

void OutsideServices::onScreenDismissed() { host_.continueFun(); }

void OutsideServices::onRewardedVideoRewarded() {
  if (videoReward_) videoReward_();
}

void OutsideServices::checkRFun() {
  services::RatingPrompt* rating = bridges_.rating.get();
  // A player who has rated the current version isn't asked again.
  if (!rating || !rating->isSupported() || rating->hasRatedCurrentVersion()) return;
  rating->show(kRateTitle, kRateAskText);
}

void OutsideServices::rFun() {
  services::RatingPrompt* rating = bridges_.rating.get();
  if (!rating || !rating->isSupported()) return;
  rating->rateNow();
}

void OutsideServices::postFun() {
  services::SocialService* social = bridges_.social.get();
  if (!social || !social->isSupported()) return;
  if (!social->isLoggedIn()) {
    // A player who isn't logged in gets just the login here; sharing takes another press.
    social->logIn({"public_profile"});
    return;
  }
  std::weak_ptr<const void> alive = lifetime();
  social->showShareDialog({kShareTitle, kShareText, settings_.storePage, settings_.shareImageUrl},
                          [this, alive](services::SocialService::ShareOutcome outcome) {
                            if (alive.expired()) return;
                            // A cancelled or failed dialog pays nothing, as only the finished
                            // outcome earns the reward.
                            if (outcome == services::SocialService::ShareOutcome::Finished && shareReward_)
                              shareReward_();
                          });
}

}  // namespace mv::hub::economy
