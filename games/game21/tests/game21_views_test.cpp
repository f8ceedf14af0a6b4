// What the inventory does on a press and at a game start, and the pick-ups the rooms only show.
#include <set>
#include <string>
#include <vector>

#include "game21_harness.hpp"

namespace g21test {
namespace {

// The tests put a game into a chosen state through the harness, act on it with taps, drags and
// drops, then compare the view, the inventory, the flags and what is visible. Most are tables of
// cases, with a new game for each case so that nothing carries over. Where an action sets off
// movement, the test waits or steps frames before it reads the result. This helper gives the
// centre of a clip's bounds, so that a tap can be aimed at a spot on the stage instead of at a
// named clip.
mv::stage::Point middle(Game& g, const char* path) {
  const mv::stage::Rect r = g.d().bounds(path);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(Inventory, CupsOpenOneInnerViewTheItemsWithARuleAreDragged) {
  struct Case {
    int item;
    const char* view;  // "" : a drag, the room stays
  };
  const std::vector<Case> cases{{3, "iner5"}, {5, "iner5"}, {6, "iner5"}, {7, "iner5"}, {2, "iner1"},  {17, "iner4"},
                                {9, "iner10"}, {10, "iner11"}, {11, "iner6"}, {14, "iner8"}, {16, "iner2"}, {13, "iner7"},
                                {1, ""},       {4, ""},        {8, ""},       {12, ""},      {15, ""},      {18, ""}};
  for (const Case& c : cases) {
    Game g;
    // The item under test is the only one held.
    g.resume("main1", {}, {c.item});
    g.open(c.item);
    EXPECT_EQ(g.label(), *c.view ? c.view : "main1") << "item " << c.item;
    // The release follows the check, so what is compared is the state before the pointer is let
    // go.
    g.d().release();
  }
}

TEST(Inventory, TheStartRemovesWhatSolvedLocksAndTakenRewardsUsedUp) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<int> held, left;
  };
  // In the first case item 8 lies among the cups 3, 5, 6 and 7 and must be the one left. The last
  // case holds 2, 16 and 17 with no flag set and keeps them, which shows that in the case before
  // it the flags removed them.
  const std::vector<Case> cases{
      {{"puzzlesolved6"}, {3, 8, 5, 6, 7}, {8}},
      {{"obj_taken"}, {10, 11}, {11}},
      {{"readyhand_taken"}, {13, 18}, {18}},
      {{"puzzlesolved2", "puzzlesolved3", "puzzlesolved5"}, {2, 16, 17, 4}, {4}},
      {{}, {2, 16, 17}, {2, 16, 17}},
  };
  for (const Case& c : cases) {
    Game g;
    g.resume("main2", c.flags, c.held);
    // The lists are compared in order, so the items that stay must also keep their sequence.
    EXPECT_EQ(g.items(), c.left) << (c.flags.empty() ? "" : c.flags[0]);
  }
}

// The lever and the knob lock the input while they fit and again while they turn, and their hint
// goes once they have turned: watched frame by frame from the drop through the button's tap.
TEST(Devices, InputIsLockedWhileThePartFitsAndWhileItTurnsAndTheHintGoesOnceItHasTurned) {
  struct Case {
    const char* view;
    int item;
    std::string clip, zone, button, hint;
    int fitted, turned;  // the input comes back on these frames
  };
  const std::vector<Case> cases{{"zoom2", 1, "gameMc.lmc", "lhit", "lever", "gameMc.hint1", 11, 20},
                                {"zoom15", 12, "gameMc.dmc", "khit", "knob", "gameMc.hint4", 11, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    Game g;
    g.resume(c.view, {}, {c.item});
    ASSERT_TRUE(g.d().visible(c.hint));
    std::set<int> locked;
    int hintGone = 0;
    // Samples the clip's current frame: it is noted as locked if input is off, and hintGone keeps
    // the first frame without the hint, 0 meaning not seen yet.
    auto look = [&] {
      const int f = g.d().currentFrame(c.clip);
      if (!g.mc().mouseChildren()) locked.insert(f);
      if (!hintGone && !g.d().visible(c.hint)) hintGone = f;
    };
    auto watch = [&](auto done) {
      // Looks once before stepping, since the drop or the tap may already have changed something.
      look();
      // The limit of 120 ticks ends the loop if the label is never reached; the comparisons below
      // then decide.
      for (int tick = 0; tick < 120 && !done(); ++tick) {
        g.d().frames(1);
        look();
      }
    };
    g.d().drag("gameMc.mcContent.mcContainer.i" + std::to_string(g.slotOf(c.item)), c.clip + "." + c.zone);
    watch([&] { return g.d().currentLabel(c.clip) == "a2"; });
    g.d().tap(c.clip + "." + c.button);
    watch([&] { return g.d().currentLabel(c.clip) == "a3"; });

    // For the lever (11, 20) this gives frames 2 to 10 and 13 to 19, for the knob (11, 15) 2 to 10
    // and 13 to 14. Frames 11 and 12 must be open, because the button is tapped there. Whole sets
    // are compared, so a lock too many fails like one too few.
    std::set<int> expected;
    for (int f = 2; f < c.fitted; ++f) expected.insert(f);
    for (int f = c.fitted + 2; f < c.turned; ++f) expected.insert(f);
    EXPECT_EQ(locked, expected);
    EXPECT_EQ(hintGone, c.turned);
    EXPECT_TRUE(g.mc().mouseChildren());
  }
}

TEST(Drops, AnItemBesideItsZoneOrOnAnotherTargetGoesBackAndChangesNothing) {
  struct Case {
    const char* view;
    int item;
    const char* zone;  // "" : dropped beside the target
    std::vector<std::string> untouched;
  };
  // The first item is dropped beside its target, the others on a zone that belongs to a different
  // item. The flags listed are those a wrongly accepted drop could set.
  const std::vector<Case> cases{
      {"zoom2", 1, "", {"lever_hitted"}},
      {"zoom22", 8, "dmc.khit", {"key_hitted1", "finalkey_hitted"}},
      {"zoom11", 15, "dmc.khit", {"key_hitted1", "finalkey_hitted"}},
      {"zoom15", 18, "dmc.khit", {"knob_hitted", "hand_hitted"}},
  };
  for (const Case& c : cases) {
    Game g;
    g.resume(c.view, {}, {c.item});
    // The home position is read before the drag; the only item held sits in slot i1.
    const double x = g.d().x("gameMc.mcContent.mcContainer.i1"), y = g.d().y("gameMc.mcContent.mcContainer.i1");
    if (*c.zone) {
      g.dropItem(c.item, c.zone);
    } else {
      g.d().drag("gameMc.mcContent.mcContainer.i1", mv::stage::Point{560, 420});
      // Gives the slot time to travel back before its position is read.
      g.wait(40);
    }
    for (const std::string& f : c.untouched) EXPECT_FALSE(g.flag(f)) << c.view << " " << f;
    EXPECT_EQ(g.items(), std::vector<int>{c.item}) << c.view;
    EXPECT_EQ(g.slotOf(c.item), 1);
    EXPECT_EQ(g.d().x("gameMc.mcContent.mcContainer.i1"), x) << "the slot is back home";
    EXPECT_EQ(g.d().y("gameMc.mcContent.mcContainer.i1"), y);
  }
}

TEST(Records, AHostileSavedGameOpensInTheStudyWithoutWhatItCannotHold) {
  struct Case {
    const char* label;
    mv::amf::Value slot;
  };
  // The slots hold, in turn, an item number out of range, text in place of the number, an array
  // that is too short and no array at all. The labels "iner2" and "cong" do name views of the
  // game, yet the game must still open in main1.
  const std::vector<Case> cases{
      {"zoom99", mv::amf::Array::create({true, true, static_cast<std::int32_t>(99), "i99"})},
      {"iner2", mv::amf::Array::create({true, true, "seven", 3})},
      {"cong", mv::amf::Array::create({true})},
      {"", "not a slot"},
  };
  for (const Case& c : cases) {
    Game g;
    auto record = mv::amf::Object::create();
    record->set("saved", "saved");
    record->set("labelname", c.label);
    record->set("inven1", c.slot);
    // Text where a Boolean belongs, and below it a negative time.
    record->set("puzzlesolved1", "yes");
    record->set("timeCount", -40);
    // The record has to be in the hub before the game opens and continues from it.
    g.hub.records[21] = record;
    g.open();
    g.continueGame();
    EXPECT_EQ(g.label(), "main1") << c.label;
    // An empty inventory passes too; the rule is only that no item outside 1 to 18 gets in.
    for (int item : g.items()) EXPECT_TRUE(item >= 1 && item <= 18) << c.label << " holds item " << item;
    g.go("zoom3");
    EXPECT_EQ(g.label(), "zoom3") << "the game goes on";
  }
}

TEST(Rooms, TheLeverAndTheCupStandInTheirRoomsButAreTakenOnlyUpClose) {
  Game g;
  g.newGame();
  ASSERT_EQ(g.label(), "main1");
  ASSERT_TRUE(g.d().visible("gameMc.pt1"));
  // The study's lever is a picture under the desk's hotspot: a tap there leads to the desk.
  g.d().tap(middle(g, "gameMc.pt1"));
  g.wait(900);
  EXPECT_FALSE(g.flag("lever_taken"));
  ASSERT_EQ(g.label(), "zoom1");
  // The same instance name now means the lever on the desk view, where it can be taken.
  g.pick("pt1");
  EXPECT_TRUE(g.flag("lever_taken"));
  g.go("downbtn");
  // Taking the lever up close must also remove its picture from the room.
  EXPECT_FALSE(g.d().visible("gameMc.pt1"));
  g.go("main3");
  ASSERT_TRUE(g.d().visible("gameMc.pt7"));
  // The cup follows the same pattern, but is left untaken in zoom9.
  g.d().tap(middle(g, "gameMc.pt7"));
  g.wait(900);
  EXPECT_FALSE(g.flag("cup_taken4"));
  EXPECT_EQ(g.label(), "zoom9");
  g.go("downbtn");
  g.go("main2");
  g.pick("pt17");
  EXPECT_TRUE(g.flag("jewelbox_taken")) << "the jewel box is taken in the kitchen itself";
  EXPECT_FALSE(g.d().visible("gameMc.pt17"));
  // Lever and jewel box only: the tap on the cup's picture added nothing.
  EXPECT_EQ(g.items(), (std::vector<int>{1, 17}));
}

}  // namespace
}  // namespace g21test
