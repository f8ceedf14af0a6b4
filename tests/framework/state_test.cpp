// The state class, the clock text and the score.
#include <gtest/gtest.h>

#include "fixture/fixture_game.hpp"
#include "mv/stage/container.hpp"

namespace {

using mv::framework::GameController;

// Minutes are never folded into hours and are padded to two digits, but may grow past them: 3725
// seconds are 62 minutes and 5 seconds, so "62:05", and 6000 seconds give "100:00".
TEST(Clock, TextPerSecondCount) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  } cases[] = {{1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {3725, "62:05"}, {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(GameController::clockText(c.seconds), c.text) << c.seconds;
}

// The expected values follow 1,000,000 divided by the seconds: 128 gives 7812.5 and rounds up to
// 7813, 2,000,000 gives exactly 0.5 and still scores 1, and one second more falls to 0. Zero
// seconds must give the full 1,000,000 instead of a division by zero.
TEST(Score, RoundsHalvesUpWithAndWithoutBonus) {
  struct Case {
    std::int64_t seconds;
    std::int64_t plain, withBonus;
  } cases[] = {{600, 1667, 2667},  {128, 7813, 8813},         {3600, 278, 1278},
               {2000000, 1, 1001}, {2000001, 0, 1000},        {0, 1000000, 1001000}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameController::score(c.seconds, 0), c.plain) << c.seconds;
    EXPECT_EQ(GameController::score(c.seconds, 1000), c.withBonus) << c.seconds;
  }
}

TEST(State, ResetsEveryFieldButTheLockTarget) {
  // The fields are first moved off their defaults, so a field that resets() forgets shows up.
  fixture::Data_2 d;
  mv::stage::Container target;
  d.stageIns = &target;
  d.currentlabel = "zoom3";
  d.timeCount = 77;
  d.roll[30] = true;
  d.hintnum = 4;
  d.volumse = 0.2;
  d.door_open = true;
  d.resets();
  EXPECT_EQ(d.currentlabel, "main1");
  EXPECT_EQ(d.timeCount, 0);
  EXPECT_FALSE(d.roll[30]);
  EXPECT_EQ(d.hintnum, 0);
  EXPECT_EQ(d.volumse, 1.0);
  EXPECT_FALSE(d.door_open);
  EXPECT_EQ(d.stageIns.get(), &target);
}

TEST(State, RestoreConvertsEachKeyToItsFieldAndMissingKeysToZero) {
  fixture::Data_2 d;
  // Set before the restore to show that a missing key clears its field rather than leaving the old
  // value.
  d.door_open = true;
  d.timeCount = 9;
  auto r = mv::amf::Object::create({{"labelname", "zoom2"},
                                    {"timeCount", 42.9},
                                    {"lamp_lit", true},
                                    {"roll3", true},
                                    {"key_taken", "garbage"},
                                    {"gemhit1", mv::amf::Array::create()},
                                    {"hintnum", 7}});
  d.restore(*r);
  EXPECT_EQ(d.currentlabel, "zoom2");
  EXPECT_EQ(d.timeCount, 42);
  EXPECT_TRUE(d.lamp_lit);
  EXPECT_TRUE(d.roll[3]);
  EXPECT_FALSE(d.door_open);  // missing
  EXPECT_FALSE(d.key_taken);  // a text where a flag belongs
  EXPECT_FALSE(d.gemhit1);
  EXPECT_EQ(d.hintnum, 7);

  // A second restore into the same object keeps nothing of the first. The label becomes empty, not
  // the "main1" that resets() gives, and a numeric text is converted to its number.
  d.restore(*mv::amf::Object::create({{"timeCount", "12"}}));
  EXPECT_EQ(d.currentlabel, "");  // no label
  EXPECT_EQ(d.timeCount, 12);
}

// Two locks are undone by a single unlock, so callers need not pair the calls.
TEST(State, LockIsNotCounted) {
  fixture::Data_2 d;
  mv::stage::Container target;
  d.stageIns = &target;
  d.enablefalse();
  d.enablefalse();
  EXPECT_FALSE(target.mouseEnabled());
  EXPECT_FALSE(target.mouseChildren());
  d.enabletrue();
  EXPECT_TRUE(target.mouseEnabled());
  EXPECT_TRUE(target.mouseChildren());
}

TEST(State, FlagsByName) {
  fixture::Data_2 d;
  EXPECT_TRUE(d.setFlag("board_done", true));
  EXPECT_TRUE(d.board_done);
  // The result of setFlag tells whether the name exists, while getFlag answers false for an
  // unknown name as well as for an unset flag.
  EXPECT_FALSE(d.setFlag("no_such_flag", true));
  EXPECT_FALSE(d.getFlag("no_such_flag"));
}

}  // namespace
