// The pointer shows the hand over what takes a tap, in the hub and inside a module alike.
#include "mv/stage/stage.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

// Moves the pointer over controls in the hub and in a loaded game and asks the stage whether it
// wants the hand cursor. The first test follows a player from the section page into the game,
// because the later controls are reachable only after the earlier taps. The second one probes
// points across the width of the earn panel's entries.
TEST_F(PlayerTest, HandCursorOverButtonsAndHotspotsOfTheModule) {
  startHub(returningPlayer(10));
  toSection1();
  d.move("earnbtn");
  EXPECT_TRUE(d.stage().wantsHandCursor()) << "the hub's earn button";
  d.tap("TotalLevel.L1");
  d.advance(4500);
  for (const char* path : {"gameMc.playbtn"}) {
    d.move(path);
    EXPECT_TRUE(d.stage().wantsHandCursor()) << path;
  }
  d.tap("gameMc.playbtn");
  d.advance(250);
  d.tap("gameMc.backbtn");
  d.advance(270);
  for (const char* path : {"gameMc.zoom5", "gameMc.zoom3", "gameMc.pausebut", "gameMc.menubtn.MainMeneumc",
                           "gameMc.walkbtn.mcc", "gameMc.langbtn.lan_btn", "gameMc.ratebtn", "gameMc.sharebtn"}) {
    d.move(path);
    EXPECT_TRUE(d.stage().wantsHandCursor()) << path;
  }
  d.tap("gameMc.zoom5");
  d.advance(40);
  d.move("gameMc.hint1");
  EXPECT_TRUE(d.stage().wantsHandCursor()) << "hint1";
  d.move(stage::Point{200, 300});  // the bare sand
  // The counterpart to the checks above: a stage that asked for the hand everywhere would fail
  // here.
  EXPECT_FALSE(d.stage().wantsHandCursor());
}

}  // namespace
}  // namespace mv::hub::player

namespace mv::hub::player {
namespace {

// Each entry of the earn panel answers a tap anywhere on it, its caption included.
TEST_F(PlayerTest, EarnPanelEntriesTakeTapsOnTheirWholeBody) {
  // This service keeps a list of the log-ins asked for, which lets the test count the taps that
  // arrived.
  auto social = std::make_shared<services::NullSocialService>();
  testing::HubDriverOptions o;
  o.services.social = social;
  startHub(nullptr, o);
  toSection1();
  d.tap("earnbtn");
  d.shot("earn-panel.png");
  stage::Rect b = d.bounds("mcEarnCoins.mcFBShare");
  std::size_t asked = 0;
  for (double fx : {0.1, 0.3, 0.5, 0.7, 0.9}) {
    // Points are fractions of the entry's bounds: an entry at x 100 and 200 wide is tapped at 120,
    // 160, 200, 240 and 280.
    stage::Point at{b.x + b.width * fx, b.y + b.height * 0.5};
    d.move(at);
    EXPECT_TRUE(d.stage().wantsHandCursor()) << "the share entry at " << fx << " of its width";
    d.tap(at);
    // Each tap must add exactly one request, so the list grows from 1 to 5.
    EXPECT_EQ(social->logIns.size(), ++asked) << "the share entry at " << fx << " of its width";
  }
  for (const char* entry : {"mcEarnCoins.mcWatchVideo", "mcEarnCoins.btnGetPromoCode"}) {
    stage::Rect e = d.bounds(entry);
    for (double fx : {0.1, 0.5, 0.9}) {
      stage::DisplayObject* t = d.targetAt({e.x + e.width * fx, e.y + e.height * 0.5});
      // Dropping the 12 characters of "mcEarnCoins." leaves the entry's own name, which also
      // appears in the path of a child such as its caption.
      EXPECT_TRUE(t && d.pathOf(*t).find(std::string(entry).substr(12)) != std::string::npos)
          << entry << " at " << fx << ": " << (t ? d.pathOf(*t) : "nothing");
    }
  }
}

}  // namespace
}  // namespace mv::hub::player
