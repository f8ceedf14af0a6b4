// The scene-clip kinds: entry restore, when flags are saved, lock windows, delays that die with
// their clip, and the puzzle edge cases, on the fixture's members.
#include <gtest/gtest.h>

#include "clip_kinds_fixture.hpp"

namespace mv::framework::clips::testing {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// ---- Pick-ups

TEST_F(ClipKindsTest, PickupFliesOnceAndTheFlagComesWithTheLanding) {
  enter("pickup");
  EXPECT_TRUE(visible("marker"));
  // The tap hides the item and takes the input lock at once, while the flag waits for the landing,
  // so the checks up to the 700 ms step describe the flight itself.
  tap("pk.pt3");
  EXPECT_EQ(host->picked, Ints{3});
  EXPECT_EQ(host->sounds, Strings{"itemcollect"});
  EXPECT_FALSE(visible("pk.pt3"));
  EXPECT_TRUE(host->locked());
  EXPECT_FALSE(saved("box_taken"));  // the inventory saves it when the flight ends
  // One tap comes during the flight and another after the landing. The list of picked items must
  // still hold a single 3, so neither may start a second pick-up.
  tap("pk.pt3");
  ms(700);
  tap("pk.pt3");
  EXPECT_EQ(host->picked, Ints{3});
  EXPECT_TRUE(saved("box_taken"));
  EXPECT_FALSE(host->locked());

  // The second visit is built from the saved flag: the item is gone, and so is the marker that was
  // visible on the first visit.
  enter("pickup");
  EXPECT_FALSE(visible("pk.pt3"));
  EXPECT_FALSE(visible("marker"));
}

TEST_F(ClipKindsTest, PickupWithAnExtraEffectLocksAndMovesOnWhileTheItemFlies) {
  enter("oxy");
  tap("oxy.pt10");
  EXPECT_EQ(host->picked, Ints{10});
  // The jump is recorded by the tap itself, before any time has passed, so the view changes while
  // the item is still flying and the lock has to outlive the clip that caused it.
  EXPECT_EQ(host->jumps, Strings{"follow"});
  EXPECT_TRUE(host->locked());
  ms(700);  // the landing, in the other view, releases the lock and saves the flag
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(saved("oxygen_taken"));
}

// A refused pick-up must leave no trace. The view is not entered again between the two taps, so
// the second succeeds only if the first left the item visible and its listener in place.
TEST_F(ClipKindsTest, PickupWithNoFreeSlotStaysWiredAndInputStaysOn) {
  host->fullInventory = true;
  enter("pickup");
  tap("pk.pt3");
  EXPECT_TRUE(visible("pk.pt3"));
  EXPECT_FALSE(host->locked());
  host->fullInventory = false;
  tap("pk.pt3");
  EXPECT_EQ(host->picked, Ints{3});
}

// ---- Click-open

TEST_F(ClipKindsTest, ClickOpenSavesOnTheTapStartsLaterAndLocksOnItsFrames) {
  enter("door");
  tap("door1.door");
  EXPECT_TRUE(saved("door_click1"));
  EXPECT_TRUE(host->sounds.empty());  // game 1: no sound
  // The door starts 200 ms after the tap, so 150 ms falls inside the delay and 250 ms after it.
  // Input is still on during the delay because the lock comes from the frames played, not from the
  // tap.
  ms(150);
  EXPECT_EQ(frame("door1"), 1);
  EXPECT_FALSE(host->locked());
  ms(100);
  EXPECT_GE(frame("door1"), 2);
  EXPECT_TRUE(host->locked());
  ms(1000);
  EXPECT_EQ(frame("door1"), 6);
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(visible("door1.pt9"));

  // Shown again: done at once, reward still offered.
  enter("door");
  // A restore lands on the last frame without playing. One that ran through the animation would
  // show here as a playing clip or as a lock.
  EXPECT_EQ(frame("door1"), 6);
  EXPECT_FALSE(clip("door1")->isPlaying());
  EXPECT_FALSE(host->locked());
  tap("door1.pt9");
  EXPECT_EQ(host->picked, Ints{9});
}

TEST_F(ClipKindsTest, LeavingWithinTheDelayLeavesInputOnAndTheClipOpenNextTime) {
  enter("door");
  tap("door1.door");
  ms(100);
  enter("main1");
  // The wait far outlasts the rest of the 200 ms delay. A start that survived its clip would run
  // here and lock the input in a view that has no door to unlock it.
  ms(1000);
  EXPECT_FALSE(host->locked());
  EXPECT_EQ(host->label(), "main1");
  enter("door");
  EXPECT_EQ(frame("door1"), 6);
  EXPECT_FALSE(host->locked());

  // Shown again within the delay: the new clip is done at once, the old start never comes.
  host->flags.clear();
  enter("door");
  tap("door1.door");
  ms(100);
  enter("door");
  EXPECT_EQ(frame("door1"), 6);
  ms(500);
  EXPECT_EQ(frame("door1"), 6);
  EXPECT_FALSE(host->locked());
}

// The row names the window by cues; a longer animation written with its cues moved keeps the
// input locked for exactly its new length, with no change to the row.
TEST_F(ClipKindsTest, LockWindowOnCuesMovesWithTheAnimationsLength) {
  for (int length : {6, 15}) {
    SCOPED_TRACE(length);
    // Moves off the slide view before its animation is rebuilt in the library, so that the next
    // entry makes the clip at the new length.
    enter("main1");
    buildSlide(*lib, length);
    host->flags.clear();
    host->hintsHidden.clear();
    enter("slide");
    tap("panel.handle");
    Ints locked, hidden;
    // Samples the clip once per frame and stops on reaching the last one, which is why the final
    // frame and its lock state are checked separately below. For the hint only the first frame at
    // which it is seen hidden is kept.
    for (int f = frame("panel"); f < length; f = frame("panel")) {
      if (host->locked()) locked.push_back(f);
      if (!host->hintsHidden.empty() && hidden.empty()) hidden.push_back(f);
      frames(1);
    }
    // The lock runs from frame 2 to length - 2, and the hint goes on the frame after. Length 6
    // gives locked frames 2, 3, 4 and the hint on 5; length 15 gives 2 to 13 and the hint on 14.
    Ints expected;
    for (int f = 2; f <= length - 2; ++f) expected.push_back(f);
    EXPECT_EQ(locked, expected);
    EXPECT_EQ(hidden, Ints{length - 1});
    EXPECT_EQ(frame("panel"), length);
    EXPECT_FALSE(host->locked());
  }
}

TEST_F(ClipKindsTest, StartDelayPerGame) {
  struct Case {
    const char* view;
    const char* opener;
    const char* clip;
    std::int64_t delay;
  };
  for (const Case& c : {Case{"door", "door1.door", "door1", 200}, Case{"mc38", "m38.mc", "m38", 0}}) {
    SCOPED_TRACE(c.view);
    enter(c.view);
    tap(c.opener);
    // Brackets the delay from both sides: at 190 ms the door still rests on frame 1, at 200 ms it
    // has started. With a delay of 0 the block is skipped, and the clip must have left frame 1
    // within the tap itself.
    if (c.delay > 0) {
      ms(c.delay - 10);
      EXPECT_EQ(frame(c.clip), 1);
      ms(10);
    }
    EXPECT_GE(frame(c.clip), 2);
    EXPECT_TRUE(host->locked());
    ms(1000);
    EXPECT_FALSE(host->locked());
  }
}

// Gates are read at the moment of the tap, not when the view is built: both the opener and the
// reward start working within the same visit once their flag is set.
TEST_F(ClipKindsTest, GatedOpenerAndGatedRewardAreSilentAndStayWired) {
  enter("knob");
  tap("knobMc.knob");
  // Leaves time for a delayed start, so that frame 1 afterwards means the refused tap started
  // nothing, rather than that it had not started yet.
  ms(500);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_FALSE(saved("knob_click"));
  EXPECT_EQ(frame("knobMc"), 1);

  set({"lever_click"});
  tap("knobMc.knob");
  EXPECT_EQ(host->sounds, Strings{"click"});
  EXPECT_TRUE(saved("knob_click"));
  ms(1000);
  EXPECT_EQ(frame("knobMc"), 6);  // played on to "a2"

  tap("knobMc.pt5");
  EXPECT_TRUE(host->picked.empty());
  // Still the one click made by the opener: a refused reward makes no sound of its own.
  EXPECT_EQ(host->sounds, Strings{"click"});
  set({"hand_free"});
  tap("knobMc.pt5");
  EXPECT_EQ(host->picked, Ints{5});

  // Emptied so that a sound made by the restore itself would be seen.
  host->sounds.clear();
  enter("knob");
  EXPECT_EQ(frame("knobMc"), 6);
  EXPECT_TRUE(host->sounds.empty());
}

TEST_F(ClipKindsTest, StickerSavesOnItsDoneFrameSoAnInterruptedOneIsOfferedAgain) {
  enter("sticker");
  tap("st.sticker1");
  EXPECT_FALSE(saved("sticker1_click"));
  // This stops the animation on frame 3, one short of the done frame 4, so nothing has been saved
  // and the next visit begins again at frame 1. The door differs: its flag is saved by the tap.
  ms(205);
  EXPECT_EQ(frame("st"), 3);
  enter("main1");
  enter("sticker");
  EXPECT_EQ(frame("st"), 1);
  tap("st.sticker1");
  ms(1000);
  EXPECT_EQ(frame("st"), 4);
  EXPECT_TRUE(saved("sticker1_click"));
  enter("sticker");
  EXPECT_EQ(frame("st"), 4);
}

// Both views read and write shelf_open, so opening one copy opens the other. Hiding hint 7 belongs
// to shelf1 alone, and only when it plays.
TEST_F(ClipKindsTest, TwinCopiesShareTheFlagButOnlyTheActingCopyHidesTheHint) {
  enter("shelfzoom");
  tap("shelf2.shelf");
  ms(1000);
  EXPECT_EQ(frame("shelf2"), 5);
  EXPECT_TRUE(host->hintsHidden.empty());
  EXPECT_TRUE(saved("shelf_open"));
  enter("shelf");
  EXPECT_EQ(frame("shelf1"), 5);
  EXPECT_FALSE(host->locked());
  tap("shelf1.pt6");
  EXPECT_EQ(host->picked, Ints{6});
  // Lets item 6 land before the flags are cleared. Otherwise its landing could save a flag or hold
  // the lock in the middle of the second half.
  ms(700);

  host->flags.clear();
  host->hintsHidden.clear();
  // With the flags gone shelf1 is closed again and plays through itself, which is what hides the
  // hint. Its earlier restore to frame 5 does not test this.
  enter("shelf");
  tap("shelf1.shelf");
  ms(1000);
  EXPECT_EQ(host->hintsHidden, Ints{7});
}

// ---- Reactions

TEST_F(ClipKindsTest, ReactionPlaysOnTheVisitAfterItsTriggerAndNeverAgain) {
  enter("tower");
  ms(500);
  EXPECT_EQ(frame("tower"), 1);
  set({"oxygen_taken"});
  host->enablefalse();  // a lock still standing: the tower's unlock frame releases it
  enter("tower");
  ms(100);
  EXPECT_GT(frame("tower"), 1);
  // The flag comes with the end of the animation and not with its start, so a reaction cut short
  // is still owed to the player.
  EXPECT_FALSE(saved("tower_fallen"));
  ms(500);
  EXPECT_EQ(frame("tower"), 6);
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(saved("tower_fallen"));
  enter("tower");
  EXPECT_EQ(frame("tower"), 6);
  EXPECT_FALSE(clip("tower")->isPlaying());
}

TEST_F(ClipKindsTest, ReactionInterruptedByClosingTheApplicationPlaysAgainInFull) {
  set({"piece1_taken", "piece2_taken"});
  enter("pieces");
  ms(80);
  EXPECT_TRUE(host->locked());
  EXPECT_FALSE(saved("anim_over"));

  // The application closes: the module and its clips go; the saved flags remain.
  auto flags = host->flags;
  host->parent()->removeChild(*host);
  stage.collectRemoved();
  // The fixture's host pointer must be replaced before the next helper call, since the old object
  // has been taken off the stage and collected.
  host = static_cast<FakeHost*>(stage.root().addChild(stage.createSymbol("host")));
  host->flags = flags;

  enter("pieces");
  EXPECT_EQ(frame("pieces"), 1);
  EXPECT_FALSE(host->locked());
  ms(40);
  EXPECT_EQ(frame("pieces"), 2);
  EXPECT_TRUE(host->locked());
  ms(500);
  EXPECT_EQ(frame("pieces"), 6);
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(saved("anim_over"));
}

TEST_F(ClipKindsTest, ReactionChildrenFollowTheirFlags) {
  set({"piece1_taken"});
  enter("pieces");
  // Each child is shown by its own flag, while the animation needs both, so one piece is visible
  // and the clip still rests on frame 1.
  EXPECT_TRUE(visible("pieces.c1"));
  EXPECT_FALSE(visible("pieces.c2"));
  ms(300);
  EXPECT_EQ(frame("pieces"), 1);  // needs both pieces
}

TEST_F(ClipKindsTest, ReactionCopiesRemoveItemsOnceAndBothOfferTheReward) {
  set({"shellstar_hitted"});
  enter("keycopy");
  ms(500);
  // The copy plays to its end and offers the reward, yet removes nothing: taking items 19 and 20
  // away is left to the clip in the "key" view.
  EXPECT_TRUE(host->removed.empty());
  EXPECT_EQ(frame("fkey2"), 6);
  EXPECT_TRUE(visible("fkey2.pt21"));

  // Replaces the whole map, dropping whatever the copy saved, so that the reaction plays afresh in
  // the "key" view.
  host->flags = {{"shellstar_hitted", true}};
  enter("key");
  ms(500);
  EXPECT_EQ(host->removed, (Ints{19, 20}));
  tap("fkey.pt21");
  EXPECT_EQ(host->picked, Ints{21});
  ms(700);
  enter("key");
  EXPECT_EQ(frame("fkey"), 6);
  EXPECT_FALSE(visible("fkey.pt21"));
  // The restore must not repeat the removal, which would show as a second pair in the list.
  EXPECT_EQ(host->removed, (Ints{19, 20}));
}

TEST_F(ClipKindsTest, ReactionOfTheLaterGamesPlaysAsSoonAsItIsShown) {
  enter("r71");
  ms(40);
  EXPECT_EQ(frame("r71"), 2);
  EXPECT_TRUE(host->locked());
  ms(300);
  EXPECT_EQ(frame("r71"), 5);
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(saved("r71_done"));
  enter("r71");
  EXPECT_EQ(frame("r71"), 5);
}

// ---- State views, transitions, final animations, pass-through

TEST_F(ClipKindsTest, StateViewShowsItsDoneStateAndHidesTheTakenItem) {
  enter("launch");
  EXPECT_EQ(frame("lv"), 1);
  EXPECT_FALSE(saved("launch_seen"));
  set({"blasted"});
  enter("launch");
  EXPECT_EQ(frame("lv"), 3);
  // No time passes after the entry, so it is the restore to the done state that saves this flag,
  // not an animation.
  EXPECT_TRUE(saved("launch_seen"));
  EXPECT_TRUE(visible("lv.pt6"));
  set({"matchbox_taken"});
  enter("launch");
  EXPECT_FALSE(visible("lv.pt6"));
}

TEST_F(ClipKindsTest, TransitionSendsTheControllerOnFromItsFrame) {
  enter("trans");
  ms(100);
  EXPECT_EQ(host->label(), "trans");
  ms(100);
  EXPECT_EQ(host->label(), "follow");
  EXPECT_EQ(host->jumps, Strings{"follow"});
}

TEST_F(ClipKindsTest, FinalAnimationEndsTheGameAndAResumedOneEndsItAgain) {
  enter("fdoor");
  // Showing the view is not enough to start this animation. Without its flag it waits on frame 1
  // for the drop rule, which the test carries out by hand.
  ms(300);
  EXPECT_EQ(frame("fdoor"), 1);
  // The final drop rule: lock, save, play from 2.
  host->enablefalse();
  host->saveFlag("finalkey_hitted");
  clip("fdoor")->gotoAndPlay(2);
  ms(200);
  EXPECT_TRUE(host->locked());
  ms(200);
  EXPECT_EQ(host->label(), "cong");
  EXPECT_FALSE(host->locked());
  EXPECT_EQ(host->removels, 1);

  // The saved flag alone now starts the clip. No rule has locked the input this time, so the entry
  // must do so itself, and the ending must run in full again, taking the count from 1 to 2.
  enter("fdoor");
  EXPECT_EQ(frame("fdoor"), 6);  // from "aa"
  EXPECT_TRUE(host->locked());
  ms(300);
  EXPECT_EQ(host->label(), "cong");
  EXPECT_EQ(host->removels, 2);
}

TEST_F(ClipKindsTest, FinalAnimationOfGame71StaysLockedThroughItsDelayThenClearsAndEnds) {
  host->saveFlag("something");
  enter("final71");
  EXPECT_TRUE(host->locked());
  // By now the animation has reached frame 6 and played its sound, but the ending is still
  // pending. The lock has to cover this pause too, or the player could tap around before the game
  // is cleared.
  ms(200);
  EXPECT_EQ(host->sounds, Strings{"helicopter"});
  EXPECT_EQ(frame("heli"), 6);
  EXPECT_TRUE(host->locked());
  EXPECT_EQ(host->removels, 0);
  EXPECT_EQ(host->label(), "final71");
  ms(500);
  EXPECT_FALSE(host->locked());
  EXPECT_EQ(host->removels, 1);
  EXPECT_EQ(host->cleans, 1);
  EXPECT_TRUE(host->record.empty());
  EXPECT_EQ(host->label(), "cong");
}

TEST_F(ClipKindsTest, PassThroughOverlayLetsTapsReachTheClipBeneath) {
  enter("overlay");
  tap("pk.pt3");
  EXPECT_EQ(host->picked, Ints{3});
  ms(300);
  // The overlay stays on frame 1 throughout, so it neither plays by itself nor reacts to the tap
  // that passed through it.
  EXPECT_EQ(frame("ov"), 1);
}

// ---- Dial locks

TEST_F(ClipKindsTest, Game1DialsStayDeadUntilTheViewIsShownAfterTheClue) {
  enter("lock1");
  tap("lock.N1");
  EXPECT_EQ(frame("lock.N1"), 1);
  set({"clue1_seen"});
  // Setting the clue does not wake dials already on show: whether they take taps is settled when
  // the view is built. The knob's gate, by contrast, is read at each tap.
  tap("lock.N1");
  EXPECT_EQ(frame("lock.N1"), 1);

  enter("lock1");
  // The dials start on frame 1 and the solution is frames 2, 1, 3: one tap on N1, none on N2, two
  // on N3. The tap that completes it saves the flag at once.
  tap("lock.N1");
  taps("lock.N3", 2);
  EXPECT_TRUE(saved("puzzlesolved1"));  // before the delay
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(host->removed.empty());  // game 1 removes on frame 2
  // The start is due 300 ms after the solving tap: at 290 ms the lock still rests on frame 1, at
  // 310 ms it is moving, locked, and has removed item 2.
  ms(290);
  EXPECT_EQ(frame("lock"), 1);
  ms(20);
  EXPECT_GE(frame("lock"), 2);
  EXPECT_TRUE(host->locked());
  EXPECT_EQ(host->removed, Ints{2});
  ms(500);
  EXPECT_EQ(frame("lock"), 6);
  EXPECT_FALSE(host->locked());
  EXPECT_EQ(host->hintsHidden, Ints{26});
  EXPECT_TRUE(visible("lock.pt4"));
}

TEST_F(ClipKindsTest, DialPastItsTargetOrOffTarget1StaysUnsolvableUntilShownAgain) {
  set({"clue1_seen"});
  struct Case {
    const char* what;
    int n1, n2, n3;
  };
  // A dial steps forward only and does not wrap. Two taps bring N1 to frame 3, past its 2; one tap
  // brings N2 to frame 2, off its 1. Neither can come back, so only a new visit, which puts the
  // dials on frame 1, makes the lock solvable again.
  for (const Case& c : {Case{"N1 past its target", 2, 0, 2}, Case{"N2 stepped off target 1", 1, 1, 2}}) {
    SCOPED_TRACE(c.what);
    enter("lock1");
    taps("lock.N1", c.n1);
    taps("lock.N2", c.n2);
    taps("lock.N3", c.n3);
    taps("lock.N1", 10);  // as far as it goes: it stays on its last frame
    EXPECT_EQ(frame("lock.N1"), 6);
    EXPECT_FALSE(saved("puzzlesolved1"));
  }
  enter("lock1");
  EXPECT_EQ(frame("lock.N1"), 1);
  tap("lock.N1");
  taps("lock.N3", 2);
  EXPECT_TRUE(saved("puzzlesolved1"));
}

TEST_F(ClipKindsTest, SolvedLockShownAgainIsOpenAtOnceWithItsRewardWired) {
  set({"clue1_seen"});
  enter("lock1");
  tap("lock.N1");
  taps("lock.N3", 2);
  ms(100);
  enter("main1");  // left within the delay: the start never comes
  ms(1000);
  EXPECT_FALSE(host->locked());
  // Item 2 is removed by frame 2 as it plays. Neither the abandoned start nor the restore below
  // plays that frame, so the list stays empty in both places.
  EXPECT_TRUE(host->removed.empty());

  enter("lock1");
  EXPECT_EQ(frame("lock"), 6);
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(host->removed.empty());
  tap("lock.pt4");
  EXPECT_EQ(host->picked, Ints{4});
}

TEST_F(ClipKindsTest, LaterGamesDialsAreLiveButTheGateHoldsTheLockShut) {
  enter("lock21");
  tap("lock.N1");
  tap("lock.N2");
  EXPECT_EQ(frame("lock.N1"), 2);
  EXPECT_EQ(host->sounds, (Strings{"click", "click"}));
  // One tap on each dial is the right combination, as the second visit shows, so only the missing
  // clues keep the lock shut here.
  EXPECT_FALSE(saved("puzzlesolved8"));

  set({"clue21a", "clue21b"});
  // A new visit starts the dials over, so the same two taps solve the lock now that both clues are
  // set.
  enter("lock21");
  tap("lock.N1");
  tap("lock.N2");
  EXPECT_TRUE(saved("puzzlesolved8"));
  EXPECT_EQ(host->removed, Ints{7});  // in the check
  ms(310);
  EXPECT_GE(frame("lock"), 2);
  EXPECT_EQ(host->sounds.back(), "slide");
  EXPECT_TRUE(host->locked());
}

TEST_F(ClipKindsTest, StepButtonLockStepsItsDialsByButtonsAndOpensFromItsLabel) {
  set({"clue71"});
  enter("lock71s");
  tap("lock.N1");
  EXPECT_EQ(frame("lock.N1"), 1);  // the dials themselves take no taps
  // Two presses of s1 take N1 from frame 1 to 3. Each press sounds "change", three in all with s2,
  // so the direct tap on the dial added no sound.
  taps("lock.s1", 2);
  tap("lock.s2");
  EXPECT_EQ(frame("lock.N1"), 3);
  EXPECT_EQ(host->sounds, (Strings{"change", "change", "change"}));
  EXPECT_TRUE(saved("num3_Corrected"));
  // The start is due 500 ms after the solving press: 490 ms is too early, 510 ms is past it. The
  // first frame seen is already 3 or later, as play begins from the label and not from frame 2.
  ms(490);
  EXPECT_EQ(frame("lock"), 1);
  ms(20);
  EXPECT_GE(frame("lock"), 3);
  EXPECT_TRUE(host->locked());
  ms(500);
  EXPECT_EQ(frame("lock"), 6);
  EXPECT_FALSE(host->locked());
}

TEST_F(ClipKindsTest, OpenerLockShowsItsDialAfterTheOpenerAndComesBackThere) {
  enter("lock71o");
  // The dial does not exist on the lock's first frame, so the lookup gives null until the opener
  // has moved the clip on to frame 3.
  EXPECT_EQ(clip("lock.N1"), nullptr);
  tap("lock.btn");
  EXPECT_TRUE(saved("lid_open"));
  EXPECT_EQ(frame("lock"), 3);
  enter("lock71o");
  // The saved lid flag brings the clip back to frame 3 instead of 1, where the dial can be tapped
  // without using the opener again.
  EXPECT_EQ(frame("lock"), 3);
  tap("lock.N1");
  EXPECT_TRUE(saved("num5_Corrected"));
  ms(600);
  EXPECT_EQ(frame("lock"), 5);
}

// ---- Sequence locks

TEST_F(ClipKindsTest, CounterLockCases) {
  struct Case {
    const char* presses;  // '1' = a1, '2' = a2
    bool gate;
    bool opens;
  };
  // The lock opens on exactly four a1 and five a2. The third row has six a2 presses, but the one
  // made after two a1 does not count, which leaves five. A counter that has gone past its number
  // cannot be brought back within the visit.
  const Case cases[] = {
      {"111122222", true, true},     // four a1 then five a2
      {"222221111", true, true},     // five a2 then four a1
      {"1121122222", true, true},    // an a2 between the a1 presses is ignored
      {"111112222211", true, false},  // a fifth a1 first: unsolvable for the visit
      {"111122222", false, false},   // without the clue
      {"1111222221", false, false},  // ... and a further press pushes a counter past
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    host->flags.clear();
    host->record.clear();
    if (c.gate) set({"clue6_seen"});
    enter("counter");
    for (const char* p = c.presses; *p; ++p) tap(*p == '1' ? "lock.a1" : "lock.a2");
    EXPECT_EQ(saved("puzzlesolved7"), c.opens);
    // The clue arrives after the presses, and one more a1 makes the lock check again with its gate
    // open. The a1 counter is past four by then, so it must stay shut.
    if (!c.gate) {
      set({"clue6_seen"});
      tap("lock.a1");
      EXPECT_FALSE(saved("puzzlesolved7"));
    }
    // Gives a lock that opened time to finish, then turns input on whatever the outcome, so the
    // next case does not inherit a lock.
    ms(2000);
    host->enabletrue();
  }
}

TEST_F(ClipKindsTest, CounterLockOpensAtOnceAndOffersTwoRewards) {
  set({"clue6_seen"});
  enter("counter");
  taps("lock.a1", 4);
  taps("lock.a2", 5);
  ms(40);
  EXPECT_EQ(frame("lock"), 2);
  EXPECT_TRUE(host->locked());
  ms(200);
  EXPECT_EQ(frame("lock"), 5);
  EXPECT_EQ(host->hintsHidden, Ints{24});
  // Taking 20 before 19 shows that the rewards are judged separately: after the landing and a new
  // entry, 19 is still offered and 20 is not.
  tap("lock.pt20");
  ms(700);
  enter("counter");
  EXPECT_EQ(frame("lock"), 5);
  EXPECT_TRUE(visible("lock.pt19"));
  EXPECT_FALSE(visible("lock.pt20"));
  tap("lock.pt19");
  EXPECT_EQ(host->picked, (Ints{20, 19}));
}

TEST_F(ClipKindsTest, StepSequenceResumesAtItsFirstStepNotDone) {
  enter("seq");
  EXPECT_EQ(frame("seq"), 1);
  set({"seq_ready"});
  enter("seq");
  EXPECT_EQ(frame("seq"), 2);
  tap("seq.mc1");
  EXPECT_TRUE(saved("mc1_click"));
  EXPECT_EQ(host->sounds, Strings{"click"});
  ms(210);
  EXPECT_EQ(frame("seq"), 3);
  tap("seq.mc2");
  enter("main1");  // the step's delay dies with the clip; its flag stands
  enter("seq");
  // The entry frame is 2 plus the number of steps done: mc1 and mc2 give 4, and all four steps
  // give 6, where the item is shown.
  EXPECT_EQ(frame("seq"), 4);
  tap("seq.mc3");
  ms(210);
  tap("seq.mc4");
  ms(210);
  EXPECT_EQ(frame("seq"), 6);
  EXPECT_TRUE(visible("seq.pt12"));
  enter("seq");
  EXPECT_EQ(frame("seq"), 6);
}

TEST_F(ClipKindsTest, PressSetCountsEachButtonOnceAndKeepsItsCount) {
  enter("press");
  tap("press.N1");
  tap("press.N1");
  tap("press.N2");
  // Three taps, but the second one on N1 does not count. The count is recorded as text, and the
  // next visit continues from it, so N3 alone brings it to "3".
  EXPECT_EQ(host->recorded("pen_count"), "2");
  EXPECT_EQ(frame("press.N1"), 2);
  enter("press");
  EXPECT_EQ(frame("press.N1"), 2);
  EXPECT_EQ(frame("press.N2"), 2);
  EXPECT_EQ(frame("press.N3"), 1);
  tap("press.N3");
  EXPECT_EQ(host->recorded("pen_count"), "3");
  // The third button starts the clip after 200 ms, so the checks stand at 190 and 210 ms.
  ms(190);
  EXPECT_EQ(frame("press"), 1);
  ms(20);
  EXPECT_EQ(frame("press"), 2);
  EXPECT_TRUE(visible("press.oc"));
  enter("press");
  EXPECT_EQ(frame("press"), 2);
}

// ---- Stepper

TEST_F(ClipKindsTest, StepperComesBackAtItsStopAndStaysOnItsDoneFrame) {
  enter("plate");
  tap("plate.plat");
  ms(100);
  EXPECT_EQ(frame("plate"), 2);
  EXPECT_EQ(host->recorded("platlabel"), "b");
  enter("plate");
  EXPECT_EQ(frame("plate"), 2);
  // Three more taps go from frame 2 to 5, the recorded label moving along from "b" to "e".
  for (int i = 0; i < 3; ++i) {
    tap("plate.plat");
    ms(100);
  }
  EXPECT_EQ(frame("plate"), 5);
  EXPECT_EQ(host->recorded("platlabel"), "e");
  EXPECT_TRUE(saved("plate_clue"));
  EXPECT_EQ(host->hintsHidden, Ints{9});
  // On the done frame a tap must do nothing, both in the visit that reached it and after a new
  // entry; otherwise the plate would leave the frame that shows its clue.
  tap("plate.plat");
  ms(300);
  EXPECT_EQ(frame("plate"), 5);
  enter("plate");
  EXPECT_EQ(frame("plate"), 5);
  tap("plate.plat");
  ms(300);
  EXPECT_EQ(frame("plate"), 5);
}

// ---- Boards

// What a socket rule of the first game does: save the socket's flag, play the socket.
void fillSocket(ClipKindsTest& t, int k) {
  // The number picks both the flag and the socket: 2 saves a2_hitted and plays smc.a2. A view
  // holding smc must be on show when this is called.
  t.host->saveFlag("a" + std::to_string(k) + "_hitted");
  t.clip("smc.a" + std::to_string(k))->gotoAndPlay(2);
}

TEST_F(ClipKindsTest, SocketBoardCompletesAtTheFourthSocketsEndInTheActingCopyOnly) {
  enter("board1");
  for (int k = 1; k <= 3; ++k) fillSocket(*this, k);
  ms(300);
  EXPECT_FALSE(saved("shellstar_hitted"));
  EXPECT_TRUE(host->jumps.empty());
  fillSocket(*this, 4);
  EXPECT_TRUE(host->locked());
  // All four flags are saved by now, yet the view has not moved on: completion waits for the
  // fourth socket to play to its end, not for its flag.
  ms(40);
  EXPECT_EQ(host->label(), "board1");
  ms(200);
  EXPECT_TRUE(saved("shellstar_hitted"));
  EXPECT_EQ(host->hintsHidden, Ints{25});
  EXPECT_EQ(host->jumps, Strings{"follow"});
  EXPECT_FALSE(host->locked());

  enter("board1copy");
  // The copy shares the flags and so comes up with every socket filled, but it does not send the
  // controller on.
  EXPECT_EQ(host->label(), "board1copy");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("smc.a" + std::to_string(k)), 4);

  // The complete board's view cannot be stayed in, and it moves on once, not once per socket.
  enter("board1");
  EXPECT_EQ(host->label(), "follow");
  EXPECT_EQ(host->jumps, Strings{"follow"});
}

TEST_F(ClipKindsTest, BoardSavedBeforeItsDelayedStartShowsCompleteNextTime) {
  enter("board38");
  host->saveFlag("pinkhit1");
  clip("pinkAnim.i1")->gotoAndPlay(2);
  ms(100);
  EXPECT_EQ(frame("pinkAnim.b1"), 3);  // the socket's unlock frame starts the drawer
  host->saveFlag("pinksolved1");        // the rule completes it; the board would start 500 ms later
  enter("main1");
  // Longer than the 500 ms the board would have waited, so a start outliving its clip would have
  // run, and perhaps locked the input, before the checks below.
  ms(1000);
  enter("board38");
  EXPECT_EQ(frame("pinkAnim"), 3);
  EXPECT_FALSE(clip("pinkAnim")->isPlaying());
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(visible("pinkAnim.oc"));
}

TEST_F(ClipKindsTest, BoardSocketsRestoreFromTheirFlags) {
  set({"pinkhit1"});
  enter("board38");
  // One filled socket does not complete the board: i1 is restored to its last frame while the
  // board stays on its first. The board in the next view restores its pieces by visibility
  // instead.
  EXPECT_EQ(frame("pinkAnim"), 1);
  EXPECT_EQ(frame("pinkAnim.i1"), 4);

  set({"gearhit1"});
  enter("board71");
  EXPECT_TRUE(visible("gear.i1"));
  EXPECT_FALSE(visible("gear.i2"));
}

TEST_F(ClipKindsTest, BoardDoneJumpHonoursItsCondition) {
  set({"gearsolved1", "gear_seen"});
  enter("board71");
  EXPECT_EQ(host->label(), "board71");
  EXPECT_EQ(frame("gear"), 3);
  // The flag is set to false, not erased, and must count as not saved. The finished board then
  // leaves its view on entry, where with the flag true it stayed on frame 3.
  host->flags["gear_seen"] = false;
  enter("board71");
  EXPECT_EQ(host->label(), "follow");
}

// ---- Holder

TEST_F(ClipKindsTest, HolderWaitsForAllItsItemsThenOffersItsLaterOpener) {
  enter("cupset");
  tap("cups.cup1.cup");
  ms(500);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_EQ(frame("cups.cup1"), 1);

  set({"cups_taken"});
  // The view was not entered again, so the cup refused above must still be wired and must read its
  // gate on this tap.
  tap("cups.cup1.cup");
  ms(500);
  EXPECT_EQ(frame("cups.cup1"), 3);
  EXPECT_FALSE(saved("cups_done"));
  tap("cups.cup2.cup");
  ms(500);
  EXPECT_TRUE(saved("cups_done"));
  EXPECT_EQ(frame("cups"), 2);
  tap("cups.cupset");
  EXPECT_TRUE(saved("cupset_click"));
  ms(300);
  EXPECT_EQ(frame("cups"), 3);
  EXPECT_TRUE(visible("cups.pt30"));
}

TEST_F(ClipKindsTest, HolderWhoseItemsWereAllTappedCompletesOnTheNextVisit) {
  set({"cups_taken", "cup1_click", "cup2_click"});
  // Both cups are marked as tapped but the holder's own flag is missing, the state left behind
  // when the view closes before the last cup finishes. The entry itself has to complete the holder
  // and save that flag.
  enter("cupset");
  EXPECT_TRUE(saved("cups_done"));
  EXPECT_EQ(frame("cups"), 2);
  set({"cupset_click"});
  enter("cupset");
  EXPECT_EQ(frame("cups"), 3);
}

// ---- Drop targets

TEST_F(ClipKindsTest, StagedTargetComesUpAtItsFirstUnfinishedStage) {
  struct Case {
    std::initializer_list<const char*> flags;
    int frame;
  };
  // Each row adds one flag to the one before, so the frames trace the cascade: 1, 4, 7, 8, 10.
  // None of these entries may leave the input locked.
  const Case cases[] = {
      {{}, 1},
      {{"bottle_hitted"}, 4},
      {{"bottle_hitted", "rocket_hitted"}, 7},
      {{"bottle_hitted", "rocket_hitted", "matchbox_hitted"}, 8},
      {{"bottle_hitted", "rocket_hitted", "matchbox_hitted", "matchbox_click"}, 10},
  };
  for (const Case& c : cases) {
    host->flags.clear();
    set(c.flags);
    enter("bmc");
    EXPECT_EQ(frame("bmc"), c.frame) << c.flags.size() << " flags";
    EXPECT_FALSE(host->locked());
  }
  // The hint list is not emptied between the cases, so this single entry has to cover all five
  // visits.
  EXPECT_EQ(host->hintsHidden, Ints{1});
}

TEST_F(ClipKindsTest, StagedTargetPlaysEachStageAndItsTapStageSendsTheControllerOn) {
  enter("bmc");
  host->saveFlag("bottle_hitted");  // rule: play from 2
  clip("bmc")->gotoAndPlay(2);
  EXPECT_TRUE(host->locked());
  ms(140);
  EXPECT_EQ(frame("bmc"), 4);
  EXPECT_FALSE(host->locked());
  host->saveFlag("rocket_hitted");  // rule: play on
  // Plays on from the stop on frame 4, unlike the first stage, which is sent to frame 2
  // explicitly. The saved flag must already be there, as in the rule.
  clip("bmc")->play();
  ms(200);
  EXPECT_EQ(frame("bmc"), 7);
  host->saveFlag("matchbox_hitted");
  clip("bmc")->play();
  ms(100);
  EXPECT_EQ(frame("bmc"), 8);
  // The last stage is started by a tap inside the clip and not by a drop, so the clip saves this
  // flag itself.
  tap("bmc.mat");
  EXPECT_TRUE(saved("matchbox_click"));
  ms(250);
  EXPECT_EQ(host->label(), "main1");
  // The lock is left standing on purpose of the next view's animation: the launch in the copy,
  // tested below, begins with this lock and releases it on its end frame.
  EXPECT_TRUE(host->locked());
}

TEST_F(ClipKindsTest, ContraptionCopyHasItsOwnEntryButSharesTheFlags) {
  set({"bottle_hitted", "rocket_hitted"});
  enter("bmccopy");
  EXPECT_EQ(frame("bmc"), 7);  // the same cascade as the acting copy

  set({"matchbox_hitted", "matchbox_click"});
  host->enablefalse();  // left by the strike in the other view
  enter("bmccopy");
  EXPECT_EQ(frame("bmc"), 10);  // the launch plays
  ms(40);
  EXPECT_TRUE(host->locked());
  ms(200);
  EXPECT_EQ(frame("bmc"), 14);
  EXPECT_FALSE(host->locked());
  EXPECT_TRUE(saved("blasted"));
  EXPECT_TRUE(host->jumps.empty());
  EXPECT_TRUE(host->hintsHidden.empty());

  enter("bmccopy");
  // Now that "blasted" is saved the same entry rests on the end frame, where before it started the
  // launch at frame 10.
  EXPECT_EQ(frame("bmc"), 14);
  EXPECT_FALSE(clip("bmc")->isPlaying());
}

TEST_F(ClipKindsTest, Game21FinalAnimationResumesAtItsEndFrame) {
  host->saveFlag("door21_open");
  // With the flag saved the entry goes straight to the ending, passing over the frames that hide
  // the background and play the sound.
  enter("final21");
  EXPECT_EQ(host->label(), "cong");
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(visible("bg"));

  host->flags.clear();
  enter("final21");
  host->enablefalse();
  clip("door21")->gotoAndPlay(2);
  // Checked before any time passes, so the background is hidden by frame 2 itself as the clip is
  // sent there.
  EXPECT_FALSE(visible("bg"));
  ms(200);
  EXPECT_EQ(host->sounds, Strings{"dooropen"});
  EXPECT_EQ(host->label(), "cong");
  EXPECT_FALSE(host->locked());
}

TEST_F(ClipKindsTest, DropTargetSavesItsClueOnTheDoneFrameAndRestoresWithoutLock) {
  enter("amc");
  host->saveFlag("brush_hitted");
  clip("amc")->gotoAndPlay(2);
  // The test did not lock the input here, so the lock seen now comes from the clip's own frames,
  // and so must the release on the way to frame 5.
  ms(40);
  EXPECT_TRUE(host->locked());
  ms(200);
  EXPECT_EQ(frame("amc"), 5);
  EXPECT_TRUE(saved("clue4_seen"));
  EXPECT_EQ(host->hintsHidden, Ints{5});
  EXPECT_FALSE(host->locked());
  enter("amc");
  EXPECT_EQ(frame("amc"), 5);
  EXPECT_FALSE(host->locked());
}

TEST_F(ClipKindsTest, KeptItemIsShownAgainOnceNotOnEveryVisit) {
  enter("keep");
  host->saveFlag("knife_hitted");
  clip("kmc")->gotoAndPlay(2);
  ms(200);
  EXPECT_EQ(host->shownAgain, Ints{11});
  enter("keep");
  EXPECT_EQ(frame("kmc"), 3);
  // Item 11 is shown again by the animation as it plays. The restore to frame 3 must not do it
  // too, or each visit would add another 11.
  EXPECT_EQ(host->shownAgain, Ints{11});
}

// ---- A game's own clip on the common base

// Rings once per tap, and after 300 ms of quiet saves its flag and plays on. Its data is its own.
class BellMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  // One constant serves both the check on frame 1 and the save after the delay, so the two cannot
  // drift apart.
  static constexpr const char* kFlag = "bell_rung";

 protected:
  void build() override {
    on(1, [this] {
      stop();
      // Leaves the frame's action early, so a bell already rung goes to its last frame and its
      // rope gets no listener.
      if (flag(kFlag)) return gotoAndStop(totalFrames());
      getChildByName("rope")->addEventListener(stage::EventType::Click, this, &BellMc::ring);
    });
    on(doneFrameNumber(), [this] { showOutcome(); });
  }

 private:
  void ring() {
    host()->playsound("bell");
    // The delay belongs to the clip and dies with it, which matters because the callback uses the
    // clip through its captured pointer. The flag is saved only here, so leaving within 300 ms
    // leaves the bell unrung.
    after(300, [this] {
      save(kFlag);
      play();
    });
  }
};

TEST_F(ClipKindsTest, GameClassOnTheBaseGetsItsRowEffectsAndOwnedDelays) {
  ClipRow r{.symbol = "bell", .config = kind::GameClip{}};
  // The class itself contains no lock and no hint, so the checks on them below show that the row's
  // effects reach a game's own clip. The row must be registered before the view that creates the
  // clip is entered.
  r.effects = {FrameEffect::lock(2), FrameEffect::unlock(3), FrameEffect::hideHint(3, 12)};
  registerClip<BellMc>(stage.registry(), r);

  enter("custom");
  tap("bellMc.rope");
  EXPECT_EQ(host->sounds, Strings{"bell"});
  enter("main1");  // the delay dies with the clip
  ms(500);
  EXPECT_FALSE(saved("bell_rung"));

  enter("custom");
  tap("bellMc.rope");
  ms(310);
  EXPECT_TRUE(saved("bell_rung"));
  EXPECT_TRUE(host->locked());
  ms(100);
  EXPECT_EQ(frame("bellMc"), 3);
  EXPECT_FALSE(host->locked());
  EXPECT_EQ(host->hintsHidden, Ints{12});
  enter("custom");
  EXPECT_EQ(frame("bellMc"), 3);
}

}  // namespace
}  // namespace mv::framework::clips::testing
