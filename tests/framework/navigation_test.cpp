// The click router, the view-script pattern and resuming.
#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using fwtest::Game;
using mv::framework::ViewAction;

// Returns the names in the order in which the sounds were played. They carry the game number as a
// suffix, so playsound("change") appears as "change_2".
std::vector<std::string> soundNames(Game& g) {
  std::vector<std::string> out;
  for (const auto& p : g.d().sounds()) out.push_back(p.name);
  return out;
}

// A view script that plays a sound shows whether the link sound came before or after the jump.
TEST(Navigation, ZoomLinkSoundOrderPerSetting) {
  for (int column : {1, 21}) {
    SCOPED_TRACE(column);
    Game g(column);
    // The script is added to the table before the game starts, so it is in place when "zoom1" is
    // entered.
    for (auto& row : g.def.tables.views)
      if (row.label == "zoom1") row.onEntry.push_back(ViewAction::custom([](auto& c) { c.playsound("change"); }));
    g.newGame();
    g.go("gameMc.zoom1");
    EXPECT_EQ(g.label(), "zoom1");
    // Column 1 plays the link sound and then jumps; column 21 jumps first, so the view's own sound
    // comes ahead of it.
    auto expected = column == 1 ? std::vector<std::string>{"arrowsnd_2", "change_2"}
                                : std::vector<std::string>{"change_2", "arrowsnd_2"};
    EXPECT_EQ(soundNames(g), expected);
    g.go("gameMc.downbtn");
    EXPECT_EQ(g.label(), "main1");
    EXPECT_EQ(g.soundCount("arrowsnd_2"), 2);
  }
}

TEST(Navigation, SoundOffSilencesLinks) {
  Game g;
  g.hub.soundOn = false;
  g.newGame();
  g.go("gameMc.zoom1");
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_TRUE(g.d().sounds().empty());
}

TEST(Navigation, BackArrowWithoutATargetLeadsNowhere) {
  for (int column : {1, 21, 38}) {
    SCOPED_TRACE(column);
    Game g(column);
    g.newGame();
    g.go("gameMc.zoom1");
    // Entering "zoom1" filled in the back target; clearing it by hand gives the arrow nowhere to
    // go.
    g.mc().backFrame = "";
    std::size_t sounds = g.d().sounds().size();
    g.go("gameMc.downbtn");
    EXPECT_EQ(g.label(), "zoom1");
    // The count is compared with the one taken before the click, because the link into "zoom1" has
    // already played a sound.
    EXPECT_EQ(g.d().sounds().size(), sounds);
  }
}

TEST(Navigation, NavTableRows) {
  Game g;
  g.newGame();
  // Gated: ignored without a sound until the door is open.
  g.go("gameMc.zoom2");
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.soundCount("arrowsnd_2"), 0);
  // Always ignored, although it contains "zoom".
  g.go("gameMc.zoomdeco");
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.soundCount("arrowsnd_2"), 0);
  g.go("gameMc.main2");
  // Falls through to its own view while the lamp is dark.
  g.go("gameMc.zoom4");
  EXPECT_EQ(g.label(), "zoom4");
  g.go("gameMc.downbtn");
  // A name that leads to another label.
  g.go("gameMc.bzoom3");
  EXPECT_EQ(g.label(), "zoom3");
  // Straight to an inner view: no opener, lastFrame and the resume label untouched.
  g.mc().lastFrame = "main2";
  g.go("gameMc.peek");
  EXPECT_EQ(g.label(), "iner1");
  EXPECT_EQ(g.mc().lastFrame, "main2");
  EXPECT_EQ(g.record().getString("labelname"), "zoom3");
  // This leaves the inner view directly. The close button relies on an opener, and there was none.
  g.mc().gotoView("main2");
  // Redirect once the flag is set.
  g.mc().saveFlag("lamp_lit");
  // The same name led to its own view "zoom4" earlier; with lamp_lit set it goes to "main1"
  // instead.
  g.go("gameMc.zoom4");
  EXPECT_EQ(g.label(), "main1");
  // Two destinations by a flag.
  g.go("gameMc.zoom1");
  // door_open decides: "main1" while it is unset, "main2" once it is set.
  g.go("gameMc.mainx");
  EXPECT_EQ(g.label(), "main1");
  g.mc().saveFlag("door_open");
  g.go("gameMc.zoom1");
  g.go("gameMc.mainx");
  EXPECT_EQ(g.label(), "main2");
  g.go("gameMc.main1");
  // The link that was ignored at the start of this test now works, since door_open has been set in
  // between.
  g.go("gameMc.zoom2");
  EXPECT_EQ(g.label(), "zoom2");
}

TEST(Navigation, RoomAndZoomViewsRecordInnerViewsDoNot) {
  Game g;
  g.newGame();
  g.go("gameMc.zoom1");
  EXPECT_EQ(g.record().getString("labelname"), "zoom1");
  EXPECT_EQ(g.mc().backFrame, "main1");
  // The flag is written by entering the view, with no click inside it.
  EXPECT_TRUE(g.record().getBool("clue1_seen"));
  g.pick("gameMc.pt2");
  g.d().press(g.slotPath(1));
  g.d().release();
  EXPECT_EQ(g.label(), "iner1");
  // The inner view keeps its way back in lastFrame and leaves backFrame alone, so after closing,
  // the down arrow of "zoom1" still leads to "main1".
  EXPECT_EQ(g.mc().lastFrame, "zoom1");
  EXPECT_EQ(g.record().getString("labelname"), "zoom1");
  EXPECT_EQ(g.data().currentlabel, "zoom1");
  EXPECT_EQ(g.mc().backFrame, "main1");
  g.go("gameMc.closeBtn");
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_TRUE(g.mc().slot(1)->visible());
}

TEST(Navigation, FirstRoomWritesSavedPerSetting) {
  for (int column : {21, 38}) {
    SCOPED_TRACE(column);
    Game g(column);
    g.newGame();
    EXPECT_EQ(g.record().getString("labelname"), "main1");
    // Column 38 stores the label but not "saved" on entering the first room. Continue depends on
    // "saved", so closing the game at this point offers no Continue there.
    EXPECT_EQ(g.record().has("saved"), column == 21);
    g.reopen();
    EXPECT_EQ(g.d().visible("gameMc.continuebtn"), column == 21);
  }
}

TEST(Navigation, ResumeLabelNamingNoViewStartsInTheFirstRoom) {
  // "cong", "iner1" and "start" are real views but no places to resume in, so they are treated
  // like the unknown "zoom99" and the empty label.
  for (const char* label : {"zoom99", "cong", "iner1", "start", ""}) {
    SCOPED_TRACE(label);
    Game g;
    g.hub.records[2] = mv::amf::Object::create({{"saved", "saved"}, {"labelname", label}});
    g.open();
    g.continueGame();
    EXPECT_EQ(g.label(), "main1");
  }
  Game g;
  // Here the label is absent altogether, which must end in the first room just as an empty one
  // does.
  g.hub.records[2] = mv::amf::Object::create({{"saved", "saved"}});
  g.open();
  g.continueGame();
  EXPECT_EQ(g.label(), "main1");
}

TEST(Navigation, JumpsToMissingLabelsAreIgnored) {
  Game g;
  g.newGame();
  // A label has to match as a whole: "main" is only the beginning of "main1" and "main2". A
  // refused jump returns false and leaves the view as it is.
  EXPECT_FALSE(g.mc().gotoView("main"));
  EXPECT_FALSE(g.mc().gotoView(""));
  EXPECT_EQ(g.label(), "main1");
}

TEST(Navigation, PickUpHiddenOnceTakenAndViewScriptsRerun) {
  Game g;
  g.newGame();
  g.go("gameMc.zoom1");
  EXPECT_TRUE(g.d().visible("gameMc.hint1"));
  g.pick("gameMc.pt2");
  g.go("gameMc.downbtn");
  g.go("gameMc.zoom1");
  EXPECT_FALSE(g.d().visible("gameMc.pt2"));
  // The hint was visible on the first visit. It disappears because the view's script runs again on
  // entry and now finds the item taken.
  EXPECT_FALSE(g.d().visible("gameMc.hint1"));
}

}  // namespace
