// Link buttons, the social popup and the browser opener's refusals.
#include "hub_fixture.hpp"
#include "mv/hub/hub_clips.hpp"

namespace mv::hub::test {
namespace {

using Argv = std::vector<std::string>;

// Each opening is recorded as a list of arguments with the address as an element of its own, so no
// shell would split or interpret it.
TEST_F(HubTest, LinkButtonsOpenTheirPagesThroughAnArgumentVector) {
  writeSave(returningPlayer());
  startHub();
  toLevelSelect();
  // O1 answers taps although it is not in button mode.
  EXPECT_FALSE(d.clip("O1").buttonMode());
  d.tap("O1");
  d.tap("O1");
  // Two taps give exactly two openings; a handler registered twice would give four.
  ASSERT_EQ(browser->opened.size(), 2u);
  EXPECT_EQ(browser->opened[0], (Argv{"xdg-open", HubSettings().storePage}));
  // O1 reads the hub's store page at the moment of the tap.
  hub()._urlStr = "https://store.example.invalid/other";
  d.tap("O1");
  EXPECT_EQ(browser->opened.back(), (Argv{"xdg-open", "https://store.example.invalid/other"}));

  // Emptied so that the index below starts at 0 for A7.
  browser->opened.clear();
  for (int a = 7; a <= 16; ++a) d.tap("A" + std::to_string(a));
  ASSERT_EQ(browser->opened.size(), 10u);
  // Button number a uses entry a - 1 of the page list: A7 is the first opening, index 0, and must
  // hold otherAppPages[6].
  for (int a = 7; a <= 16; ++a)
    EXPECT_EQ(browser->opened[static_cast<std::size_t>(a - 7)][1], HubSettings().otherAppPages[static_cast<std::size_t>(a - 1)]);
  // Following a link leaves the hub on the screen it was on.
  EXPECT_EQ(d.currentLabel("HubRoot"), "levelselect");
}

TEST_F(HubTest, TheSocialPopupOpensItsPagesAndCloses) {
  writeSave(returningPlayer());
  startHub();
  toSection(1);
  d.tap("TotalLevel.L1");
  EXPECT_FALSE(d.visible("socialPopUps"));
  hub().child("socialPopUps")->setVisible(true);  // as a finished game shows it
  EXPECT_TRUE(d.clip("socialPopUps.twitter_btn").buttonMode());
  d.tap("socialPopUps.twitter_btn");
  d.tap("socialPopUps.google_btn");
  d.tap("socialPopUps.facebook_btn");
  HubSettings s;
  // The openings are listed in the order of the taps above.
  EXPECT_EQ(browser->opened, (std::vector<Argv>{{"xdg-open", s.twitterPage}, {"xdg-open", s.googlePage},
                                                {"xdg-open", s.facebookPage}}));
  // Opening a page does not close the popup; only mcClose does that here.
  EXPECT_TRUE(d.visible("socialPopUps"));
  d.tap("socialPopUps.mcClose");
  EXPECT_FALSE(d.visible("socialPopUps"));
  // Frame 2 returns it to its hidden frame 1.
  hub().child("socialPopUps")->setVisible(true);
  // The jump to frame 2 is undone within this call: the clip is back on frame 1 and hidden before
  // any time passes.
  d.clip("socialPopUps").gotoAndStop(2);
  EXPECT_EQ(d.currentFrame("socialPopUps"), 1);
  EXPECT_FALSE(d.visible("socialPopUps"));
}

// The check sits between the tap and the browser, so a bad address in the settings ends in no
// opening at all rather than in a failed one.
TEST_F(HubTest, OnlyWebAddressesAreOpened) {
  testing::HubDriverOptions o;
  o.settings.storePage = "file:///etc/passwd";
  // Entries 6 and 7 belong to A7 and A8. Passed on, "--help" would reach xdg-open as an option and
  // not as an address.
  o.settings.otherAppPages[6] = "--help";
  o.settings.otherAppPages[7] = "https://ok.example.invalid/a?b=1&c=2;d";
  writeSave(returningPlayer());
  startHub(o);
  toLevelSelect();
  d.tap("O1");
  d.tap("A7");
  d.tap("A8");
  // Three taps, one opening. The accepted address arrives unchanged, with its & and ; still inside
  // the one argument.
  ASSERT_EQ(browser->opened.size(), 1u);
  EXPECT_EQ(browser->opened[0], (Argv{"xdg-open", "https://ok.example.invalid/a?b=1&c=2;d"}));

  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme may be in either case, but it must be http or https at the very start, a host must
  // follow the two slashes, and a space or line break refuses the address.
  for (const Case& c : {Case{"https://a.example", true}, Case{"HTTP://a.example/x", true}, Case{"https://", false},
                        Case{"https:///x", false}, Case{"javascript:alert(1)", false}, Case{"ftp://a", false},
                        Case{"https://a b", false}, Case{"https://a\nb", false}, Case{"-https://a", false}, Case{"", false}})
    EXPECT_EQ(services::isWebAddress(c.url), c.ok) << c.url;
}

TEST_F(HubTest, TapsPassThroughTheDecorativeClips) {
  startHub();
  stage::Clip& glow = d.clip("titleGlow");
  stage::Clip& logo = d.clip("titleLogo");
  EXPECT_FALSE(glow.mouseEnabled());
  EXPECT_TRUE(glow.isPlaying());  // it keeps breathing
  EXPECT_FALSE(logo.mouseEnabled());
  EXPECT_FALSE(logo.mouseChildren());
  EXPECT_FALSE(logo.isPlaying());
  // The glow lies over the play button; the tap reaches the button.
  d.tap(stage::Point{214, 300});
  // The fixture wrote no save here, so the play button leads to "lang"; arriving there proves that
  // the button got the tap.
  EXPECT_EQ(label(), "lang");
}

TEST(HubSettings, AnAssetHostMovesTheAddressesOnIt) {
  HubSettings s;
  // Given without a closing slash; the setter adds one, so that the folder and image paths can be
  // appended directly.
  s.setAssetHost("https://127.0.0.1:8443");
  EXPECT_EQ(s.assetHost, "https://127.0.0.1:8443/");
  EXPECT_EQ(s.remoteAssetFolder, "https://127.0.0.1:8443/mirevault/modules/");
  EXPECT_EQ(s.shareImageUrl, "https://127.0.0.1:8443/mirevault/share.png");
  EXPECT_EQ(s.linkAddress("A16"), s.otherAppPages[15]);
  // The A buttons end at 16. Numbers outside 1 to 16 give an empty address instead of reading past
  // the list.
  EXPECT_EQ(s.linkAddress("A17"), "");
  EXPECT_EQ(s.linkAddress("A0"), "");
  EXPECT_EQ(s.linkAddress("O2"), s.storePageCopy);
}

}  // namespace
}  // namespace mv::hub::test
