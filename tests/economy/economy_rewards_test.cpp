// The earn-coins panel's rewards and the outside services: share, video, ads, rating, push.
#include "economy_fixture.hpp"

namespace mv::hub::economy::testing {
namespace {

using Share = services::SocialService::ShareOutcome;
using Rewards = EconomyTest;

TEST_F(Rewards, StartUpAsksEachServiceInTurn) {
  EXPECT_TRUE(app().ads->started);
  EXPECT_EQ(app().ads->units.banner, "unit-banner");
  EXPECT_EQ(app().rating->title, "Rate This App");
  EXPECT_EQ(app().rating->text, "If you like this app, Please rate it 5 stars!");
  EXPECT_FALSE(app().rating->autoPrompt);
  EXPECT_EQ(app().push->appId, "push-app");
  EXPECT_EQ(app().push->projectNumber, "1234");
  EXPECT_EQ(app().social->appId, "fb-app");
}

TEST_F(Rewards, UnsupportedServicesAreAskedNothing) {
  auto ads = std::make_shared<services::NullAdService>();
  auto rating = std::make_shared<services::NullRatingPrompt>();
  auto push = std::make_shared<services::NullPushService>();
  auto social = std::make_shared<services::NullSocialService>();
  // Push keeps its supported flag, so startPush() is stopped by availability alone and the other
  // three by support.
  ads->supported = rating->supported = social->supported = false;
  push->available = false;  // supported, but notifications are not available
  OutsideServices s(host(), {ads, rating, push, social}, config_.services);
  s.a_startFun();
  s.createRatingPrompt();
  s.startPush();
  s.startSocial();
  s.funCalGoogleVideo();
  s.displayIncentivizedAd();
  s.checkRFun();
  s.rFun();
  s.postFun();
  EXPECT_FALSE(ads->started);
  EXPECT_TRUE(ads->fullScreenLoads.empty());
  EXPECT_TRUE(ads->videoLoads.empty());
  EXPECT_FALSE(rating->created);
  EXPECT_TRUE(rating->shown.empty());
  EXPECT_EQ(rating->rateNowCalls, 0);
  EXPECT_FALSE(push->registered);
  EXPECT_FALSE(social->ready);
  EXPECT_TRUE(social->logIns.empty());
}

// Two requests give two loads, so a request is neither merged with nor blocked by an earlier one.
// Pausing hangs on the ad being presented, not on the request.
TEST_F(Rewards, FullScreenAdPausesAndItsClosingContinues) {
  economy().funCalGoogleVideo();
  economy().funCalGoogleVideo();
  EXPECT_EQ(app().ads->fullScreenLoads, (std::vector<std::string>{"unit-full", "unit-full"}));
  app().ads->raisePresented();
  EXPECT_EQ(host().pauses, 1);
  app().ads->raiseDismissed();
  EXPECT_EQ(host().continues, 1);
}

TEST_F(Rewards, VideoButtonAsksForARewardedVideo) {
  economy().earnCoins(0);
  tap("mcEarnCoins.mcWatchVideo");
  EXPECT_EQ(app().ads->videoLoads, std::vector<std::string>{"unit-video"});
  // Taken after the panel is open, so that writes made while opening it cannot satisfy the
  // comparison below.
  int writes = host().writes;
  // Coins follow the reports, not the requests: one video was asked for, yet three reports pay 3 x
  // 10 = 30.
  for (int i = 1; i <= 3; ++i) app().ads->raiseRewarded();
  EXPECT_EQ(host().coins, 30);
  EXPECT_EQ(text("mcEarnCoins.txtCoins"), "30");
  EXPECT_GT(host().writes, writes);
  EXPECT_TRUE(visible("mcEarnCoins"));  // opened from the hub's button it stays open
}

TEST_F(Rewards, ShareLogsInFirstThenPaysFiftyOnce) {
  host().flag(Flag::isGiftBoxAvaiable) = false;  // a share pays also when the gift is not due
  host().lastGift = 1600000000;
  economy().earnCoins(0);
  // Drops whatever opening the panel has requested, so the count of one further down covers the
  // refresh after the payment only.
  http().pending.clear();
  tap("mcEarnCoins.mcFBShare.btnFBShare");
  ASSERT_EQ(app().social->logIns.size(), 1u);
  EXPECT_EQ(app().social->logIns[0], std::vector<std::string>{"public_profile"});
  EXPECT_TRUE(app().social->shares.empty());  // no dialog after the log-in

  // The log-in report does not resume the share; the player has to press the button a second time.
  app().social->raiseLoggedIn();
  tap("mcEarnCoins.mcFBShare.btnFBShare");
  ASSERT_EQ(app().social->shares.size(), 1u);
  const auto& share = app().social->shares[0];
  EXPECT_EQ(share.title, "Mirevault");
  EXPECT_EQ(share.text, "I Like this Game");
  EXPECT_EQ(share.link, "https://store.test/app");
  EXPECT_EQ(share.picture, "https://assets.test/share.png");

  ASSERT_TRUE(app().social->finishShare(Share::Finished));
  EXPECT_EQ(host().coins, 50);
  EXPECT_FALSE(host().flag(Flag::isFacebookAvaiable));
  // The fallback is true, so a flag that was never written to the save fails here too.
  EXPECT_FALSE(host().save->getBool("isFacebookAvaiable", true));
  EXPECT_EQ(clip("mcEarnCoins.mcFBShare").currentFrame(), 2);
  EXPECT_EQ(http().pending.size(), 1u);  // the refresh checks the gift again

  // Taken: presses on the entry do nothing, and a late second report pays nothing.
  tap("mcEarnCoins.mcFBShare");
  EXPECT_EQ(app().social->shares.size(), 1u);
  // Calls the payment directly, past the button and the dialog. The total must stay at 50 instead
  // of reaching 100, so the payment itself has to refuse a share already taken.
  economy().earn().FBShareSuccess();
  EXPECT_EQ(host().coins, 50);
}

// Both dialogs open while the share is still on offer, so a check made at opening time cannot stop
// the second payment. It has to be refused when the outcome arrives.
TEST_F(Rewards, TwoDialogsFinishedPayOnce) {
  app().social->loggedIn = true;
  economy().services().postFun();
  auto first = std::move(app().social->pending);
  economy().services().postFun();
  first(Share::Finished);
  app().social->finishShare(Share::Finished);
  EXPECT_EQ(host().coins, 50);
}

TEST_F(Rewards, CancelledOrFailedSharesAndLogInsChangeNothing) {
  app().social->loggedIn = true;
  // The flag stays true after each outcome, so the second pass opens a dialog again without any
  // reset.
  for (Share outcome : {Share::Cancelled, Share::Failed}) {
    economy().services().postFun();
    app().social->finishShare(outcome);
  }
  app().social->raiseLogInCancelled();
  app().social->raiseLogInFailed();
  app().social->raiseLoggedOut();
  EXPECT_EQ(host().coins, 0);
  EXPECT_TRUE(host().flag(Flag::isFacebookAvaiable));
}

// Frame 2 is the taken look of a share entry. The Twitter entry is checked as well, to show that
// the taken state belongs to one entry and does not spread to its neighbour.
TEST_F(Rewards, TakenShareStaysTakenAfterARestart) {
  host().flag(Flag::isFacebookAvaiable) = false;
  restart();
  economy().earnCoins(0);
  EXPECT_EQ(clip("mcEarnCoins.mcFBShare").currentFrame(), 2);
  EXPECT_EQ(clip("mcEarnCoins.mcTwitterShare").currentFrame(), 1);
}

// checkRFun() respects the rated mark, so the list of prompts stays at one after the second call.
// rFun() ignores it and goes to the rating page even though rated is true by then. The prompt's
// message also differs from the text given at start-up.
TEST_F(Rewards, RatingPromptUnlessRatedAndTheRatingPageAlways) {
  economy().checkRFun();
  ASSERT_EQ(app().rating->shown.size(), 1u);
  EXPECT_EQ(app().rating->shown[0].title, "Rate This App");
  EXPECT_EQ(app().rating->shown[0].message, "Please rate this if you like it!");
  app().rating->rated = true;
  economy().checkRFun();
  EXPECT_EQ(app().rating->shown.size(), 1u);
  economy().rFun();
  EXPECT_EQ(app().rating->rateNowCalls, 1);
}

TEST_F(Rewards, PromotionPageOpensThroughTheOpener) {
  economy().earnCoins(0);
  tap("mcEarnCoins.btnGetPromoCode");
  ASSERT_EQ(host().browser.opened.size(), 1u);
  // The opener receives the program and the page as separate arguments, not as one command line.
  EXPECT_EQ(host().browser.opened[0], (std::vector<std::string>{"xdg-open", "https://promo.test/page"}));
}

TEST_F(Rewards, RequestErrorsOfTheAdServiceAreIgnored) {
  struct Throwing : services::NullAdService {
    void loadFullScreen(const std::string&) override { throw std::runtime_error("no fill"); }
    // Throws an int on purpose: a handler for std::exception alone would let it through, so the
    // video request needs a catch-all.
    void loadRewardedVideo(const std::string&) override { throw 7; }
  };
  auto ads = std::make_shared<Throwing>();
  // The other three services are null, which the constructor has to accept.
  OutsideServices s(host(), {ads, nullptr, nullptr, nullptr}, config_.services);
  EXPECT_NO_THROW(s.funCalGoogleVideo());
  EXPECT_NO_THROW(s.displayIncentivizedAd());
  EXPECT_EQ(host().coins, 0);
}

// The gift's draw is fixed at 1, which pays 100. Two videos bring 2 x 10 = 20 coins, still too
// few, so the earn panel stays and the walkthrough popup keeps frame 2. The gift lifts the total
// to 20 + 100 = 120, which closes the panel and returns the popup to frame 1. Nothing is deducted
// yet, as the 120 shows.
TEST_F(Rewards, WalkthroughWaitsThroughSmallGainsThenAGiftBringsItBack) {
  economy().gift().setDraw([] { return 1; });
  economy().walkthroughFun(50);
  tap("mcWalkthrough.btnConfirm");
  app().ads->raiseRewarded();
  app().ads->raiseRewarded();
  EXPECT_EQ(host().coins, 20);
  EXPECT_TRUE(visible("mcEarnCoins"));
  EXPECT_EQ(clip("mcWalkthrough").currentFrame(), 2);
  EXPECT_EQ(text("mcWalkthrough.txtCoins"), "20");
  tap("mcEarnCoins.mcGiftBox");
  // The opening waits for the server's time; the coins are paid once the animation has played.
  http().answerTime(1700000000);
  playOpening();
  EXPECT_EQ(host().coins, 120);
  EXPECT_FALSE(visible("mcEarnCoins"));
  EXPECT_EQ(clip("mcWalkthrough").currentFrame(), 1);
}

TEST_F(Rewards, LanguageChangeReachesThePanelsTexts) {
  economy().earnCoins(0);
  // Changed while the panel is open, so its texts must switch in place, without the panel being
  // opened again.
  host().language = "french";
  economy().onLanguageChanged();
  for (const char* path : {"mcEarnCoins.dtxt", "mcEarnCoins.mcSeverNotConnect.txt", "mcEarnCoins.mcSeverNotConnect.dtxt1",
                           "mcEarnCoins.mcGiftNotFound.txt"})
    EXPECT_EQ(clip(path).currentLabel(), "french") << path;
}

}  // namespace
}  // namespace mv::hub::economy::testing
