// Start-up, the title, the first-run screen and the level-screen controls.
#include "hub_fixture.hpp"

namespace mv::hub::test {
namespace {

using Keys = std::vector<std::string>;

// Follows the file step by step: start-up writes the gift keys and the balance, entering "lang"
// adds lang_var and odladded, and the next run then goes from the title straight to the level
// screen.
TEST_F(HubTest, FirstRunGoesThroughLangOnceAndTheFileGrowsByItsKeys) {
  startHub();
  EXPECT_EQ(hub().currentFrame(), 1);
  EXPECT_FALSE(d.visible("LoaderAnim"));
  EXPECT_FALSE(d.visible("popupMc"));
  EXPECT_EQ(savedKeys(), (Keys{"data", "giftBox", "isGiftBoxAvaiable", "tcoin"}));
  EXPECT_EQ(savedText("giftBox"), "true");
  EXPECT_EQ(savedText("isGiftBoxAvaiable"), "true");
  EXPECT_EQ(savedText("tcoin"), "0");
  // Start-up alone must not create the legacy file; that happens only with the merge on "lang".
  EXPECT_FALSE(std::filesystem::exists(legacyPath()));

  d.tap("Titlecontinue34");
  EXPECT_EQ(label(), "lang");
  // Both keys are saved on entering "lang", not on leaving it, so quitting on that screen is
  // enough to have seen it.
  EXPECT_EQ(savedKeys(), (Keys{"data", "giftBox", "isGiftBoxAvaiable", "lang_var", "odladded", "tcoin"}));
  EXPECT_EQ(savedText("lang_var"), "true");
  // The merge leaves a legacy file holding 0 even when there was none.
  EXPECT_EQ(testing::describe(legacy("TolalCoinCount")), "0");

  // Leaving on "lang" still skips it next time.
  d.restart();
  EXPECT_EQ(hub().currentFrame(), 1);
  d.tap("Titlecontinue34");
  EXPECT_EQ(label(), "levelselect");
}

// The null services keep what they are given, which lets the test read back that each one was
// started and with which settings.
TEST_F(HubTest, StartUpSetsItsServicesAndSettingsGoing) {
  auto ads = std::make_shared<services::NullAdService>();
  auto rating = std::make_shared<services::NullRatingPrompt>();
  auto push = std::make_shared<services::NullPushService>();
  auto social = std::make_shared<services::NullSocialService>();
  testing::HubDriverOptions o;
  o.services.ads = ads;
  o.services.rating = rating;
  o.services.push = push;
  o.services.social = social;
  o.settings.storePage = "https://store.test.invalid/app";
  startHub(o);
  EXPECT_TRUE(ads->started);
  EXPECT_EQ(ads->units.banner, o.settings.bannerAdUnit);
  EXPECT_EQ(rating->title, "Rate This App");
  EXPECT_EQ(rating->text, "If you like this app, Please rate it 5 stars!");
  EXPECT_FALSE(rating->autoPrompt);
  EXPECT_TRUE(push->registered);
  EXPECT_EQ(social->appId, o.settings.facebookAppId);
  EXPECT_EQ(hub()._urlStr, "https://store.test.invalid/app");
  // In seconds; this is the idle time after which the pause popup opens.
  EXPECT_EQ(d.lifecycle().inactivityThreshold(), 40);
  // Language numbers index this array directly: entry 18 is the language with str3 "18".
  EXPECT_EQ(hub().LanguageArray[18], "Chinesesimplified");
  EXPECT_EQ(hub().languge, "english");
  EXPECT_EQ(hub().currentLevel, "levelselect");
  for (int n : {1, 50, 100}) ASSERT_TRUE(hub().gameRecord(n)) << n;
  // Records exist for games 1 to 100; a number on either side gives null, so callers have to
  // check.
  EXPECT_FALSE(hub().gameRecord(0));
  EXPECT_FALSE(hub().gameRecord(101));
}

// Despite its name, effectsoundoff is true while the sound is on: true goes with frame 1 of
// btnMute, false with frame 2. Both ways of switching must save at once.
TEST_F(HubTest, SoundSwitchFollowsTheFileAndTheGamesSwitch) {
  startHub();
  toLevelSelect();
  EXPECT_EQ(d.currentFrame("btnMute"), 1);
  d.tap("btnMute");
  EXPECT_EQ(d.currentFrame("btnMute"), 2);
  EXPECT_FALSE(hub().effectsoundoff);
  EXPECT_EQ(savedText("effectsoundoff"), "false");
  d.tap("btnMute");
  EXPECT_EQ(d.currentFrame("btnMute"), 1);
  EXPECT_EQ(savedText("effectsoundoff"), "true");

  // A game's switch changes no hub clip; the next level screen shows it.
  hub().mutefun();
  EXPECT_EQ(savedText("effectsoundoff"), "false");
  EXPECT_EQ(d.currentFrame("btnMute"), 1);
  d.tap("b2");
  EXPECT_EQ(d.currentFrame("btnMute"), 2);

  d.restart();
  EXPECT_FALSE(hub().effectsoundoff);
}

// A save from a player who never used the switch has no effectsoundoff key, and a missing key has
// to mean sound on.
TEST_F(HubTest, SoundStaysOnWhenTheSwitchWasNeverTouched) {
  startHub();
  toLevelSelect();
  d.restart();
  EXPECT_TRUE(hub().effectsoundoff);
  toLevelSelect();
  EXPECT_EQ(d.currentFrame("btnMute"), 1);
}

// There are two ways out of the panel: its skip button, and entering a level screen, which hides
// panel and button together.
TEST_F(HubTest, HowToPlayShowsUntilSkippedOrALevelScreenIsEntered) {
  startHub();
  toLevelSelect();
  EXPECT_FALSE(d.visible("playpanel"));
  EXPECT_FALSE(d.visible("skipbtn"));
  d.tap("playbtn1");
  EXPECT_TRUE(d.visible("playpanel"));
  EXPECT_TRUE(d.visible("skipbtn"));
  d.frames(200);  // loops on its frames 2..end
  EXPECT_GE(d.currentFrame("playpanel"), 2);
  d.tap("skipbtn");
  EXPECT_FALSE(d.visible("playpanel"));

  // Opening it again after a skip checks that skipping did not disable it; the second opening is
  // then ended by the screen change alone.
  d.tap("playbtn1");
  d.tap("skipbtn");
  d.tap("playbtn1");
  hub().gotoAndStop("g1");
  EXPECT_FALSE(d.visible("playpanel"));
  EXPECT_FALSE(d.visible("skipbtn"));
}

// The text has to be filled in anew on each screen that shows it, so it is checked on the level
// screen and again on a section page.
TEST_F(HubTest, CoinTextShowsTheBalanceOnEveryLevelScreen) {
  ObjectPtr save = returningPlayer();
  save->set("tcoin", 345);
  writeSave(save);
  startHub();
  toLevelSelect();
  EXPECT_EQ(d.text("coinTxt"), "345");
  d.tap("b4");
  EXPECT_EQ(d.text("coinTxt"), "345");
}

TEST_F(HubTest, SpinnerShowsInTheCurrentLanguage) {
  ObjectPtr save = returningPlayer();
  save->set("languge", "german");
  save->set("str3", "5");
  writeSave(save);
  startHub();
  hub().startanim();
  EXPECT_TRUE(d.visible("LoaderAnim"));
  // The label follows the restored language without the player having opened a language panel in
  // this run.
  EXPECT_EQ(d.currentLabel("LoaderAnim.txt"), "german");
  EXPECT_TRUE(d.clip("LoaderAnim.Mc").isPlaying());
  hub().stopanim();
  EXPECT_FALSE(d.visible("LoaderAnim"));
  // Hiding the spinner also has to stop its inner clip, which would otherwise go on playing
  // unseen.
  EXPECT_FALSE(d.clip("LoaderAnim.Mc").isPlaying());
}

}  // namespace
}  // namespace mv::hub::test
