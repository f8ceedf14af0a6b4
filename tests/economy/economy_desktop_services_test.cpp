// The desktop stand-ins of the outside services, played through the pointer.
#include "economy_fixture.hpp"
#include "mv/hub/services/desktop_services.hpp"

namespace mv::hub::economy::testing {
namespace {

using services::AdService;
using services::SocialService;

// Loads the hub library, from which the overlays and dialogs are built, and nothing of the
// economy. Each test makes its own service on this stage and taps its buttons by instance path.
class StandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.start([](mv::testing::Driver& d) -> std::shared_ptr<void> {
      d.stage().addSource(hubLibrary());
      return nullptr;
    });
  }
  stage::Stage& stage() { return driver_.stage(); }
  mv::testing::Driver driver_;
};

TEST_F(StandIns, FullScreenAdIsPresentedAndClosable) {
  services::DesktopAdService ads(stage());
  int presented = 0, dismissed = 0, rewarded = 0;
  // The callbacks come in the order presented, dismissed, rewarded; each counter shows how often
  // its event fired.
  ads.start({"b", "f", "v"}, {[&] { ++presented; }, [&] { ++dismissed; }, [&] { ++rewarded; }});
  ads.loadFullScreen("f");
  // Asked again while the first is still loading. The single presentation, and the absence of an
  // overlay after one close, show that the second request was not queued.
  ads.loadFullScreen("f");  // one at a time
  EXPECT_EQ(presented, 0);
  driver_.advance(services::DesktopAdService::kLoadMs);
  ASSERT_TRUE(driver_.visible("AdOverlay"));
  EXPECT_EQ(presented, 1);
  driver_.tap("AdOverlay.btnClose");
  EXPECT_FALSE(driver_.exists("AdOverlay"));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(rewarded, 0);
}

TEST_F(StandIns, RewardedVideoPaysOnlyWhenWatchedToItsEnd) {
  services::DesktopAdService ads(stage());
  int presented = 0, dismissed = 0, rewarded = 0;
  ads.start({"b", "f", "v"}, {[&] { ++presented; }, [&] { ++dismissed; }, [&] { ++rewarded; }});

  ads.loadRewardedVideo("v");
  // Stops 200 ms before the video's end, so the close button is tapped while the reward is still
  // unearned.
  driver_.advance(services::DesktopAdService::kLoadMs + services::DesktopAdService::kVideoMs - 200);
  driver_.tap("VideoOverlay.btnClose");  // closed early
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(dismissed, 1);

  // The same service is used again, so progress left over from the video closed early would show
  // up as a wrong reward count.
  ads.loadRewardedVideo("v");
  driver_.advance(services::DesktopAdService::kLoadMs + services::DesktopAdService::kVideoMs);
  EXPECT_EQ(rewarded, 1);
  driver_.advance(3000);
  EXPECT_EQ(rewarded, 1);  // once per video
  // Earning the reward does not close the overlay; the player still has to, and only the tap below
  // brings the second dismissal.
  EXPECT_TRUE(driver_.visible("VideoOverlay"));
  driver_.tap("VideoOverlay.btnClose");
  // Totals over both videos: two presented and two dismissed, against one reward.
  EXPECT_EQ(presented, 2);
  EXPECT_EQ(dismissed, 2);
}

TEST_F(StandIns, RatingDialogRatesOrWaits) {
  int pages = 0;
  // The callback stands in for opening the store page. It is counted once at the end, so "later"
  // must not have called it.
  services::DesktopRatingPrompt rating(stage(), [&] { ++pages; });
  rating.show("Rate This App", "Please rate this if you like it!");
  driver_.tap("RatingDialog.btnLater");
  EXPECT_FALSE(driver_.exists("RatingDialog"));
  EXPECT_FALSE(rating.hasRatedCurrentVersion());
  // Putting it off leaves the version unrated, and the dialog can be shown again.
  rating.show("Rate This App", "Please rate this if you like it!");
  driver_.tap("RatingDialog.btnRate");
  EXPECT_TRUE(rating.hasRatedCurrentVersion());
  EXPECT_EQ(pages, 1);
}

TEST_F(StandIns, ShareDialogFinishesCancelsOrFails) {
  services::DesktopSocialService social(stage());
  int loggedIn = 0;
  social.subscribe({[&] { ++loggedIn; }, {}, {}, {}});
  // The login result is not checked until 300 ms of stage time have passed, as it may arrive after
  // the call returns.
  social.logIn({"public_profile"});
  driver_.advance(300);
  EXPECT_TRUE(social.isLoggedIn());
  EXPECT_EQ(loggedIn, 1);
  struct Case {
    const char* button;
    SocialService::ShareOutcome outcome;
  };
  for (Case c : {Case{"btnShare", SocialService::ShareOutcome::Finished},
                 Case{"btnCancel", SocialService::ShareOutcome::Cancelled},
                 Case{"btnFail", SocialService::ShareOutcome::Failed}}) {
    // A list rather than a single value, so an outcome reported twice, or not at all, fails the
    // comparison too.
    std::vector<SocialService::ShareOutcome> got;
    social.showShareDialog({"Mirevault", "I Like this Game", "https://store.test", "https://pic.test"},
                           [&](SocialService::ShareOutcome o) { got.push_back(o); });
    driver_.tap(std::string("ShareDialog.") + c.button);
    EXPECT_EQ(got, std::vector<SocialService::ShareOutcome>{c.outcome}) << c.button;
    EXPECT_FALSE(driver_.exists("ShareDialog"));
  }
}

TEST_F(StandIns, PushRegistrationIsRecordedAndShownBriefly) {
  services::DesktopPushService push(stage());
  push.registerApp("app", "123");
  EXPECT_TRUE(push.registered);
  EXPECT_EQ(push.appId, "app");
  EXPECT_TRUE(driver_.exists("PushNotice"));
  // No tap here: the notice has to go away by itself within 80 frames.
  driver_.frames(80);
  EXPECT_FALSE(driver_.exists("PushNotice"));
}

// The video stand-in through the economy: its reward pays 10 coins, its overlay pauses the hub.
class StandInEconomy : public EconomyTest {};

TEST_F(StandInEconomy, WatchedVideoPaysTenAndPausesTheHub) {
  auto ads = std::make_shared<services::DesktopAdService>(driver_.stage());
  OutsideServices s(host(), {ads, nullptr, nullptr, nullptr}, config_.services);
  // The first callback is the reward, which the economy turns into coins. It has to be set before
  // the video plays out.
  s.setRewards([this] { economy().earn().WatchVideoSuccess(); }, {});
  s.a_startFun();
  s.displayIncentivizedAd();
  // Loading and playing are advanced separately so that the pause can be seen when the overlay
  // appears, before any coins are paid.
  driver_.advance(services::DesktopAdService::kLoadMs);
  EXPECT_EQ(host().pauses, 1);
  driver_.advance(services::DesktopAdService::kVideoMs);
  EXPECT_EQ(host().coins, 10);
  driver_.tap("VideoOverlay.btnClose");
  EXPECT_EQ(host().continues, 1);
}

}  // namespace
}  // namespace mv::hub::economy::testing
