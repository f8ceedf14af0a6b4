// Game 71 in the real hub on the headless driver: a game saved at some point of the chain (its
// record prepared as the module would have written it) is continued from the section page, and the
// player's taps, drags and typing meet the computer, the locks and the boards.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mv/hub/hub_root.hpp"
#include "mv/hub/module_host/hub_module_host.hpp"
#include "mv/hub/testing/hub_driver.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace hub = mv::hub;
using mv::testing::Driver;

// Each test gets its own Driver, which holds the running hub. A test writes a record and enters
// the module through continueAt, then acts on instance paths such as "gameMc.computer.btn" and
// reads back labels, frames, visibility and record flags. SetUp runs once per test, so a test that
// loops over cases restarts the driver for each case and sets the module folder again before
// continuing.
class Game71Hub : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hub must run before root() can be asked for its module host, and the folder must be set
    // before a level is tapped.
    d.start(hub::testing::hubSetup());
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
  }
  hub::HubRoot& root() { return hub::testing::hubRoot(d); }
  // A flag as the module wrote it into the hub's record.
  bool flag(const std::string& name) {
    // A missing record, a missing key and a value that is not a bool all read as false, so
    // EXPECT_FALSE(flag(...)) also holds for a misspelled name.
    const auto& r = root().Game[71];
    return r && r->get(name).isBool() && r->get(name).asBool();
  }

  // A game saved in `view` with `flags` set and `items` in the inventory, continued in the hub.
  void continueAt(const std::string& view, const std::vector<std::string>& flags, const std::vector<int>& items = {}) {
    auto record = mv::amf::Object::create();
    record->set("saved", "saved");
    record->set("labelname", view);
    for (const std::string& f : flags) record->set(f, true);
    // Slots count from 1 in the order of `items`: {5, 4, 29} fills inven1 with item 5, inven2 with
    // 4 and inven3 with 29. The tests then drag them as mcContainer.i1 to i3, named by slot and
    // not by item number.
    for (std::size_t k = 0; k < items.size(); ++k) {
      auto entry = mv::amf::Array::create();
      entry->push(true);
      entry->push(true);
      entry->push(items[k]);
      entry->push("i" + std::to_string(items[k]));
      record->set("inven" + std::to_string(k + 1), entry);
    }
    root().Game[71] = record;
    d.tap("Titlecontinue34");
    // The language page is confirmed only if the hub stops on it.
    if (root().currentLabel() == "lang") d.tap("Titlecontinue");
    d.tap("b4");
    d.tap("TotalLevel.L71");
    // Polls for at most 300 frames; if the module is still not loaded, the label check below
    // reports it. A fatal assertion here leaves only this helper, not the test that called it.
    for (int i = 0; i < 300 && !root().moduleHost().page().moduleLoaded(); ++i) d.frames(1);
    ASSERT_EQ(d.currentLabel("gameMc"), "start");
    d.tap("gameMc.continuebtn");
    // These 270 ms are already spent when the caller goes on, so its own waits count from after
    // them.
    d.advance(270);
    ASSERT_EQ(d.currentLabel("gameMc"), view);
  }
  std::string label(const std::string& path = "gameMc") { return d.currentLabel(path); }
  void typeInto(const std::string& field, const std::string& text) {
    // The tap gives the field the focus, and the text goes to whichever field has it. The field is
    // not cleared first.
    d.tap("gameMc.computer." + field);
    d.type(text);
  }

  Driver d;
};

// The login form, reached on a fresh showing once the power, the boot and the good signal are done.
const std::vector<std::string> kAtLogin{"power_came1", "btn_on", "good_signalcame1", "enter_pswd", "aLLClue_saw1"};

// The code has to match to the character: a space before or after it is refused just like a
// missing digit. Without aLLClue_saw1 the right code gets the same "Incorrect." as a wrong one, by
// button and by Enter alike.
TEST_F(Game71Hub, LoginTakesTheCodeExactlyAndOnlyOnceEveryClueIsSeen) {
  struct Case {
    const char* typed;
    bool allClues;
    bool enter;  // Enter in the field instead of the Submit button
    const char* feedback;
  };
  const Case cases[] = {
      {"5093", true, false, "Correct."},   {"5093", true, true, "Correct."},
      {" 5093", true, false, "Incorrect."}, {"5093 ", true, true, "Incorrect."},
      {"509", true, false, "Incorrect."},  {"5093", false, false, "Incorrect."},
      {"5093", false, true, "Incorrect."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"" + (c.allClues ? "" : " before the clues") +
                 (c.enter ? " with Enter" : " with Submit"));
    std::vector<std::string> flags = kAtLogin;
    // Relies on aLLClue_saw1 being the last entry of kAtLogin; a flag appended after it would be
    // dropped instead.
    if (!c.allClues) flags.pop_back();
    // Starts over so that no flag or typed text of the case before reaches this one.
    d.restart();
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
    continueAt("zoom54", flags);
    ASSERT_EQ(label("gameMc.computer"), "d");
    typeInto("password_txt", c.typed);
    if (c.enter) {
      d.key("enter");
    } else {
      d.tap("gameMc.computer.btn_submit");
    }
    // The answer is read before any time passes; the change of the computer's label is looked for
    // only after the wait below.
    EXPECT_EQ(d.text("gameMc.computer.feedback_txt"), c.feedback);
    d.advance(300);
    // One column of the table decides all three results: label "e" and pswrd_given for "Correct.",
    // label "d" and no flag for the rest.
    const bool accepted = std::string(c.feedback) == "Correct.";
    EXPECT_EQ(label("gameMc.computer"), accepted ? "e" : "d");
    EXPECT_EQ(flag("pswrd_given"), accepted);
    if (!accepted) {
      EXPECT_EQ(d.text("gameMc.computer.password_txt"), c.typed) << "the field keeps what was typed";
    }
  }
}

// Three entries must be right at once: code, address and the choice tapped last. Wrong text or no
// choice leaves the form at "f"; right text with a wrong choice goes to "g" and then back to "f".
// None of the rows ends the game.
TEST_F(Game71Hub, MailFormAnswersOnlyTheRightEntriesWithAChoice) {
  struct Case {
    const char* code;
    const char* address;
    std::vector<const char*> choices;  // tapped in this order; the last counts
    bool enter;
    const char* after;                 // the computer's label 300 ms after the submit
  };
  const Case cases[] = {
      {"kt37", "keeper@lighthouse.example", {"N2"}, false, "f"},  // lower case: refused without a word
      {"KT37", "keeper@lighthouse.example", {}, false, "f"},      // no choice: nothing happens
      {"KT37", "keeper@lighthouse.exampl", {"N2"}, true, "f"},
      {"KT37", "keeper@lighthouse.example", {"N2", "N3"}, false, "g"},  // N2 still looks marked
      {"KT37", "keeper@lighthouse.example", {"N4"}, true, "g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " / " + c.address);
    d.restart();
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
    continueAt("zoom54", {"power_came1", "btn_on", "good_signalcame1", "enter_pswd", "aLLClue_saw1", "pswrd_given",
                          "mail_opend", "scroll_taken1"},
               {38});
    ASSERT_EQ(label("gameMc.computer"), "f") << "a game saved on the mail form resumes there";
    typeInto("password_txt", c.code);
    typeInto("password_txt1", c.address);
    // With {"N2", "N3"} the right choice is tapped first and then replaced, so the row must end
    // like any wrong choice, at "g".
    for (const char* n : c.choices) d.tap(std::string("gameMc.computer.") + n);
    if (c.enter) {
      // The choices were tapped after the typing, so the address field is tapped again for Enter
      // to land in it.
      d.tap("gameMc.computer.password_txt1");
      d.key("enter");
    } else {
      d.tap("gameMc.computer.btn_submit1");
    }
    d.advance(300);
    EXPECT_EQ(label("gameMc.computer"), c.after);
    EXPECT_FALSE(flag("All_done"));
    EXPECT_EQ(label(), "zoom54");
    if (std::string(c.after) == "g") {
      // Together with the wait above this is 900 ms after the submit; by then the wrong answer has
      // returned to the form with its code field empty.
      d.advance(600);
      EXPECT_EQ(label("gameMc.computer"), "f") << "back to the form";
      EXPECT_EQ(d.text("gameMc.computer.password_txt"), "");
    }
  }
}

// Follows the one accepted combination to its end. What the submit changes at once is checked
// before time moves: the flag, the hint and the inventory. The two view changes are then checked
// by time.
TEST_F(Game71Hub, RightMailTakesThePaperAndLeadsToTheEscapeAndTheEndScreen) {
  continueAt("zoom54", {"power_came1", "btn_on", "good_signalcame1", "enter_pswd", "aLLClue_saw1", "pswrd_given",
                        "mail_opend", "scroll_taken1", "Clue_saw6"},
             {38});
  // Clue_saw6 and aLLClue_saw1 are in the record for this hint's sake; without it on show, its
  // disappearance below would prove nothing.
  EXPECT_TRUE(d.visible("gameMc.hint12"));
  typeInto("password_txt", "KT37");
  typeInto("password_txt1", "keeper@lighthouse.example");
  d.tap("gameMc.computer.N2");
  d.tap("gameMc.computer.btn_submit1");
  EXPECT_TRUE(flag("All_done"));
  EXPECT_FALSE(d.visible("gameMc.hint12"));
  EXPECT_FALSE(d.visible("gameMc.mcContent.mcContainer.i1")) << "the Clue Paper left the inventory";
  // The driver throws when a tap finds nothing to take it, so the exception is the proof that
  // input is locked.
  EXPECT_THROW(d.tap("gameMc.downbtn"), std::exception) << "nothing takes a tap before the escape";
  d.advance(250);
  EXPECT_EQ(label(), "zoom55");
  // 126 * 1000 / 30 is 4200 ms for the frames. The check at 4600 ms still lies inside the 500 ms
  // wait after them, and the 200 ms that follow go past its end at 4700 ms.
  d.advance(126 * 1000 / 30 + 400);
  EXPECT_EQ(label(), "zoom55") << "500 ms after the last frame, not before";
  d.advance(200);
  EXPECT_EQ(label(), "cong");
  EXPECT_EQ(d.soundCount("helicopter_71"), 1);
  // continueAt sets this same key to make a game that can be continued; reaching the end screen
  // removes it.
  EXPECT_FALSE(root().Game[71]->has("saved"));
}

// Power and boot each depend on a view being shown again, not only on flags. circle_rotate alone
// does nothing for the computer until the view below has been shown and has set power_came1. The
// booted computer likewise stays on frame 11 until it is left and entered once more.
TEST_F(Game71Hub, PowerButtonWaitsForThePowerAndTheBootWaitsForANewShowing) {
  // The generator has turned, but the lamp room has not been shown since: no power yet.
  continueAt("zoom54", {"good_signalcame1", "circle_rotate"});
  d.tap("gameMc.computer.btn");
  d.advance(500);
  EXPECT_EQ(d.currentFrame("gameMc.computer"), 1) << "no power yet";
  EXPECT_FALSE(flag("btn_on"));
  // Leaving downwards shows the view that holds the zoom54 hotspot, and that showing is what
  // writes power_came1.
  d.tap("gameMc.downbtn");
  EXPECT_TRUE(flag("power_came1")) << "the lamp room's power reaction";
  d.tap("gameMc.zoom54");
  d.tap("gameMc.computer.btn");
  // good_signalcame1 has been in the record from the start, yet this wait ends on the boot frame
  // and not on the login form "d".
  d.advance(500);
  EXPECT_EQ(d.currentFrame("gameMc.computer"), 11) << "booted; the signal is not tested now";
  d.tap("gameMc.downbtn");
  d.tap("gameMc.zoom54");
  d.advance(500);
  EXPECT_EQ(label("gameMc.computer"), "d");
}

// Both records hold i39_Hit1 and i3_Hit and differ only in i2_Hit, so that flag alone decides
// whether the door's tap leaves zoom3.
TEST_F(Game71Hub, GalleryDoorLeadsDownTheStairOnceTheHammerIsWhole) {
  for (bool stickFitted : {false, true}) {
    d.restart();
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
    continueAt("zoom3", stickFitted ? std::vector<std::string>{"i2_Hit", "i39_Hit1", "i3_Hit"}
                                    : std::vector<std::string>{"i39_Hit1", "i3_Hit"});
    d.tap("gameMc.bzoom3");
    EXPECT_EQ(label(), stickFitted ? "zoom4" : "zoom3");
  }
}

// Slots at the start: i1 is item 5 (the red Wheel), i2 is item 4 (the blue one) and i3 is item 29,
// which opens the panel. A refused drop must leave both the flag unset and the item in its slot.
TEST_F(Game71Hub, WheelsWaitForTheScrewdriverAndEachKindForItsOwnPegs) {
  continueAt("zoom40", {}, {5, 4, 29});
  d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.SAnim.f");
  EXPECT_FALSE(flag("sinkhit1")) << "the panel is still closed";
  // A slot's frame is the number of the item in it, so frame 5 in slot 1 means the Wheel came
  // back.
  EXPECT_EQ(d.currentFrame("gameMc.mcContent.mcContainer.i1"), 5);
  d.drag("gameMc.mcContent.mcContainer.i3", "gameMc.SAnim.f");
  // The panel's opening has to finish first: the pegs are used as drop targets only once SAnim
  // stands at "a".
  d.advance(3100);
  ASSERT_EQ(label("gameMc.SAnim"), "a");
  // A red Wheel on a blue peg flies back; on a red one it stays.
  d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.SAnim.i2");
  EXPECT_FALSE(flag("sinkhit2"));
  EXPECT_TRUE(d.visible("gameMc.mcContent.mcContainer.i1"));
  d.drag("gameMc.mcContent.mcContainer.i2", "gameMc.SAnim.i1");
  EXPECT_FALSE(flag("sinkhit1"));
  d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.SAnim.i6");
  EXPECT_TRUE(flag("sinkhit6"));
  // Slot paths are not tied to items: with item 5 gone, item 4 is found at i1, and the next drag
  // takes it from there.
  EXPECT_EQ(d.currentFrame("gameMc.mcContent.mcContainer.i1"), 4) << "the blue Wheel moved up a slot";
  d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.SAnim.i4");
  EXPECT_TRUE(flag("sinkhit4"));
  // Two Wheels sit on their pegs, and a solved board has eight sinkhit flags, so the solved flag
  // must not be set yet.
  EXPECT_FALSE(flag("sinksolved1"));
}

// Item 19 sits in slot 1 and item 18 in slot 2. The same drag of slot 1 is refused before item 18
// is used and accepted after it, which shows that the order matters and not the target.
TEST_F(Game71Hub, SticksWaitForTheSecondRopeInTheRopeView) {
  continueAt("zoom37", {"rope_came"}, {19, 18});
  d.tap("gameMc.iner2");
  EXPECT_EQ(label(), "iner2");
  // The view has two ways out, and only the one that fits how it was entered is on show.
  EXPECT_TRUE(d.visible("gameMc.clstn")) << "entered by the link";
  EXPECT_FALSE(d.visible("gameMc.closeBtn"));
  d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.RAnim.f");
  EXPECT_FALSE(flag("winkhit1"));
  d.drag("gameMc.mcContent.mcContainer.i2", "gameMc.RAnim.f");
  d.advance(400);
  // Item 19 is dropped again only after the rope view has reached "b"; an earlier drop would meet
  // the state that refused it.
  ASSERT_EQ(label("gameMc.RAnim"), "b");
  d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.RAnim.f");
  EXPECT_TRUE(flag("winkhit1"));
  EXPECT_TRUE(d.visible("gameMc.RAnim.i1"));
  // Only the piece just placed may appear; the second still has to be earned.
  EXPECT_FALSE(d.visible("gameMc.RAnim.i2"));
  d.tap("gameMc.clstn");
  EXPECT_EQ(label(), "zoom37") << "the link's view is the way back";
}

// The dial starts on frame 1 and moves one frame per click, so three clicks give frame 4. With
// bad_signalcame1 set, the third click solves it and a fourth changes nothing. Without the flag
// nothing is solved, and a fourth click goes on to frame 5.
TEST_F(Game71Hub, DishTurnsOnItsThirdClickOnceTheBadSignalCameAndAFourthOvershoots) {
  struct Case {
    int clicks;
    bool badSignal;
    bool turns;
    int dialFrame;  // frame f shows the f-th setting; 4 is 90 degrees
  };
  const Case cases[] = {{3, true, true, 4}, {4, true, true, 4},  // solved on the third: the fourth is not heard
                        {3, false, false, 4}, {4, false, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clicks) + (c.badSignal ? " clicks" : " clicks before the bad signal"));
    d.restart();
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
    continueAt("zoom38", c.badSignal ? std::vector<std::string>{"aLLClue_saw1", "bad_signalcame1"}
                                     : std::vector<std::string>{"aLLClue_saw1"});
    for (int i = 0; i < c.clicks; ++i) d.tap("gameMc.dish.N1");
    EXPECT_EQ(d.currentFrame("gameMc.dish.N1"), c.dialFrame);
    // Leaves time for the turn: a turned dish has come to rest on frame 26, an unsolved one is
    // still on frame 1.
    d.advance(1400);
    EXPECT_EQ(flag("dish_turned"), c.turns);
    EXPECT_EQ(d.currentFrame("gameMc.dish"), c.turns ? 26 : 1);
  }
}

// Opens the chest by its dials in zoom48 and takes the paper there, then looks at the variant in
// zoom52. Both must read the same state, or the paper could be taken twice.
TEST_F(Game71Hub, TheChestsTwoWaysShareTheirSolvedStateAndThePaper) {
  continueAt("zoom48", {"Clue_saw5"});
  // Each number is how many taps that dial needs from its starting position.
  for (auto [dial, n] : std::vector<std::pair<const char*, int>>{{"N1", 10}, {"N2", 3}, {"N3", 6}}) {
    for (int i = 0; i < n; ++i) d.tap(std::string("gameMc.lock.") + dial);
  }
  // The solved flag is read after this wait, and the paper is tapped only once the flag is known
  // to be set.
  d.advance(1200);
  ASSERT_TRUE(flag("num5_Corrected"));
  d.tap("gameMc.lock.oc");
  d.advance(900);
  d.tap("gameMc.downbtn");
  d.tap("gameMc.zoom52");
  EXPECT_EQ(d.currentFrame("gameMc.lock"), 19) << "the button variant shows itself open";
  EXPECT_FALSE(d.visible("gameMc.lock.oc")) << "the paper was taken from the other one";
  // Clue_saw5 alone would show this hint in zoom52, as the hint table further down expects; here
  // the solved chest hides it.
  EXPECT_FALSE(d.visible("gameMc.hint11"));
}

}  // namespace

namespace {

// The record's roll1 marks the first hint as bought. Taps then switch it between frame 1, closed,
// and frame 2, the open card.
TEST_F(Game71Hub, ABoughtHintOpensFreeOnItsCardWithTheStepAndItsWords) {
  continueAt("zoom6", {"roll1"});
  ASSERT_TRUE(d.visible("gameMc.hint1"));
  EXPECT_FALSE(d.visible("gameMc.hint1.reduced")) << "bought: no price badge";
  EXPECT_EQ(d.currentFrame("gameMc.hint1"), 1);
  d.tap("gameMc.hint1");
  EXPECT_EQ(d.currentFrame("gameMc.hint1"), 2);
  EXPECT_TRUE(d.visible("gameMc.hint1.card.words")) << "the card's words";
  // Writes a picture for a person to look at; no check here compares it with anything.
  d.shot(std::filesystem::path(GAME71_SHOTS_DIR) / "game71-hint1.png");
  d.tap("gameMc.hint1");
  EXPECT_EQ(d.currentFrame("gameMc.hint1"), 1);
}

}  // namespace

namespace {

// A game saved after a use, a board or a reaction comes back in that state at once, with no
// animation and no input lock.
TEST_F(Game71Hub, SavedStatesComeBackAtOnceWithoutTheirAnimations) {
  struct Case {
    const char* view;
    std::vector<std::string> flags;
    const char* clip;
    int frame;
    const char* offers;  // the reward child still on offer, or ""
  };
  // Appends prefix1 to prefixN to a copy of `more`: range("dinkhit", 6, {"dinksolved1"}) gives
  // dinksolved1 and then dinkhit1 to dinkhit6.
  auto range = [](const char* prefix, int n, std::vector<std::string> more) {
    for (int k = 1; k <= n; ++k) more.push_back(prefix + std::to_string(k));
    return more;
  };
  const Case cases[] = {
      {"zoom14", {"i13_Hit", "i14_Hit"}, "SAnim", 41, ""},                          // both Stones: "b"
      {"zoom47", range("dinkhit", 6, {"dinksolved1"}), "pinkAnim", 2, ""},          // saved inside the 500 ms
      {"zoom30", {"i16_Hit"}, "BAnim", 59, "BAnim.oc"},                             // its Wheel still there
      {"zoom15", {"i15_Hit"}, "BAnim", 54, "BAnim.reveal.oc"},
      {"zoom50", {"i37_Hit"}, "KAnim", 37, ""},                                     // the bad signal
      {"zoom50", {"i37_Hit", "dish_turned", "good_signalcame1"}, "KAnim", 44, ""},  // the good one
      {"zoom40", range("sinkhit", 8, {"i29_Hit", "sinksolved1", "power_came1"}), "SAnim", 147, ""},
      {"zoom6", {"i39_Hit1"}, "HAnim", 72, ""},
      {"zoom35", {"num1_Corrected"}, "lock", 17, "lock.oc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.clip);
    d.restart();
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
    continueAt(c.view, c.flags);
    // The frame is read straight after continueAt, with no wait for an animation; the next check
    // makes sure that the clip stands there and is not just passing through.
    EXPECT_EQ(d.currentFrame(std::string("gameMc.") + c.clip), c.frame);
    EXPECT_FALSE(d.clip(std::string("gameMc.") + c.clip).isPlaying());
    if (*c.offers) {
      EXPECT_TRUE(d.visible(std::string("gameMc.") + c.offers));
    }
    // A tap that nothing takes throws, so a tap without an exception shows that the view accepts
    // input.
    EXPECT_NO_THROW(d.tap("gameMc.downbtn")) << "input is not locked";
  }
}

}  // namespace

namespace {

// Goes through the menus by hand, since continueAt never picks a language and enters a saved game.
// This test needs a new one, started with playbtn.
TEST_F(Game71Hub, TheStartScreensTitleIsInThePlayersLanguage) {
  d.tap("Titlecontinue34");
  // The hub must stop on the language page here, or the choice below would have nothing to tap.
  ASSERT_EQ(root().currentLabel(), "lang");
  d.tap("langPanel.l8");  // Japanese
  d.tap("Titlecontinue");
  d.tap("b4");
  d.tap("TotalLevel.L71");
  for (int i = 0; i < 300 && !root().moduleHost().page().moduleLoaded(); ++i) d.frames(1);
  ASSERT_EQ(label(), "start");
  EXPECT_EQ(label("gameMc.title"), "japanese");
  d.tap("gameMc.playbtn");
  EXPECT_EQ(label("gameMc.lines"), "japanese");
}

}  // namespace

namespace {

// Neighbouring rows of a view differ by one flag where possible, so a failure points at the
// condition that broke. Hint 7, for example, needs all four clue flags and goes again with
// num1_Corrected.
TEST_F(Game71Hub, HintsShowOnlyWhileTheirConditionsHold) {
  struct Case {
    const char* view;
    std::vector<std::string> flags;
    int hint;
    bool shown;
  };
  const std::vector<std::string> clues{"Clue_saw1", "Clue_saw2", "Clue_saw3", "Clue_saw4"};
  // Both lists are taken by value, so the shared `clues` stays as it is for the other rows.
  auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"zoom35", {"Clue_saw1", "Clue_saw2", "Clue_saw3"}, 7, false},  // one clue view not seen yet
      {"zoom35", clues, 7, true},
      {"zoom35", with(clues, {"num1_Corrected"}), 7, false},
      {"zoom54", {"aLLClue_saw1"}, 12, false},  // the ivory board's clue still missing
      {"zoom54", {"aLLClue_saw1", "Clue_saw6"}, 12, true},
      {"zoom54", {"aLLClue_saw1", "Clue_saw6", "All_done"}, 12, false},
      {"zoom52", {}, 11, false},
      {"zoom52", {"Clue_saw5"}, 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " hint" + std::to_string(c.hint));
    d.restart();
    root().moduleHost().setModuleDir(GAME71_MODULE_DIR);
    continueAt(c.view, c.flags);
    EXPECT_EQ(d.visible("gameMc.hint" + std::to_string(c.hint)), c.shown);
  }
}

}  // namespace

namespace {

// The code field keeps 16 characters and the address field 254. What goes beyond that is cut off,
// and the part already typed stays.
TEST_F(Game71Hub, FieldsTakeNoMoreThanACodeOrAnAddressNeeds) {
  continueAt("zoom54", {"power_came1", "btn_on", "good_signalcame1", "enter_pswd", "aLLClue_saw1", "pswrd_given",
                        "mail_opend"});
  ASSERT_EQ(label("gameMc.computer"), "f");
  typeInto("password_txt", std::string(20, '7'));
  EXPECT_EQ(d.text("gameMc.computer.password_txt"), std::string(16, '7'));
  // The literal is split after \x01 because the following "e" is a hex digit and would otherwise
  // become part of the escape.
  typeInto("password_txt1", "ke\x01" "ep\ter");
  EXPECT_EQ(d.text("gameMc.computer.password_txt1"), "keeper") << "control characters are dropped";
  // No tap comes first, so the text is added to the focused field: 6 characters of "keeper" leave
  // room for 248 of the 300, up to 254.
  d.type(std::string(300, 'a'));
  EXPECT_EQ(d.text("gameMc.computer.password_txt1"), "keeper" + std::string(248, 'a'));
}

}  // namespace
