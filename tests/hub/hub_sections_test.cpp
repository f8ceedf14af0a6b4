// The section screens: pages, captions, page buttons, remembered pages, marks and game taps.
#include "hub_fixture.hpp"
#include "mv/hub/sections.hpp"

namespace mv::hub::test {
namespace {

// Starts from a returning player's save, so the level screen is reached without passing "lang". A
// test that needs other data writes a new file and restarts, because the hub has already read this
// one.
class SectionTest : public HubTest {
 protected:
  void SetUp() override {
    writeSave(returningPlayer());
    startHub();
  }
};

TEST_F(SectionTest, EveryPageShowsItsGamesCaptionsAndPageButtons) {
  toLevelSelect();
  for (int k = 1; k <= 4; ++k) {
    // The table counts from 0 while the buttons b1 to b4 and the labels count from 1.
    const Section& s = kSections[static_cast<std::size_t>(k - 1)];
    SCOPED_TRACE(s.label);
    d.tap("b" + std::to_string(k));
    ASSERT_EQ(label(), s.label);
    EXPECT_EQ(hub().currentLevel, s.label);
    EXPECT_EQ(d.totalFrames("TotalLevel"), s.pages);
    for (int page = 1; page <= s.pages; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      EXPECT_EQ(d.currentFrame("TotalLevel"), page);
      EXPECT_EQ(d.visible("prevBtn"), page != 1);
      EXPECT_EQ(d.visible("nextBtn"), page != s.pages);
      // A page holds eight games. Section 2 starts at game 21, so its page 3 starts at 21 + 2 * 8
      // = 37.
      int first = s.firstGame + (page - 1) * 8;
      // The last page may be short: 37 + 7 would be 44, but section 2 ends at 37, which leaves one
      // button.
      int last = std::min(first + 7, s.lastGame);
      for (int n = first; n <= last; ++n) {
        std::string button = "TotalLevel.L" + std::to_string(n);
        ASSERT_TRUE(d.visible(button)) << n;
        // The button's frame is the overall game number, while its caption counts within the
        // section: game 37 is on frame 37 and reads "17".
        EXPECT_EQ(d.currentFrame(button), n);
        EXPECT_EQ(d.text(button + ".Txt"), std::to_string(n - s.firstGame + 1));
        EXPECT_EQ(d.currentFrame(button + ".Mc"), 1);
      }
      // The games just before and after the page must be absent, which shows that pages neither
      // overlap nor keep buttons from the page before.
      EXPECT_FALSE(d.exists("TotalLevel.L" + std::to_string(first - 1)));
      EXPECT_FALSE(d.exists("TotalLevel.L" + std::to_string(last + 1)));
      if (page < s.pages) d.tap("nextBtn");
    }
    // Goes back one page at a time and so tests prevBtn from each page but the first.
    for (int page = s.pages; page > 1; --page) d.tap("prevBtn");
    EXPECT_EQ(d.currentFrame("TotalLevel"), 1);
    EXPECT_FALSE(d.visible("prevBtn"));
    d.tap("backBtn.MainMeneumc");
    ASSERT_EQ(label(), "levelselect");
  }
}

TEST_F(SectionTest, LastPagesHoldTheRestOfTheirSection) {
  struct Case {
    int section, page, first, last;
    std::string firstCaption;
  };
  // The captions follow from each section's first game: section 3 starts at 38, so game 70 reads
  // 70 - 38 + 1 = 33; section 4 starts at 71, so game 95 reads 25.
  for (const Case& c : {Case{1, 3, 17, 20, "17"}, Case{2, 3, 37, 37, "17"}, Case{3, 5, 70, 70, "33"},
                        Case{4, 4, 95, 100, "25"}}) {
    SCOPED_TRACE(c.section);
    // Entering a section opens the page remembered in Fframe, so setting it first goes straight to
    // the last page.
    hub().Fframe[static_cast<std::size_t>(c.section)] = c.page;
    hub().gotoAndStop("g" + std::to_string(c.section));
    EXPECT_EQ(d.currentFrame("TotalLevel"), c.page);
    EXPECT_FALSE(d.visible("nextBtn"));
    EXPECT_TRUE(d.visible("prevBtn"));
    EXPECT_EQ(d.text("TotalLevel.L" + std::to_string(c.first) + ".Txt"), c.firstCaption);
    int buttons = 0;
    // Looks for all hundred names, so a button left over from another page or section spoils the
    // count. Section 4's last page must give 100 - 95 + 1 = 6.
    for (int n = 1; n <= 100; ++n) buttons += d.exists("TotalLevel.L" + std::to_string(n));
    EXPECT_EQ(buttons, c.last - c.first + 1);
    hub().gotoAndStop("levelselect");
  }
}

TEST_F(SectionTest, EachSectionRemembersItsPageUntilTheApplicationEnds) {
  toSection(1);
  d.tap("nextBtn");
  d.tap("backBtn.MainMeneumc");
  d.tap("b2");
  // Section 2 has a page of its own and is not moved by the turn made in section 1.
  EXPECT_EQ(d.currentFrame("TotalLevel"), 1);
  d.tap("backBtn.MainMeneumc");
  d.tap("b1");
  EXPECT_EQ(d.currentFrame("TotalLevel"), 2);
  EXPECT_TRUE(d.visible("prevBtn"));
  EXPECT_TRUE(d.visible("nextBtn"));
  // One tap moves one page, however often the screen was entered.
  d.tap("nextBtn");
  EXPECT_EQ(d.currentFrame("TotalLevel"), 3);
  // The remembered page changes with the tap itself, not on leaving the screen.
  EXPECT_EQ(hub().Fframe[1], 3);

  d.restart();
  toSection(1);
  // Fframe is not part of the save, so a new run begins on page 1 again.
  EXPECT_EQ(d.currentFrame("TotalLevel"), 1);
}

TEST_F(SectionTest, LeavingAGameReturnsToItsSectionPage) {
  // Page 4 of section 3 covers games 62 to 69, which puts game 65 on it.
  hub().Fframe[3] = 4;
  toSection(3);
  EXPECT_EQ(d.currentFrame("TotalLevel"), 4);
  d.tap("TotalLevel.L65");
  ASSERT_EQ(label(), "gamepage");
  EXPECT_EQ(hub().ssst, 65);
  hub().MainMenu();
  EXPECT_EQ(label(), "g3");
  EXPECT_EQ(d.currentFrame("TotalLevel"), 4);
  // Both page buttons must be set again on the return, since page 4 of 5 has neighbours on both
  // sides.
  EXPECT_TRUE(d.visible("prevBtn"));
  EXPECT_TRUE(d.visible("nextBtn"));
}

TEST_F(SectionTest, FinishedGamesShowTheirMark) {
  ObjectPtr save = returningPlayer();
  save->set("completed", Object::create({{"Game5", true}, {"Game6", "true"}, {"Game22", true}}));
  writeSave(save);
  // SetUp has already started the hub with the plain save; only a restart reads the new one.
  d.restart();
  toSection(1);
  EXPECT_EQ(d.currentFrame("TotalLevel.L5.Mc"), 2);
  EXPECT_EQ(d.currentFrame("TotalLevel.L6.Mc"), 1);  // only true counts
  EXPECT_EQ(d.currentFrame("TotalLevel.L4.Mc"), 1);
  // A game finished meanwhile shows its mark when its page is set up again.
  hub().sharedobj.data->set("Game9", true);
  // Game 9 is on page 2, so its mark is read from the changed map when this tap sets that page up.
  d.tap("nextBtn");
  EXPECT_EQ(d.currentFrame("TotalLevel.L9.Mc"), 2);
  d.tap("backBtn.MainMeneumc");
  d.tap("b2");
  // The map is keyed by overall number: game 22 is marked, though its caption in section 2 is "2".
  EXPECT_EQ(d.currentFrame("TotalLevel.L22.Mc"), 2);
}

// A tap stores the number, builds the address and changes to the game page, where the kind of
// address decides which loading bar is seen.
TEST_F(SectionTest, TappingAGameBuildsItsAddressAndShowsTheGamePage) {
  struct Case {
    int section;
    int game;
    std::string address;
  };
  const HubSettings s = testing::loopbackSettings();
  // Games 1, 21, 38 and 71 use a plain file name; 22 and 72 get the remote folder in front and a
  // query behind.
  for (const Case& c : {Case{1, 1, "Game1.mvm"}, Case{2, 21, "Game21.mvm"}, Case{2, 22, s.remoteAssetFolder + "Game22.mvm?123"},
                        Case{3, 38, "Game38.mvm"}, Case{4, 71, "Game71.mvm"}, Case{4, 72, s.remoteAssetFolder + "Game72.mvm?123"}}) {
    SCOPED_TRACE(c.game);
    hub().gotoAndStop("g" + std::to_string(c.section));
    d.tap("TotalLevel.L" + std::to_string(c.game));
    EXPECT_EQ(label(), "gamepage");
    EXPECT_EQ(hub().ssst, c.game);
    EXPECT_EQ(hub().str, c.game);
    EXPECT_EQ(hub().urlstr, c.address);
    EXPECT_EQ(hub().strUrl, c.address);
    // Only the remote addresses carry a query, so the question mark tells the two kinds apart.
    // Exactly one of the two bars may be visible.
    bool shipped = c.address.find('?') == std::string::npos;
    EXPECT_EQ(d.visible("LoaderBar1"), shipped);
    EXPECT_EQ(d.visible("LoaderBar"), !shipped);
    EXPECT_FALSE(d.visible("socialPopUps"));
    EXPECT_FALSE(d.visible("languagePanel"));
    EXPECT_FALSE(d.visible("Titlecontinue5"));
    EXPECT_FALSE(d.visible("refresBtn"));
    EXPECT_TRUE(d.visible("loadTxt"));
  }
}

// 102 is a valid button number but not one of the hundred games: ssst takes it, while no address
// is built and the screen stays. The next tap on a real game must work as usual.
TEST_F(SectionTest, AnExtraButtonSetsTheNumberAndStays) {
  toSection(1);
  d.tap("TotalLevel.L102");
  EXPECT_EQ(label(), "g1");
  EXPECT_EQ(hub().ssst, 102);
  EXPECT_EQ(hub().urlstr, "");
  d.tap("TotalLevel.L3");
  EXPECT_EQ(hub().ssst, 3);
  EXPECT_EQ(label(), "gamepage");
}

TEST_F(SectionTest, OnlyGameButtonNamesCount) {
  toSection(1);
  // Between the buttons, and on a button renamed to something that is no game.
  d.tap({400, 258});
  EXPECT_EQ(label(), "g1");
  for (const char* name : {"Lx", "L", "L0", "L3b", "TotalLevel"}) {
    SCOPED_TRACE(name);
    // Taps are told apart by the name of the clip that was hit, so renaming a real button is
    // enough to try out a bad name.
    d.get("TotalLevel.L2").setName(name);
    d.tap("TotalLevel." + std::string(name));
    EXPECT_EQ(label(), "g1");
    EXPECT_EQ(hub().ssst, 0);
    // The next round looks the button up as L2 again.
    d.get("TotalLevel." + std::string(name)).setName("L2");
  }

  struct Case {
    const char* name;
    std::optional<int> number;
  };
  // A capital L must be followed by digits alone; a sign, a space or a missing number gives no
  // result, and so does a number as long as 99999. "L0" does parse, to 0, so the caller still has
  // to check that the number is a game.
  for (const Case& c : {Case{"L37", 37}, Case{"L102", 102}, Case{"L0", 0}, Case{"L", std::nullopt},
                        Case{"l5", std::nullopt}, Case{"L-5", std::nullopt}, Case{"L+5", std::nullopt},
                        Case{"L 5", std::nullopt}, Case{"L99999", std::nullopt}, Case{"Game5", std::nullopt}})
    EXPECT_EQ(gameButtonNumber(c.name), c.number) << c.name;
}

// The button has to answer again after the section is entered anew, and each tap must lead back to
// the level screen.
TEST_F(SectionTest, TheBackButtonAnswersOneTapPerAppearance) {
  toSection(2);
  d.tap("backBtn.MainMeneumc");
  EXPECT_EQ(label(), "levelselect");
  d.tap("b2");
  d.tap("backBtn.MainMeneumc");
  EXPECT_EQ(label(), "levelselect");
  // Going back leaves currentLevel on the section last visited, although the label is
  // "levelselect".
  EXPECT_EQ(hub().currentLevel, "g2");
}

}  // namespace
}  // namespace mv::hub::test
