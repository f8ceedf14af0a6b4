/*
 * Drives the hint buttons by taps through the stage and checks the button frame, the badge, the
 * roll flag in the state, the saved record and the coins. A tap on an unbought charged hint either
 * pays at once or hands the fake hub a callback, which the test answers later with confirm() or
 * close(). Entering a view creates its buttons anew and sets them up, so what outlasts a visit
 * must come from the state or the record. The last tests repeat the taps with charging turned off.
 */
#include <gtest/gtest.h>

#include "hints_fixture.hpp"

namespace mv::framework::hints_testing {
namespace {

// Some results below are written out as numbers, such as "25" and the coin table, and hold only
// while this price is 5.
constexpr int kPrice = contract::Hub::REQUIRED_HINT_PUZZLE_COINS;

// Only "hint" followed by a number from 1 to 30 counts. Anything else, including trailing letters
// or a different case, gives 0, which stands for no hint.
TEST(HintNumber, ParsedFromTheInstanceName) {
  struct Case {
    const char* name;
    int n;
  };
  const Case cases[] = {{"hint1", 1},  {"hint27", 27}, {"hint30", 30}, {"hint31", 0}, {"hint0", 0},
                        {"hint", 0},   {"hintx", 0},   {"hint2a", 0},  {"xhint2", 0}, {"Hint3", 0},
                        {"hint-1", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(HintButtonMc::numberOf(c.name), c.n) << c.name;
}

TEST_F(HintsTest, TheLibraryClipIsBoundAndRestsOnItsFrame) {
  enter("zoom5");
  EXPECT_NE(dynamic_cast<HintButtonMc*>(button(1)), nullptr);
  frames(5);
  EXPECT_EQ(frame(1), 1);
}

TEST_F(HintsTest, VisibleExactlyWhileItsConditionHolds) {
  struct Case {
    bool matchbox, solved3, clue3;
    bool hint1, hint20;
  };
  const Case cases[] = {
      {false, false, false, true, false},  // clue not seen yet
      {false, false, true, true, true},    // clue seen, lock still closed
      {false, true, true, true, false},    // lock solved
      {false, true, false, true, false},
      {true, false, true, false, true},    // the match struck: hint 1 done
  };
  for (const Case& c : cases) {
    ctl->state.matchbox_click = c.matchbox;
    ctl->state.puzzlesolved3 = c.solved3;
    ctl->state.clue3_seen = c.clue3;
    // The view is entered again for each case because the conditions are read when the view sets
    // up its hints, not when a flag changes.
    enter("zoom5");
    EXPECT_EQ(visible(1), c.hint1) << c.matchbox << c.solved3 << c.clue3;
    EXPECT_EQ(visible(20), c.hint20) << c.matchbox << c.solved3 << c.clue3;
  }
}

TEST_F(HintsTest, SetUpClosedWithHandCursorAndBadge) {
  enter("zoom5");
  EXPECT_EQ(frame(1), 1);
  EXPECT_TRUE(button(1)->buttonMode());
  EXPECT_TRUE(badge(1));
  EXPECT_EQ(badgeLabel(1), "price");
}

TEST_F(HintsTest, BoughtThroughThePanel) {
  enter("zoom5");
  tap(1);
  EXPECT_EQ(hub.panels, 1);
  EXPECT_EQ(hub.args, std::make_pair(1, 1));
  EXPECT_EQ(ctl->state.hintnum, 1);
  // Nothing changes until the hub answers.
  EXPECT_EQ(frame(1), 1);
  EXPECT_TRUE(badge(1));
  EXPECT_FALSE(rolled(1));

  // Locked by hand, so the check at the end proves that the answer lifts the lock.
  ctl->state.enablefalse();
  hub.confirm();
  EXPECT_EQ(hub.coins, 30 - kPrice);
  EXPECT_EQ(frame(1), 2);
  EXPECT_FALSE(badge(1));
  EXPECT_TRUE(rolled(1));
  EXPECT_TRUE(rollSaved(1));
  EXPECT_EQ(ctl->coinText, "25");
  EXPECT_FALSE(ctl->locked());
}

TEST_F(HintsTest, PanelClosedLeavesTheHintUnbought) {
  enter("zoom5");
  tap(1);
  ctl->state.enablefalse();
  hub.close();
  EXPECT_EQ(hub.coins, 30);
  EXPECT_EQ(frame(1), 1);
  EXPECT_TRUE(badge(1));
  EXPECT_FALSE(rolled(1));
  EXPECT_FALSE(ctl->record->has("roll1"));
  // A refusal also refreshes the coin text, once.
  EXPECT_EQ(ctl->coinUpdates, 1);
  EXPECT_FALSE(ctl->locked());
  // A later tap asks again.
  tap(1);
  EXPECT_EQ(hub.panels, 2);
}

// The callback runs before the hub's call returns, so whatever it needs, such as the number of the
// tapped hint, has to be in place before the hub is asked.
TEST_F(HintsTest, AnswerWithinTheHubsCall) {
  hub.answerInside = true;
  enter("zoom5");
  tap(1);
  EXPECT_EQ(frame(1), 2);
  EXPECT_TRUE(rollSaved(1));
  EXPECT_EQ(hub.coins, 30 - kPrice);
}

TEST_F(HintsTest, BoxTickedPaysAtOnceOnlyWithEnoughCoins) {
  struct Case {
    std::int32_t coins;
    bool dontshow;
    int panels;
    std::int32_t coinsAfter;
    bool open;
  };
  const Case cases[] = {
      {5, true, 0, 0, true},     // exactly the price: paid by the module, no panel
      {6, true, 0, 1, true},
      {4, true, 1, 4, false},    // the panel on its not-enough page
      {0, true, 1, 0, false},
      {100, false, 1, 100, false},  // box not ticked: the panel asks
  };
  for (const Case& c : cases) {
    ctl->state.roll = {};
    ctl->record = amf::Object::create();
    // Replacing the hub's contents drops the held callback and the panel count, while its address,
    // which the controller keeps, stays the same.
    hub = FakeHub{};
    hub.coins = c.coins;
    hub.dontshow = c.dontshow;
    enter("zoom5");
    tap(1);
    SCOPED_TRACE(c.coins);
    EXPECT_EQ(hub.panels, c.panels);
    EXPECT_EQ(hub.coins, c.coinsAfter);
    EXPECT_EQ(frame(1), c.open ? 2 : 1);
    EXPECT_EQ(badge(1), !c.open);
    EXPECT_EQ(rolled(1), c.open);
    EXPECT_EQ(rollSaved(1), c.open);
    if (c.open) {
      EXPECT_EQ(ctl->coinText, std::to_string(c.coinsAfter));
    }
  }
}

TEST_F(HintsTest, NotEnoughCoinsThenEarnedAndPaidLater) {
  hub.coins = 4;
  enter("zoom5");
  tap(1);
  hub.confirm();  // leads to the earn-coins panel; nothing is answered
  EXPECT_FALSE(rolled(1));
  // The player earns coins and leaves the view; the panel comes back and is paid.
  hub.coins = 20;
  // "main2" has no hint buttons, so the payment must be recorded without a button to open: 20
  // coins less 5 leave 15, and the hint shows as bought on the next visit.
  enter("main2");
  hub.confirm();
  EXPECT_EQ(hub.coins, 15);
  EXPECT_TRUE(rollSaved(1));
  enter("zoom5");
  EXPECT_EQ(frame(1), 1);
  EXPECT_FALSE(badge(1));
}

TEST_F(HintsTest, BoughtHintTogglesWithoutCoins) {
  enter("zoom5");
  tap(1);
  hub.confirm();
  const int panels = hub.panels;
  const std::int32_t coins = hub.coins;
  // The purchase has already opened the hint, so the first tap closes it.
  for (int expected : {1, 2, 1, 2}) {
    tap(1);
    EXPECT_EQ(frame(1), expected);
    EXPECT_FALSE(badge(1));
  }
  EXPECT_EQ(hub.panels, panels);
  EXPECT_EQ(hub.coins, coins);
}

TEST_F(HintsTest, BoughtHintComesBackClosedWithoutBadgeOnReentry) {
  enter("zoom5");
  tap(1);
  hub.confirm();
  enter("main2");
  enter("zoom5");
  EXPECT_EQ(frame(1), 1);
  EXPECT_FALSE(badge(1));
  EXPECT_TRUE(badge(20));
  tap(1);
  EXPECT_EQ(frame(1), 2);
  EXPECT_EQ(hub.panels, 1);
}

TEST_F(HintsTest, HintBoughtBeforeTheGameWasLeftIsRestored) {
  // The record of a continued game, restored into a fresh state class.
  amf::ObjectPtr saved = amf::Object::create({{"saved", "saved"}, {"labelname", "iner4"}, {"roll5", true}});
  // Restoring fills the roll flags from keys such as "roll5", which is how the button is known to
  // be bought without asking the hub.
  ctl->state.restore(*saved);
  ctl->record = saved;
  enter("iner4");
  EXPECT_FALSE(badge(5));
  EXPECT_EQ(frame(5), 1);
  tap(5);
  EXPECT_EQ(frame(5), 2);
  EXPECT_EQ(hub.panels, 0);
  EXPECT_EQ(hub.coins, 30);
}

TEST_F(HintsTest, LateCallbackActsOnTheHintLastTapped) {
  hub.coins = 0;
  enter("zoom5");
  ctl->state.clue3_seen = true;
  enter("zoom5");
  tap(1);
  // The second request replaces the callback held by the hub, so one confirmation pays for one
  // hint, and that is 20.
  tap(20);
  hub.coins = 30;
  hub.confirm();
  EXPECT_TRUE(rollSaved(20));
  EXPECT_FALSE(rollSaved(1));
  EXPECT_EQ(frame(20), 2);
}

TEST_F(HintsTest, HiddenByAClipUntilTheViewIsSetUpAgain) {
  enter("zoom5");
  // A clip's entry script runs after the view script.
  hints->hideHint(1);
  EXPECT_FALSE(visible(1));
  hints->hideHint(26);                // no such button on this view
  enter("main2");
  enter("zoom5");
  EXPECT_TRUE(visible(1));
}

TEST_F(HintsTest, HiddenByAClipsDoneFrameReachedOnEntry) {
  // The view script shows the hint; the clip's entry runs after it and has the last word.
  ctl->state.shelf_open = true;
  enter("zoom5");
  // Makes sure the clip really reached the frame that carries the effect; otherwise the visibility
  // check would say nothing about it.
  ASSERT_EQ(ctl->getChild<stage::Clip>("shelf")->currentFrame(), 3);
  EXPECT_FALSE(visible(1));
  // Of two copies only the acting one hides its hint.
  enter("iner4");
  ASSERT_EQ(ctl->getChild<stage::Clip>("shelfTwin")->currentFrame(), 3);
  EXPECT_TRUE(visible(5));
}

TEST_F(HintsTest, CallbackAfterTheModuleIsGoneDoesNothing) {
  enter("zoom5");
  tap(1);
  ctl->state.enablefalse();
  const int updates = ctl->coinUpdates;
  // Cleared before the mechanism is destroyed, because the view scripts and hideHint() call
  // through this pointer whenever it is set.
  ctl->hints = nullptr;
  hints.reset();
  // Called directly with a paid answer, without the coin check in confirm(). The controller still
  // exists here, so the unchanged lock and coin text show that the late answer does not reach it.
  hub.held(true);
  EXPECT_FALSE(rolled(1));
  EXPECT_FALSE(ctl->record->has("roll1"));
  EXPECT_EQ(frame(1), 1);
  EXPECT_EQ(ctl->coinUpdates, updates);
  EXPECT_TRUE(ctl->locked());
}

// The button clips outlive the mechanism that handles their taps, so a tap still lands on a button
// but must not reach the hub.
TEST_F(HintsTest, ButtonTapsGoNowhereOnceTheMechanismIsGone) {
  enter("zoom5");
  ctl->hints = nullptr;
  hints.reset();
  tap(1);
  EXPECT_EQ(hub.panels, 0);
}

struct FreeHintsTest : HintsTest {
  FreeHintsTest() : HintsTest(false) {}
};

TEST_F(FreeHintsTest, OpenAndCloseWithoutPaymentOrRecord) {
  // With the box ticked and 30 coins, a charged hint would be paid for at once, so the unchanged
  // coins show that free hints skip that path too.
  hub.dontshow = true;
  enter("zoom5");
  for (int expected : {2, 1, 2}) {
    tap(1);
    EXPECT_EQ(frame(1), expected);
    EXPECT_FALSE(badge(1));
  }
  EXPECT_EQ(ctl->state.hintnum, 1);
  EXPECT_EQ(hub.panels, 0);
  EXPECT_EQ(hub.coins, 30);
  EXPECT_FALSE(rolled(1));
  EXPECT_EQ(ctl->record->size(), 0u);
}

TEST_F(FreeHintsTest, BadgeReturnsOnEveryVisit) {
  enter("zoom5");
  EXPECT_EQ(badgeLabel(1), "free") << "a free hint announces no price";
  tap(1);
  enter("main2");
  enter("zoom5");
  EXPECT_TRUE(badge(1));
  EXPECT_EQ(frame(1), 1);
  // Set up again without the clip being created anew (the view script run once more).
  tap(1);
  // The button is open and without its badge at this point, so setup itself has to close it and
  // bring the badge back.
  hints->setup(1);
  EXPECT_TRUE(badge(1));
  EXPECT_EQ(badgeLabel(1), "free");
  EXPECT_EQ(frame(1), 1);
}

}  // namespace
}  // namespace mv::framework::hints_testing
