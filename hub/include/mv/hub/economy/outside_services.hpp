#pragma once
// What the hub asks of the ad service, the store's rating prompt, push and the social service,
// and what it does with their notifications.
#include <functional>
#include <memory>
#include <string>

#include "mv/hub/economy/economy_host.hpp"
#include "mv/hub/services/services.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub::economy {

struct ServiceSettings {
  std::string bannerAdUnit, fullScreenAdUnit, videoAdUnit;  // banerads, videoads, Rewaredvideoads
  std::string pushAppId, pushProjectNumber;                 // ONESIGNAL_APP_ID, GCM_PROJECT_NUMBER
  std::string facebookAppId;                                // FACEBOOK_APP_ID
  std::string storePage;                                    // _urlStr
  std::string shareImageUrl;                                // _image_url
};

struct ServiceBridges {
  std::shared_ptr<services::AdService> ads;
  std::shared_ptr<services::RatingPrompt> rating;
  std::shared_ptr<services::PushService> push;
  std::shared_ptr<services::SocialService> social;
};

class OutsideServices : public stage::Owner {
 public:
  static constexpr const char* kRateTitle = "Rate This App";
  static constexpr const char* kRateCreateText = "If you like this app, Please rate it 5 stars!";
  static constexpr const char* kRateAskText = "Please rate this if you like it!";
  static constexpr const char* kShareTitle = "Mirevault";
  static constexpr const char* kShareText = "I Like this Game";

  OutsideServices(EconomyHost& host, ServiceBridges bridges, ServiceSettings settings)
      : host_(host), bridges_(std::move(bridges)), settings_(std::move(settings)) {}
  // What a video's reward and a finished share pay (the earn-coins panel's rewards).
  void setRewards(std::function<void()> video, std::function<void()> share) {
    videoReward_ = std::move(video);
    shareReward_ = std::move(share);
  }

  // Start-up: ads with their banner and notifications, the rating prompt, then (after the save
  // file) push and the social service.
  void a_startFun();
  void createRatingPrompt();
  void startPush();
  void startSocial();
  // The ad notifications' handlers, for a service started elsewhere.
  services::AdService::Handlers adHandlers();

  void funCalGoogleVideo();
  void displayIncentivizedAd();
  void onScreenPresented();
  void onScreenDismissed();
  void onRewardedVideoRewarded();
  void checkRFun();
  void rFun();
  void postFun();

  const ServiceSettings& settings() const { return settings_; }

 private:
  template <class F>
  void guarded(const char* what, F&& f);

  EconomyHost& host_;
  ServiceBridges bridges_;
  ServiceSettings settings_;
  std::function<void()> videoReward_, shareReward_;
};

}  // namespace mv::hub::economy
