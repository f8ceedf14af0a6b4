// Game 1's inventory column with twelve items: a 410-unit window that scrolls by its filled slots,
// draws and takes taps only inside itself, and lies under the HUD.
#include <vector>

#include "mv/stage/clip.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

// Game 1 saved on the beach holding items 1..12.
amf::ObjectPtr twelveItems(amf::ObjectPtr save) {
  amf::ObjectPtr record = amf::Object::create({{"saved", std::string("saved")},
                                               {"labelname", std::string("main1")},
                                               {"timeCount", 30}});
  for (int k = 1; k <= 12; ++k)
    record->set("inven" + std::to_string(k), amf::Array::create({true, true, k, "i" + std::to_string(k)}));
  save->set("Game1", record);
  return save;
}

TEST_F(PlayerTest, InventoryColumnIsAWindowOverTwelveItems) {
  startHub(twelveItems(returningPlayer()));
  openGame1();
  d.tap("gameMc.continuebtn");
  d.advance(300);
  ASSERT_EQ(d.currentLabel("gameMc"), "main1");
  auto slot = [](int k) { return "gameMc.mcContent.mcContainer.i" + std::to_string(k); };
  auto reachable = [&](int k) {
    try {
      d.tapPoint(slot(k));
      return true;
    } catch (const mv::testing::DriverError&) {
      return false;
    }
  };
  auto reachableSlots = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 12; ++k)
      if (reachable(k)) out.push_back(k);
    return out;
  };
  auto settle = [&] { d.advance(600); };

  // At the top: five slots show, the sixth is cut at the down tab, which takes the tap.
  EXPECT_EQ(reachableSlots(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_NO_THROW(d.tapPoint("gameMc.mcScrollbar.downTab"));
  d.shot("inventory-12-top.png");

  // Seven steps of one slot each reach the bottom: slots 8..12 show, the last whole.
  for (int i = 0; i < 7; ++i) {
    d.tap("gameMc.mcScrollbar.downTab");
    settle();
  }
  EXPECT_EQ(reachableSlots(), (std::vector<int>{8, 9, 10, 11, 12}));
  stage::Rect last = d.bounds(slot(12));
  EXPECT_LE(last.bottom(), 446);  // above the down tab
  d.shot("inventory-12-bottom.png");
  // The HUD lies above the column and keeps its taps over a scrolled column.
  stage::Clip& game = d.clip("gameMc");
  EXPECT_GT(game.getChildIndex(d.get("gameMc.sharebtn")), game.getChildIndex(d.get("gameMc.mcContent")));
  d.tapPoint("gameMc.sharebtn");
  d.tapPoint("gameMc.menubtn.MainMeneumc");
  // A further step changes nothing; one up shows slot 7 again.
  d.tap("gameMc.mcScrollbar.downTab");
  settle();
  EXPECT_EQ(reachableSlots(), (std::vector<int>{8, 9, 10, 11, 12}));
  d.tap("gameMc.mcScrollbar.upTab");
  settle();
  EXPECT_EQ(reachableSlots(), (std::vector<int>{7, 8, 9, 10, 11}));

  // The track's far end shows the filled slots' end, not an empty column.
  stage::Rect track = d.bounds("gameMc.mcScrollbar.bar");
  d.tap(stage::Point{track.x + track.width / 2, track.bottom() - 2});
  settle();
  EXPECT_EQ(reachableSlots(), (std::vector<int>{8, 9, 10, 11, 12}));

  // An item dragged out of the column shows over the scene and is used or goes home.
  d.drag(slot(12), stage::Point{300, 300});
  EXPECT_EQ(reachableSlots(), (std::vector<int>{8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace mv::hub::player
