// Pick-ups, landing, removal and compaction, record entries, hover and scrolling.
#include <cmath>
#include <gtest/gtest.h>

#include "harness.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/tweens.hpp"

namespace {

using fwtest::Game;

// Puts `items` into the inventory as pick-ups do, one flight after the other.
void hold(Game& g, std::initializer_list<int> items) {
  for (int item : items) {
    // ASSERT_TRUE returns from this helper only, so a refused pick-up skips the remaining items
    // while the calling test runs on and shows the gap in its slot checks.
    ASSERT_TRUE(g.mc().clickFunction(item, ""));
    // 800 ms outlasts a whole flight: the first test below finds input still locked 690 ms after
    // the tap and unlocked 40 ms later. Each item has therefore landed before the next one starts.
    g.d().advance(800);
  }
}

TEST(Inventory, PickUpFliesLandsSavesAndUnlocks) {
  Game g;
  g.newGame();
  g.d().tap("gameMc.pt1");
  // Both effects happen inside the tap itself, before any time passes, so the picture cannot be
  // picked up a second time while its copy is in the air.
  EXPECT_FALSE(g.mc().mouseEnabled());
  EXPECT_FALSE(g.d().visible("gameMc.pt1"));
  g.d().advance(690);
  EXPECT_FALSE(g.mc().mouseEnabled());
  g.d().advance(40);
  EXPECT_TRUE(g.mc().mouseEnabled());
  EXPECT_EQ(g.slots(), std::vector<int>{1});
  EXPECT_EQ(g.record().getString("saved"), "saved");
  EXPECT_TRUE(g.record().getBool("key_taken"));
  EXPECT_TRUE(g.data().key_taken);
  // A filled slot is stored under "inven" plus its slot number as four values. The item number
  // stands at index 2 and the name "i" plus that number at index 3.
  auto a = g.record().getArray("inven1");
  ASSERT_TRUE(a && a->size() == 4);
  EXPECT_EQ(a->at(3).asString(), "i1");
  EXPECT_EQ(g.mc().slot(1)->strName, "i1");
  EXPECT_EQ(g.soundCount("itemcollect_2"), 1);
}

TEST(Inventory, PickUpWhileScrolledFliesToNumsPlusSlotYPlus70) {
  // Eleven slots leave room for the seven items held first and for the eighth that is measured in
  // flight.
  Game g(21, [](auto& s) { s.inventaryitemcount = 11; });
  g.newGame();
  hold(g, {1, 2, 4, 1, 2, 4, 1});
  g.mc().update(1);
  // update sets nums at once, but the container eases towards it. Waiting here lets that movement
  // end, so that only the flight moves in the measurements below.
  g.d().advance(600);
  // Seven filled slots: the seventh stands whole above the down tab.
  const double nums = -std::floor(g.mc().slot(7)->y() + 35 + 36 - 410 + 0.5);
  // The floor of the value plus 0.5 rounds to the nearest whole pixel, and the minus sign makes
  // nums negative because the container moves up.
  ASSERT_EQ(g.mc().nums, nums);
  g.d().move({300, 300});
  ASSERT_TRUE(g.mc().clickFunction(3, ""));
  // The flying picture is added as the last child of the controller. It must be fetched straight
  // after clickFunction, before anything else can be added on top.
  auto* fly = g.mc().childAt(g.mc().numChildren() - 1);
  ASSERT_NE(fly, nullptr);
  mv::stage::Point start{fly->x(), fly->y()};
  double tx = g.mc().getChildByName("mcContent")->x() + 70;
  // Slot 8 is the first free one and so the target. Its y is relative to the scrolled container,
  // so nums has to be added to get the height at which the picture really arrives.
  double ty = nums + g.mc().slot(8)->y() + 70;
  std::int64_t t0 = g.d().now();
  g.d().advance(480);
  // The picture moves on ticks only, at 30 a second, so its position at 480 ms is the one set by
  // the latest tick. This starts one tick above the estimate (for t0 = 0, 480 * 30 / 1000 + 1 =
  // 15) and the loop steps back to the last tick not later than t0 + 480.
  std::int64_t n = (t0 + 480) * 30 / 1000 + 1;
  while (mv::stage::Stage::tickTime(n) > t0 + 480) --n;
  double f = mv::stage::easeValue(mv::stage::Ease::Out,
                                  static_cast<double>(mv::stage::Stage::tickTime(n) - t0) / 500.0);
  EXPECT_NEAR(fly->x(), start.x + (tx - start.x) * f, 0.5);
  EXPECT_NEAR(fly->y(), start.y + (ty - start.y) * f, 0.5);
  EXPECT_NEAR(fly->scaleX(), 1 + (0.5 - 1) * f, 0.01);
  g.d().advance(400);
  EXPECT_EQ(g.mc().clipAt("mcContent.mcContainer")->y(), nums);  // the panel did not move
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 2, 4, 1, 2, 4, 1, 3}));
}

TEST(Inventory, TwoFlightsNeverShareASlotAndAFullInventoryDoesNothing) {
  Game g(21, [](auto& s) { s.inventaryitemcount = 3; });
  g.newGame();
  EXPECT_TRUE(g.mc().clickFunction(1, ""));
  // The second pick-up is accepted while the first is still flying. Slot 1 already counts as taken
  // although nothing has landed there, so item 2 goes to slot 2.
  EXPECT_TRUE(g.mc().clickFunction(2, ""));
  g.d().advance(800);
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 2}));
  hold(g, {3});
  EXPECT_FALSE(g.mc().clickFunction(4, "gem2_taken"));
  EXPECT_TRUE(g.mc().mouseEnabled());
  // A full flight's time passes before the flag is checked, so a late landing of the refused item
  // would show up too.
  g.d().advance(800);
  EXPECT_FALSE(g.data().gem2_taken);
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 2, 3}));
}

TEST(Inventory, FullInventoryLeavesTheControllersPickUpWired) {
  Game g(21, [](auto& s) { s.inventaryitemcount = 1; });
  g.newGame();
  hold(g, {3});
  g.d().tap("gameMc.pt1");
  g.d().advance(800);
  EXPECT_TRUE(g.d().visible("gameMc.pt1"));
  EXPECT_FALSE(g.data().key_taken);
  EXPECT_TRUE(g.mc().mouseEnabled());
}

TEST(Inventory, RemovalOfTheLastAndOfAMiddleSlot) {
  Game g;
  g.newGame();
  hold(g, {1, 2, 3});
  // visiblefalse takes an item number, not a slot number; the two merely coincide here.
  g.mc().visiblefalse(3);
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(g.mc().slot(3)->visible());
  EXPECT_EQ(g.recordSlots(), (std::vector<int>{1, 2}));
  // A freed slot keeps its record entry as an empty array, and does not lose the key.
  EXPECT_TRUE(g.record().getArray("inven3")->empty());

  hold(g, {4});
  // Slots 1, 2 and 3 show items 1, 2 and 4. Removing item 2 moves item 4 down into slot 2 and
  // leaves slot 3 free, in the record as well as on the stage.
  g.mc().visiblefalse(2);
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 4}));
  EXPECT_TRUE(g.mc().slot(2)->visible());
  EXPECT_FALSE(g.mc().slot(3)->visible());
  EXPECT_EQ(g.recordSlots(), (std::vector<int>{1, 4}));
  EXPECT_EQ(g.mc().slot(2)->strName, "i4");
  g.mc().visiblefalse(3);  // no slot shows it: nothing
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 4}));
}

TEST(Inventory, TwoSlotsWithTheSameItemLoseTheLowerOne) {
  Game g;
  g.newGame();
  hold(g, {3, 1, 3});
  // The search runs from slot 1 upwards: {3, 1, 3} loses its first 3 and closes up to {1, 3}.
  // Taking the upper one would have left {3, 1}.
  g.mc().visiblefalse(3);
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 3}));
}

TEST(Inventory, CompactionCarriesAHiddenOpenerAlong) {
  Game g;
  g.newGame();
  hold(g, {1, 3, 2});
  g.d().press(g.slotPath(3));  // the box opens its inner view
  g.d().release();
  ASSERT_EQ(g.label(), "iner1");
  // lastobj names the slot, not the item: slot 3 shows item 2 here, yet the value is "i3". The
  // item's own name is in the slot's strName.
  EXPECT_EQ(g.mc().lastobj, "i3");
  g.mc().visiblefalse(1);
  EXPECT_EQ(g.slots(), (std::vector<int>{3, 2}));
  EXPECT_FALSE(g.mc().slot(2)->visible());
  // The hidden opener moved from slot 3 to slot 2, and lastobj moved with it. Closing the inner
  // view shows the slot that lastobj names, so a stale "i3" would leave the box hidden in slot 2.
  EXPECT_EQ(g.mc().lastobj, "i2");
  auto a = g.record().getArray("inven2");
  EXPECT_TRUE(a->at(1).asBool());  // stored as visible
  g.go("gameMc.closeBtn");
  EXPECT_EQ(g.label(), "main1");
  EXPECT_TRUE(g.mc().slot(2)->visible());
}

TEST(Inventory, BadSlotEntriesRestoreAsFreeSlots) {
  Game g;
  auto r = mv::amf::Object::create({{"saved", "saved"}, {"labelname", "main1"}});
  r->set("inven1", mv::amf::Array::create({true, true, 2, "i2"}));
  r->set("inven2", mv::amf::Array::create({true, true, 99, "i99"}));
  r->set("inven3", "junk");
  // An item number must be whole, so 2.5 is refused even though the name beside it is that of a
  // real item.
  r->set("inven4", mv::amf::Array::create({true, true, 2.5, "i2"}));
  r->set("inven5", mv::amf::Array::create({true}));
  g.hub.records[2] = r;
  g.open();
  g.continueGame();
  EXPECT_EQ(g.slots(), std::vector<int>{2});
  for (int k = 2; k <= 5; ++k) EXPECT_FALSE(g.mc().placed(k)) << k;
  // The refused entries do not block their slots: the next pick-up lands in slot 2, directly
  // behind the restored one.
  hold(g, {4});
  EXPECT_EQ(g.slots(), (std::vector<int>{2, 4}));
}

TEST(Inventory, HoverNamePerTooltipMode) {
  for (int column : {21, 38}) {
    SCOPED_TRACE(column);
    Game g(column);
    g.newGame();
    hold(g, {2});
    // Column 21 shows the name field only while the pointer is over a slot. Column 38 leaves the
    // field visible and empties its text instead.
    bool showHide = column == 21;
    EXPECT_EQ(g.d().visible("gameMc.txtObject"), !showHide);
    g.d().move(g.slotPath(1));
    EXPECT_EQ(g.d().text("gameMc.txtObject"), "Box");
    EXPECT_TRUE(g.d().visible("gameMc.txtObject"));
    g.d().move({100, 300});
    EXPECT_EQ(g.d().visible("gameMc.txtObject"), !showHide);
    if (!showHide) {
      EXPECT_EQ(g.d().text("gameMc.txtObject"), "");
    }
  }
}

// The column scrolls by its filled slots (the free ones are hidden): nothing while they fit in
// the window, and at fraction 1 the last filled slot stands above the down tab.
TEST(Inventory, ScrollOffsetsFollowTheFilledSlots) {
  Game g(21, [](auto& s) { s.inventaryitemcount = 11; });
  g.newGame();
  g.mc().update(0.5);
  EXPECT_EQ(g.mc().nums, 0);
  hold(g, {1, 2, 3, 4, 1});
  g.mc().update(1);
  EXPECT_EQ(g.mc().nums, 0);  // five fit
  hold(g, {2, 3, 4, 1, 2});
  const double overflow = g.mc().slot(10)->y() + 35 + 36 - 410;
  g.mc().update(0.5);
  // Halves round up before the sign is turned: an overflow of 101 at fraction 0.5 would give 50.5,
  // then 51, and nums would be -51.
  EXPECT_EQ(g.mc().nums, -std::floor(overflow * 0.5 + 0.5));
  g.d().advance(600);
  EXPECT_EQ(g.mc().clipAt("mcContent.mcContainer")->y(), g.mc().nums);
  g.mc().update(0);
  EXPECT_EQ(g.mc().nums, 0);
}

TEST(Inventory, ContinuedGameShowsAnItemHiddenWhenSaved) {
  Game g;
  g.newGame();
  hold(g, {2});
  g.go("gameMc.zoom1");
  g.d().press(g.slotPath(1));
  g.d().release();
  ASSERT_EQ(g.label(), "iner1");
  g.reopen();
  g.continueGame();
  // The inner view was open when the game closed, but only room and zoom views write the resume
  // label, so play continues in "zoom1" with the box shown again.
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_TRUE(g.mc().slot(1)->visible());
}

}  // namespace

namespace {

// A reward that sends the controller elsewhere: the picture keeps flying and lands.
TEST(Inventory, FlightSurvivesAViewChange) {
  Game g;
  g.newGame();
  ASSERT_TRUE(g.mc().clickFunction(4, "gem2_taken"));
  // The jump comes while the picture is in the air. The flag, the slot and the unlocking all
  // depend on the landing, so a flight that ended with its view would leave input locked.
  g.mc().gotoView("main2");
  g.d().advance(800);
  EXPECT_EQ(g.label(), "main2");
  EXPECT_EQ(g.slots(), std::vector<int>{4});
  EXPECT_TRUE(g.data().gem2_taken);
  EXPECT_TRUE(g.mc().mouseEnabled());
}

TEST(Inventory, LanguageChangesDuringPlayThenAPickUp) {
  Game g;
  g.newGame();
  g.getAccess("german");
  g.getAccess("french");
  g.pick("gameMc.pt1");
  EXPECT_EQ(g.slots(), std::vector<int>{1});
  // The item is read from the hub's own record, which shows that the language changes did not
  // detach the game from it.
  EXPECT_EQ(g.hub.Game(2)->getArray("inven1")->at(2).asInt(), 1);
  EXPECT_TRUE(g.hub.Game(2)->getBool("key_taken"));
}

}  // namespace
