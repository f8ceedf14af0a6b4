// The clip kinds in the fixture game, on the real controller through the headless driver.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "harness.hpp"
#include "mv/stage/clip.hpp"

namespace {

using fwtest::Game;

// Each test gets its own game on the real controller. A test saves flags, shows a view, then taps,
// drags or steps time, and compares clip frames with the input lock and with both places a flag
// lives: the state class and the record. Many clips decide what to show as the view is entered, so
// a flag meant for an entry rule has to be saved before enter, or followed by revisit.
class KindsModule : public ::testing::Test {
 protected:
  KindsModule() { g.newGame(); }

  // The flags go through the controller's saveFlag, the route the game itself uses, so they reach
  // the state class and the record alike and survive a restart.
  void set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) g.mc().saveFlag(f);
  }
  // Shows a view the way a clip or a hotspot does.
  void enter(const std::string& view) {
    // The mark is taken before the jump, so newSounds also counts what clips play while the view
    // is being entered. Taken afterwards, a restore that wrongly makes a sound would go unnoticed.
    sounds0 = g.d().sounds().size();
    // A failing ASSERT inside a helper returns from the helper alone. The test body runs on, so
    // later failures in the same test may just follow from this one.
    ASSERT_TRUE(g.mc().gotoView(view)) << view;
  }
  // Passes through main1 so that the view is really left and entered again, which makes its entry
  // rules run with the flags as they are now. The second enter resets the sound mark, so newSounds
  // then covers the return alone.
  void revisit(const std::string& view) {
    enter("main1");
    enter(view);
  }
  std::size_t newSounds() { return g.d().sounds().size() - sounds0; }
  // The lock is read from the controller's mouseChildren, so it tells whether the whole game takes
  // input, whichever clip asked for the lock.
  bool locked() { return !g.mc().mouseChildren(); }
  std::string path(const std::string& p) const { return "gameMc." + p; }
  int frame(const std::string& p) { return g.d().currentFrame(path(p)); }
  void tap(const std::string& p) { g.d().tap(path(p)); }
  bool visible(const std::string& p) { return g.d().visible(path(p)); }
  // Set in the state class and written into the record.
  bool saved(const char* f) { return g.mc().getFlag(f) && g.record().getBool(f); }
  // Neither in the state class nor in the record.
  bool unsaved(const char* f) { return !g.mc().getFlag(f) && !g.record().has(f); }
  // One frame tick at a time: "<frame>" per tick, "L" while input is locked.
  std::string trace(const std::string& p, int ticks) {
    // Each entry is taken after its tick, so the frame shown at the time of the call is not in the
    // result. A clip playing from frame 2 that unlocks on frame 5 gives "3L 4L 5" for three ticks.
    std::string out;
    for (int i = 0; i < ticks; ++i) {
      g.d().frames(1);
      if (!out.empty()) out += ' ';
      out += std::to_string(frame(p)) + (locked() ? "L" : "");
    }
    return out;
  }
  // Advances until the clip leaves `from` (at most `ms`), in 1 ms steps.
  void waitLeave(const std::string& p, int from, int ms = 1000) {
    // Single steps stop at the first millisecond on the new frame, before a later tick can carry
    // the clip further. Running out of time is not reported, so callers check the frame
    // themselves. After advance(190), a limit of 20 accepts a start up to 210 ms after the tap.
    for (int i = 0; i < ms && frame(p) == from; ++i) g.d().advance(1);
  }
  // The key (item 1) from the pick-up view into slot 1.
  void pickBox() {
    enter("k_pick");
    // The assertion below needs the key already in its slot, and the tests that drag it rely on
    // slot 1 being the one filled.
    g.pick(path("kp.pt"));
    ASSERT_EQ(g.slots(), std::vector<int>{1});
  }

  Game g;
  std::size_t sounds0 = 0;
};

// ---- Entry restore: a finished member shows its done state at once, silently, unlocked, and
// nothing follows later.

struct Restore {
  // One row of the restore table: the flags are saved first, then the view is entered, and each
  // listed member must stand on its frame. A view may have several rows, one for each stage of
  // progress.
  const char* view;
  std::vector<const char*> flags;
  std::vector<std::pair<const char*, int>> frames;  // member path, frame
};

// Each case is checked three times: right on entry, after a wait, and after a restart that leaves
// the record as the source of the flags. A clip that merely played quickly to its end would fail
// the first check or the sound count.
TEST_F(KindsModule, FinishedMembersJumpToTheirDoneStateOnEntry) {
  // The frames follow from the flags. For k_seq, kq_ready alone means frame 2 and each saved press
  // adds one, so two presses give frame 4 and four give frame 6. Boards list their sockets too,
  // since a half-filled board stays on frame 1 while its filled socket is on its own last frame.
  const std::vector<Restore> cases = {
      {"k_open", {"ko_open"}, {{"ko", 6}}},
      {"k_react", {"kr_go", "kr_done"}, {{"kr", 6}}},
      {"k_state", {"ks_on"}, {{"ks", 2}}},
      {"k_dial", {"kd_solved"}, {{"kd", 6}}},
      {"k_dial1", {"kd1_solved"}, {{"kd", 6}}},
      {"k_dial71", {"k71_solved"}, {{"kd", 6}}},
      {"k_count", {"kc_solved"}, {{"kc", 5}}},
      {"k_seq", {"kq_ready", "kq1", "kq2", "kq3", "kq4"}, {{"kq", 6}}},
      {"k_seq", {"kq_ready", "kq1", "kq2"}, {{"kq", 4}}},
      {"k_press", {"kn1", "kn2", "kn3"}, {{"kn", 2}}},
      {"k_holder", {"kh_done"}, {{"kh", 2}}},
      {"k_drop", {"kt_hit1"}, {{"kt", 3}}},
      {"k_zone", {"kz_hit"}, {{"kz", 4}}},
      {"k_boardcopy", {"kbhit1", "kbhit2"}, {{"kb", 1}, {"kb.a1", 4}, {"kb.a2", 4}}},
      {"k_board", {"kbhit1"}, {{"kb", 1}, {"kb.a1", 4}, {"kb.a2", 1}}},
      {"k_react71", {"kr71_done"}, {{"kr", 6}}},
      {"k_dialo", {"kdo_lid"}, {{"kd", 3}, {"kd.N1", 1}}},
      {"k_dialo", {"kdo_lid", "kdo_solved"}, {{"kd", 5}}},
      {"k_board38", {"kbb1"}, {{"kg", 1}, {"kg.i1", 3}, {"kg.i2", 1}}},
      {"k_board38", {"kbb1", "kbb2", "kb38_done"}, {{"kg", 4}, {"kg.i1", 3}, {"kg.i2", 3}}},
      {"k_sticker", {"ksk_peeled"}, {{"ksk", 4}}},
      {"k_reactkey", {"kk_go", "kk_done"}, {{"kk", 6}}},
      {"k_reactcopy", {"kk_go", "kk_done"}, {{"kk", 6}}},
      {"k_cupset", {"kcs1", "kcs_done"}, {{"kcs", 2}}},
      {"k_cupset", {"kcs1", "kcs_done", "kcs_lid"}, {{"kcs", 5}}},
      {"k_keep", {"kv_hit", "kv_back"}, {{"kv", 4}, {"kvb", 3}}},
      {"k_opentwin", {"ko_open"}, {{"kot", 3}}},
      {"k_opentwin", {"ko_open", "ko_taken"}, {{"kot", 4}}},
      {"k_statec", {"ksc_on"}, {{"ksc", 2}}},
      {"k_board71", {"kwhit1"}, {{"kw", 1}}},
      {"k_board71", {"kwhit1", "kwhit2", "kw_done"}, {{"kw", 4}}},
      {"k_dropo", {"kto_hit"}, {{"kto", 3}}},
      {"k_dropo", {"kto_hit", "kto_lid"}, {{"kto", 5}}},
      {"k_hint", {"khb_open"}, {{"khb", 4}, {"khc", 4}}},
  };
  for (const Restore& c : cases) {
    SCOPED_TRACE(c.view);
    // A game for each case, because saved flags stay in a game and several rows share a view or a
    // flag.
    Game game;
    game.newGame();
    for (const char* f : c.flags) game.mc().saveFlag(f);
    const std::size_t before = game.d().sounds().size();
    ASSERT_TRUE(game.mc().gotoView(c.view));
    for (auto [p, f] : c.frames) EXPECT_EQ(game.d().currentFrame(std::string("gameMc.") + p), f) << p;
    EXPECT_TRUE(game.mc().mouseChildren());
    // Longer than the 200, 300 and 500 ms starts tested further down, so an opening wrongly
    // scheduled on entry would have moved the clip, locked input or made a sound by now.
    game.d().advance(1500);
    for (auto [p, f] : c.frames) EXPECT_EQ(game.d().currentFrame(std::string("gameMc.") + p), f) << p << " later";
    EXPECT_TRUE(game.mc().mouseChildren());
    EXPECT_EQ(game.d().sounds().size(), before);
    EXPECT_EQ(game.label(), c.view);
    // The same from the record, in a resumed game.
    game.d().restart();
    // Continuing must lead back to the same view with the same frames, which shows that the record
    // holds all the entry rules need.
    game.continueGame();
    ASSERT_EQ(game.label(), c.view);
    for (auto [p, f] : c.frames) EXPECT_EQ(game.d().currentFrame(std::string("gameMc.") + p), f) << p << " resumed";
    EXPECT_TRUE(game.mc().mouseChildren());
  }
}

// The pick-up and its marker depend on the same flag and vanish together, while the second pick-up
// has a flag of its own and stays.
TEST_F(KindsModule, TakenPickupAndItsMarkerAreHiddenOnEntry) {
  enter("k_pick");
  EXPECT_TRUE(visible("kp.pt"));
  EXPECT_TRUE(visible("kmark"));
  set({"kp_taken"});
  revisit("k_pick");
  EXPECT_FALSE(visible("kp.pt"));
  EXPECT_FALSE(visible("kmark"));
  EXPECT_TRUE(visible("kp.pt2"));
}

// A pick-up hides on the tap, but its flag waits for the flight to land. Between the two the item
// is neither on view nor saved as taken.
TEST_F(KindsModule, PickupSavesWhenTheFlightLandsAndAGatedOneWaits) {
  enter("k_pick");
  tap("kp.pt2");  // gated on the first: silent, still wired
  EXPECT_EQ(g.soundCount("itemcollect_2"), 0);
  EXPECT_TRUE(visible("kp.pt2"));
  EXPECT_TRUE(unsaved("kp2_taken"));
  tap("kp.pt");
  EXPECT_FALSE(visible("kp.pt"));
  EXPECT_TRUE(unsaved("kp_taken"));
  g.d().advance(800);
  EXPECT_TRUE(saved("kp_taken"));
  EXPECT_FALSE(locked());
  tap("kp.pt2");  // its extra effect: input locked, the controller sent on at once
  EXPECT_TRUE(locked());
  EXPECT_EQ(g.label(), "main1");
  // The view was left at the tap, yet the flight still lands, saves its flag and releases the
  // lock. Landing must therefore not depend on the pick-up's view being shown.
  g.d().advance(800);
  EXPECT_TRUE(saved("kp2_taken"));
  EXPECT_FALSE(locked());
  // Both pick-ups hand out item 1, so two equal entries are expected and not a duplicate of one
  // pick.
  EXPECT_EQ(g.slots(), (std::vector<int>{1, 1}));
}

TEST_F(KindsModule, StepperRestsOnItsSavedLabel) {
  // The stepper's progress is a text value, not a flag. It names a frame label, and "c" is the
  // label of frame 3, so the value must be stored before the view is entered.
  g.mc().saveValue("kl_label", "c");
  enter("k_plate");
  EXPECT_EQ(frame("kl"), 3);
  g.d().advance(1000);
  EXPECT_EQ(frame("kl"), 3);
  EXPECT_FALSE(locked());
}

TEST_F(KindsModule, FinishedFinalAnimationEndsTheGameAfterItsDelayWithoutLocking) {
  set({"kf_go"});
  enter("k_final");
  EXPECT_EQ(frame("kf"), 6);
  EXPECT_FALSE(locked());
  EXPECT_EQ(newSounds(), 0u);
  // 199 ms and then 2 more bracket the end of a 200 ms delay: still here just before it, on the
  // end screen just after.
  g.d().advance(199);
  EXPECT_EQ(g.label(), "k_final");
  g.d().advance(2);
  EXPECT_EQ(g.label(), "cong");
}

// The lock has to span the animation and also the pause after its last frame. The label changes
// between 150 and 250 ms after frame 6, and input comes back with the end screen.
TEST_F(KindsModule, FinalAnimationKeepsInputLockedUntilTheEndScreen) {
  enter("k_final");
  EXPECT_EQ(frame("kf"), 1);
  g.d().clip(path("kf")).gotoAndPlay(2);  // as a drop rule's reaction starts it
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kf", 4), "3L 4L 5L 6L");
  g.d().advance(150);
  EXPECT_TRUE(locked());
  EXPECT_EQ(g.label(), "k_final");
  g.d().advance(100);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_FALSE(locked());
}

TEST_F(KindsModule, FinalAnimationThatPlaysOnEntryClearsTheRecordAtTheEnd) {
  enter("k_final71");
  EXPECT_TRUE(locked());  // from its first frame
  // Confirms that the record holds the view's label beforehand, so that its absence at the end
  // really shows the record was cleared.
  ASSERT_TRUE(g.record().has("labelname"));
  EXPECT_EQ(trace("kf", 5), "2L 3L 4L 5L 6L");
  EXPECT_EQ(g.soundCount("slide_2"), 1);
  g.d().advance(450);
  EXPECT_EQ(g.label(), "k_final71");
  g.d().advance(100);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_FALSE(locked());
  EXPECT_FALSE(g.record().has("labelname"));
  EXPECT_FALSE(g.hub.records[fixture::kGameNumber]->has("saved"));
}

TEST_F(KindsModule, CompleteBoardMovesOnOnceOnEntryInTheActingCopyOnly) {
  set({"kbhit1", "kbhit2", "kb_done"});
  // The visit counter tells one jump from two, which the label cannot: entering k_board adds one
  // and its move to main1 adds another. A third would mean the completion ran twice.
  const auto visits = g.mc().viewVisit();
  enter("k_board");
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.mc().viewVisit(), visits + 2);  // k_board, then main1 once
  EXPECT_EQ(g.record().getString("labelname"), "main1");
  EXPECT_FALSE(locked());
  // The same complete flags in the copy's view cause no jump, so moving on belongs to the acting
  // clip and not to the flags.
  enter("k_boardcopy");
  EXPECT_EQ(g.label(), "k_boardcopy");
}

// ---- Flag timing and lock windows

TEST_F(KindsModule, ClickOpenSavesOnTheTapAndStartsAfter200Ms) {
  // The flag is saved at the tap, 200 ms before anything moves. The lock covers frames 2 to 4 and
  // ends on 5, one frame before the clip comes to rest on 6.
  enter("k_open");
  tap("ko.door");
  EXPECT_TRUE(saved("ko_open"));
  EXPECT_EQ(frame("ko"), 1);
  g.d().advance(190);
  EXPECT_EQ(frame("ko"), 1);
  waitLeave("ko", 1, 20);
  EXPECT_EQ(frame("ko"), 2);
  EXPECT_TRUE(locked());
  EXPECT_EQ(g.soundCount("slide_2"), 1);
  EXPECT_EQ(trace("ko", 6), "3L 4L 5 6 6 6");
  // The reward: its taken flag lands with the flight, not with the tap.
  tap("ko.pt");
  EXPECT_TRUE(unsaved("ko_taken"));
  g.d().advance(800);
  EXPECT_TRUE(saved("ko_taken"));
  EXPECT_FALSE(visible("ko.pt"));
}

// Leaving at 100 of the 200 ms must cancel the pending start, or the lock and the sound would turn
// up in another view. Nothing is lost by it: the flag was saved on the tap, so the return goes
// straight to frame 6.
TEST_F(KindsModule, ClickOpenLeftBeforeItsDelayNeverStartsAndRestoresDone) {
  enter("k_open");
  tap("ko.door");
  g.d().advance(100);
  enter("main1");
  g.d().advance(500);
  EXPECT_FALSE(locked());
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.soundCount("slide_2"), 0);
  enter("k_open");
  EXPECT_EQ(frame("ko"), 6);
  EXPECT_TRUE(visible("ko.pt"));
  EXPECT_FALSE(locked());
}

// Unlike the plain opener, this one saves on its done frame 4 and not on the tap. Its gate is read
// at each tap, so the flag set while the view is shown works without a new entry.
TEST_F(KindsModule, GatedOpenerIsSilentAndSavesOnItsDoneFrame) {
  enter("k_sticker");
  tap("ksk.sticker");
  g.d().advance(500);
  EXPECT_EQ(frame("ksk"), 1);
  EXPECT_EQ(g.soundCount("click_2"), 0);
  set({"ksk_gate"});
  tap("ksk.sticker");
  EXPECT_EQ(g.soundCount("click_2"), 1);
  EXPECT_TRUE(unsaved("ksk_peeled"));
  g.d().advance(201);
  EXPECT_EQ(frame("ksk"), 2);
  EXPECT_TRUE(unsaved("ksk_peeled"));
  g.d().frames(2);
  EXPECT_EQ(frame("ksk"), 4);
  EXPECT_TRUE(saved("ksk_peeled"));
}

TEST_F(KindsModule, ReactionPlaysWhenTriggeredAndSavesOnItsLastFrame) {
  enter("k_react");
  g.d().advance(500);
  EXPECT_EQ(frame("kr"), 1);  // no trigger: it rests
  set({"kr_go"});
  // The trigger was saved while the clip was already resting, so the view is shown again for a new
  // clip to meet it on entry.
  revisit("k_react");
  EXPECT_EQ(trace("kr", 4), "2L 3L 4L 5L");
  // Frame 5 is the last one without the flag. The save belongs to frame 6, and input is free again
  // there.
  EXPECT_TRUE(unsaved("kr_done"));
  EXPECT_EQ(trace("kr", 3), "6 6 6");
  EXPECT_TRUE(saved("kr_done"));
}

// The trigger is in the record but the done flag is not, since the restart falls on frame 3. The
// resumed view therefore has to play the reaction from the start instead of jumping to its end.
TEST_F(KindsModule, ReactionInterruptedByARestartPlaysAgain) {
  set({"kr_go"});
  enter("k_react");
  EXPECT_EQ(trace("kr", 2), "2L 3L");
  g.d().restart();
  ASSERT_EQ(g.label(), "start");
  EXPECT_FALSE(locked());
  EXPECT_FALSE(g.record().getBool("kr_done"));
  // Sound counts run on across the restart, so the later check needs this as its base. One more
  // sound separates a replay from a restore, which is silent.
  const int slides = g.soundCount("slide_2");
  g.continueGame();
  ASSERT_EQ(g.label(), "k_react");
  g.d().advance(300);
  EXPECT_EQ(g.soundCount("slide_2"), slides + 1);  // played from frame 2, not jumped
  EXPECT_EQ(frame("kr"), 6);
  EXPECT_FALSE(locked());
  EXPECT_TRUE(saved("kr_done"));
}

TEST_F(KindsModule, ReactionOfTheLaterGamesPlaysAsSoonAsItIsShown) {
  enter("k_react71");
  EXPECT_EQ(trace("kr", 6), "2L 3L 4L 5L 6 6");
  EXPECT_TRUE(saved("kr71_done"));
}

TEST_F(KindsModule, OnlyTheActingCopyOfAReactionUsesUpTheItem) {
  pickBox();
  set({"kk_go"});
  enter("k_reactcopy");
  EXPECT_EQ(trace("kk", 6), "2L 3L 4L 5 6 6");
  EXPECT_TRUE(saved("kk_done"));
  EXPECT_EQ(g.slots(), std::vector<int>{1});
  // Clears the flag that both views share. With it still set, the acting clip would be restored to
  // its done frame and would not play, so the item would stay in its slot.
  g.mc().saveFlag("kk_done", false);
  enter("k_reactkey");
  g.d().frames(1);
  EXPECT_TRUE(locked());
  EXPECT_TRUE(g.slots().empty());
  g.d().frames(5);
  EXPECT_TRUE(saved("kk_done"));
  EXPECT_FALSE(locked());
}

// Showing the view is not enough to save its flag: on frame 1 nothing is saved, and resting on
// frame 2 is what counts.
TEST_F(KindsModule, StateViewSavesItsFlagOnItsDoneFrame) {
  enter("k_state");
  EXPECT_EQ(frame("ks"), 1);
  EXPECT_TRUE(unsaved("ks_seen"));
  set({"ks_on"});
  revisit("k_state");
  EXPECT_EQ(frame("ks"), 2);
  EXPECT_TRUE(saved("ks_seen"));
}

// The clip runs without locking input, and the jump comes with the tick after frame 4, with no
// delay in between.
TEST_F(KindsModule, TransitionSendsTheControllerOnFromItsFrame) {
  enter("k_trans");
  EXPECT_EQ(trace("ktr", 3), "2 3 4");
  g.d().frames(1);
  EXPECT_EQ(g.label(), "main1");
}

TEST_F(KindsModule, PassThroughLetsTapsReachWhatLiesBeneath) {
  enter("k_pass");
  const mv::stage::Point p = g.d().tapPoint(path("zoom1"));
  // Asks the stage what a pointer would hit at this spot. It must be the hotspot itself, although
  // the clip lies over it.
  EXPECT_EQ(g.d().targetAt(p), &g.d().get(path("zoom1")));
  g.go(path("zoom1"));
  EXPECT_EQ(g.label(), "zoom1");
}

// ---- Dial locks

TEST_F(KindsModule, DialLockSolvedThenReenteredHasItsRewardWired) {
  set({"kd_clue"});
  enter("k_dial");
  tap("kd.N1");
  tap("kd.N2");
  EXPECT_TRUE(unsaved("kd_solved"));
  tap("kd.N2");  // 2, 3: solved
  EXPECT_EQ(g.soundCount("click_2"), 3);
  EXPECT_TRUE(saved("kd_solved"));
  EXPECT_EQ(frame("kd"), 1);
  EXPECT_FALSE(locked());
  g.d().advance(290);
  EXPECT_EQ(frame("kd"), 1);
  waitLeave("kd", 1, 20);
  EXPECT_EQ(frame("kd"), 2);
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kd", 5), "3L 4L 5 6 6");
  // The second entry jumps to frame 6 without playing the frames before it, so the reward must be
  // wired by the jump itself and not just by the opening animation.
  revisit("k_dial");
  EXPECT_EQ(frame("kd"), 6);
  EXPECT_FALSE(locked());
  EXPECT_EQ(newSounds(), 0u);
  ASSERT_TRUE(visible("kd.pt"));
  g.pick(path("kd.pt"));
  EXPECT_TRUE(saved("kd_taken"));
  EXPECT_EQ(g.slots(), std::vector<int>{1});
  revisit("k_dial");
  EXPECT_FALSE(visible("kd.pt"));
}

TEST_F(KindsModule, DialLockLeftBeforeItsDelayOpensOnlyOnReturn) {
  set({"kd_clue"});
  enter("k_dial");
  for (const char* d : {"kd.N1", "kd.N2", "kd.N2"}) tap(d);
  ASSERT_TRUE(saved("kd_solved"));
  // 200 of the 300 ms have passed when the view is left, so the opening is still pending and must
  // die with the view.
  g.d().advance(200);
  enter("main1");
  g.d().advance(1000);
  EXPECT_FALSE(locked());
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.soundCount("slide_2"), 0);
  enter("k_dial");
  EXPECT_EQ(frame("kd"), 6);
  EXPECT_TRUE(visible("kd.pt"));
}

// A dial turns first and the check follows. The dials already stand on 2 and 3 when the clue
// arrives, but the next tap moves N1 to 3 before the check, so the lock stays shut. The clue alone
// triggers no check either.
TEST_F(KindsModule, LiveDialsOpenOnceTheGateHoldsAtTheCheck) {
  enter("k_dial");
  tap("kd.N1");
  tap("kd.N2");
  tap("kd.N2");  // on target, no clue yet
  EXPECT_TRUE(unsaved("kd_solved"));
  set({"kd_clue"});
  tap("kd.N1");
  tap("kd.N1");  // away and past its target: never back
  EXPECT_EQ(frame("kd.N1"), 4);
  EXPECT_TRUE(unsaved("kd_solved"));
  g.d().advance(1000);
  EXPECT_EQ(frame("kd"), 1);
}

TEST_F(KindsModule, DialOnItsLastFrameStaysThere) {
  enter("k_dial");
  // Starting on frame 1, five taps reach the last frame, 6. The other three neither wrap round to
  // 1 nor make a sound.
  for (int i = 0; i < 8; ++i) tap("kd.N1");
  EXPECT_EQ(frame("kd.N1"), 6);
  EXPECT_EQ(g.soundCount("click_2"), 5);  // the ignored clicks are silent
}

// Here the gate counts as it stood on entry. A clue gained while the lock is shown leaves the
// dials dead until the next visit, where a single tap on N1 solves it.
TEST_F(KindsModule, GameOneDialsStayDeadWhenTheGateIsSeenLate) {
  enter("k_dial1");
  set({"kd1_clue"});  // seen while the lock is shown
  tap("kd.N1");
  EXPECT_EQ(frame("kd.N1"), 1);
  EXPECT_TRUE(unsaved("kd1_solved"));
  revisit("k_dial1");
  tap("kd.N1");  // 2, 1: solved
  EXPECT_TRUE(saved("kd1_solved"));
  g.d().advance(400);
  EXPECT_GT(frame("kd"), 1);
}

// Separate buttons turn these dials, s1 for N1 and s2 for the other. After the 500 ms wait the
// clip starts from a label on frame 3, so frame 2 is skipped.
TEST_F(KindsModule, ButtonDialsSaveBeforeOpeningFromTheirLabel) {
  set({"k71_clue"});
  enter("k_dial71");
  tap("kd.s1");
  tap("kd.s1");
  EXPECT_EQ(frame("kd.N1"), 3);
  tap("kd.s2");
  EXPECT_EQ(g.soundCount("change_2"), 3);
  EXPECT_TRUE(saved("k71_solved"));
  g.d().advance(490);
  EXPECT_EQ(frame("kd"), 1);
  waitLeave("kd", 1, 20);
  EXPECT_EQ(frame("kd"), 3);
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kd", 3), "4L 5 6");
}

// Two stages with a flag each: the button saves the lid and goes to frame 3 at once, and only
// there does the dial appear. Its single turn saves the code, and the opening follows 500 ms
// later.
TEST_F(KindsModule, DialShownAfterItsOpenerSavesTheLidAndThenTheCode) {
  enter("k_dialo");
  tap("kd.btn");
  EXPECT_TRUE(saved("kdo_lid"));
  EXPECT_EQ(frame("kd"), 3);
  tap("kd.N1");
  EXPECT_TRUE(saved("kdo_solved"));
  EXPECT_EQ(g.soundCount("change_2"), 1);
  g.d().advance(490);
  EXPECT_EQ(frame("kd"), 3);
  g.d().advance(100);
  EXPECT_EQ(frame("kd"), 5);
}

// ---- Sequence locks

struct Presses {
  // One try at the counter lock: the buttons in the order they are tapped, whether the clue is
  // held, and whether that should open it.
  std::vector<const char*> buttons;
  bool gate;
  bool opens;
};

TEST_F(KindsModule, CounterLockCountsAPressOnlyWhileTheOtherIsUntouchedOrComplete) {
  // The targets are two presses of a1 and one of a2. In the third case a1 stands at 1 of 2 when a2
  // is tapped, so that press is dropped. The last a1 completes its own counter, but a2 is still 0
  // and the lock stays shut.
  const std::vector<Presses> cases = {
      {{"a1", "a1", "a2"}, true, true},        // in order
      {{"a2", "a1", "a1"}, true, true},        // the other counter complete first
      {{"a1", "a2", "a1"}, true, false},       // a2 ignored while a1 is half done
      {{"a1", "a1", "a1", "a2"}, true, false}, // a1 past its target
      {{"a1", "a1", "a2"}, false, false},      // no clue
  };
  for (const Presses& c : cases) {
    SCOPED_TRACE(std::to_string(c.buttons.size()) + (c.gate ? " gate" : " no gate"));
    Game game;
    game.newGame();
    if (c.gate) game.mc().saveFlag("kc_clue");
    game.mc().gotoView("k_count");
    for (const char* b : c.buttons) game.d().tap(std::string("gameMc.kc.") + b);
    EXPECT_EQ(game.mc().getFlag("kc_solved"), c.opens);
    EXPECT_EQ(game.record().getBool("kc_solved"), c.opens);
    game.d().advance(500);
    EXPECT_EQ(game.d().currentFrame("gameMc.kc"), c.opens ? 5 : 1);
  }
}

TEST_F(KindsModule, CounterLockLocksWhileItOpens) {
  set({"kc_clue"});
  enter("k_count");
  tap("kc.a1");
  tap("kc.a1");
  tap("kc.a2");
  EXPECT_TRUE(saved("kc_solved"));
  // The first tick already shows frame 2, so this lock opens without the long pause of the dials.
  // Input is free from frame 4, before the clip rests on 5.
  EXPECT_EQ(trace("kc", 5), "2L 3L 4 5 5");
  EXPECT_TRUE(visible("kc.pt"));
}

// Each press is saved at once, and the step to the next frame follows 200 ms later. After one
// press the clip belongs on frame 3, and a new visit must land there and not back on 2.
TEST_F(KindsModule, StepSequenceSavesEachPressAndResumesAtTheNextStep) {
  set({"kq_ready"});
  enter("k_seq");
  EXPECT_EQ(frame("kq"), 2);
  tap("kq.mc1");
  EXPECT_TRUE(saved("kq1"));
  EXPECT_EQ(g.soundCount("click_2"), 1);
  EXPECT_EQ(frame("kq"), 2);
  g.d().advance(201);
  EXPECT_EQ(frame("kq"), 3);
  revisit("k_seq");
  EXPECT_EQ(frame("kq"), 3);
  for (const char* b : {"kq.mc2", "kq.mc3", "kq.mc4"}) {
    tap(b);
    // The next button is tapped after the 200 ms step has brought its frame, so the wait belongs
    // between the taps.
    g.d().advance(201);
  }
  EXPECT_EQ(frame("kq"), 6);
  EXPECT_TRUE(saved("kq4"));
  EXPECT_TRUE(visible("kq.pt"));
}

// The buttons may be pressed in any order. Each has its own flag, and their number is kept as
// text, so one press reads "1". The third press completes the set, which moves to frame 2 after
// 200 ms.
TEST_F(KindsModule, PressSetSavesEachButtonAndItsCount) {
  enter("k_press");
  tap("kn.N2");
  EXPECT_TRUE(saved("kn2"));
  EXPECT_EQ(g.mc().getValue("kn_count"), "1");
  EXPECT_EQ(g.record().getString("kn_count"), "1");
  EXPECT_EQ(frame("kn.N2"), 2);
  revisit("k_press");
  EXPECT_EQ(frame("kn.N2"), 2);
  EXPECT_EQ(frame("kn.N1"), 1);
  tap("kn.N1");
  tap("kn.N3");
  EXPECT_EQ(g.mc().getValue("kn_count"), "3");
  EXPECT_EQ(frame("kn"), 1);
  g.d().advance(201);
  EXPECT_EQ(frame("kn"), 2);
  EXPECT_TRUE(visible("kn.oc"));
}

TEST_F(KindsModule, StepperSavesTheLabelItRestsOnAndStaysOnItsDoneFrame) {
  enter("k_plate");
  EXPECT_EQ(frame("kl"), 1);
  const std::vector<std::string> labels = {"b", "c", "d", "e"};
  for (const std::string& l : labels) {
    tap("kl.plat");
    g.d().advance(100);
    EXPECT_EQ(g.mc().getValue("kl_label"), l);
    EXPECT_EQ(g.record().getString("kl_label"), l);
  }
  EXPECT_EQ(frame("kl"), 5);
  EXPECT_TRUE(saved("kl_clue"));
  // On its last label the plate is finished: a further tap must not carry it round to the first
  // frame again.
  tap("kl.plat");
  g.d().advance(300);
  EXPECT_EQ(frame("kl"), 5);
  revisit("k_plate");
  EXPECT_EQ(frame("kl"), 5);
}

// ---- Boards, holders and targets

// The drop rule's part of a socket: its flag, then the socket plays from frame 2.
void fillSocket(Game& g, int k) {
  // The flag comes first because the board judges itself by the flags when a socket reaches its
  // last frame. The view with the board must already be shown, since the socket clip is looked up
  // by its path.
  g.mc().saveFlag("kbhit" + std::to_string(k));
  g.d().clip("gameMc.kb.a" + std::to_string(k)).gotoAndPlay(2);
}

// The copy plays its sockets but neither saves the board's flag nor jumps. The acting board waits
// for the second socket to finish, not for its flag, and must leave input unlocked although that
// socket's ending also changes the view.
TEST_F(KindsModule, SocketBoardCompletesWhenItsLastSocketEndsInTheActingCopyOnly) {
  enter("k_boardcopy");
  fillSocket(g, 1);
  fillSocket(g, 2);
  g.d().advance(500);
  EXPECT_EQ(frame("kb.a2"), 4);
  EXPECT_TRUE(unsaved("kb_done"));
  EXPECT_EQ(g.label(), "k_boardcopy");

  Game acting;
  acting.newGame();
  acting.mc().gotoView("k_board");
  fillSocket(acting, 1);
  EXPECT_FALSE(acting.mc().mouseChildren());
  acting.d().advance(500);
  EXPECT_TRUE(acting.mc().mouseChildren());
  EXPECT_FALSE(acting.mc().getFlag("kb_done"));
  fillSocket(acting, 2);
  acting.d().frames(1);
  EXPECT_FALSE(acting.mc().getFlag("kb_done"));
  EXPECT_EQ(acting.label(), "k_board");
  acting.d().frames(2);  // the socket's last frame
  EXPECT_TRUE(acting.mc().getFlag("kb_done"));
  EXPECT_TRUE(acting.record().getBool("kb_done"));
  EXPECT_EQ(acting.label(), "main1");
  EXPECT_TRUE(acting.mc().mouseChildren());
}

// Two keys in slots 1 and 2, then the games-38 board's view.
void twoKeysAtTheBoard(Game& g) {
  // The order matters: the second pick-up is gated on the first, and taking it sends the
  // controller to main1. The board's view is therefore opened last.
  g.mc().gotoView("k_pick");
  g.pick("gameMc.kp.pt");
  g.pick("gameMc.kp.pt2");
  ASSERT_EQ(g.slots(), (std::vector<int>{1, 1}));
  g.mc().gotoView("k_board38");
}

TEST_F(KindsModule, BoardRuleFillsSlotsAndPlaysTheBoard500MsAfterTheLastDrop) {
  twoKeysAtTheBoard(g);
  g.d().drag(g.slotPath(1), path("kg.f"));
  EXPECT_TRUE(saved("kbb1"));
  EXPECT_EQ(frame("kg.i1"), 2);
  EXPECT_TRUE(locked());
  g.d().advance(300);
  EXPECT_FALSE(locked());
  // Slot 1 again, because the remaining key has moved up after the first was used.
  g.d().drag(g.slotPath(1), path("kg.f"));
  EXPECT_TRUE(saved("kbb2"));
  EXPECT_TRUE(saved("kb38_done"));  // saved at the drop
  EXPECT_EQ(frame("kg"), 1);
  // The done flag is already saved, but the board itself waits 500 ms after the last drop: still
  // on frame 1 at 450 ms, playing by 550 ms.
  g.d().advance(450);
  EXPECT_EQ(frame("kg"), 1);
  g.d().advance(100);
  EXPECT_GT(frame("kg"), 1);
  g.d().advance(300);
  EXPECT_EQ(frame("kg"), 4);
  EXPECT_FALSE(locked());
  EXPECT_TRUE(visible("kg.pt"));
}

// The view is left 100 ms into the 500 ms wait. The pending start must not fire elsewhere, and
// because the flag was saved at the drop the return shows the finished board with its reward ready
// to take.
TEST_F(KindsModule, BoardSavedBeforeItsDelayedStartIsDoneOnReturn) {
  twoKeysAtTheBoard(g);
  g.d().drag(g.slotPath(1), path("kg.f"));
  g.d().advance(300);
  g.d().drag(g.slotPath(1), path("kg.f"));
  g.d().advance(100);
  enter("main1");
  g.d().advance(1000);
  EXPECT_FALSE(locked());
  EXPECT_EQ(g.label(), "main1");
  enter("k_board38");
  EXPECT_EQ(frame("kg"), 4);
  EXPECT_FALSE(locked());
  EXPECT_EQ(newSounds(), 0u);
  g.pick(path("kg.pt"));
  EXPECT_TRUE(saved("kb38_taken"));
}

// An item's flag is saved on its tap, but the holder counts it when its animation ends. That is
// why kh_done is still missing 210 ms after the second tap and present at 410 ms.
TEST_F(KindsModule, HolderMovesOnWhenItsLastItemEnds) {
  enter("k_holder");
  tap("kh.cup1");
  EXPECT_TRUE(saved("kh1"));
  g.d().advance(400);
  EXPECT_EQ(frame("kh.cup1"), 3);
  EXPECT_TRUE(unsaved("kh_done"));
  tap("kh.cup2");
  g.d().advance(210);
  EXPECT_TRUE(unsaved("kh_done"));
  g.d().advance(200);
  EXPECT_TRUE(saved("kh_done"));
  EXPECT_EQ(frame("kh"), 2);
  ASSERT_TRUE(visible("kh.pt"));
  g.pick(path("kh.pt"));
  EXPECT_TRUE(saved("kh_taken"));
}

// Two flags at two moments: the hit with the drop, so the used key and the progress stay in step,
// and the clue when frame 4 is reached.
TEST_F(KindsModule, DropOnAZoneSavesAtTheDropAndItsClueOnTheDoneFrame) {
  pickBox();
  enter("k_zone");
  g.d().drag(g.slotPath(1), path("kz.bhit"));
  EXPECT_TRUE(saved("kz_hit"));
  EXPECT_TRUE(unsaved("kz_seen"));
  EXPECT_EQ(frame("kz"), 2);
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kz", 3), "3L 4 4");
  EXPECT_TRUE(saved("kz_seen"));
  EXPECT_TRUE(g.slots().empty());
}

TEST_F(KindsModule, StagedTargetPlaysItsFirstStageFromTheDrop) {
  pickBox();
  enter("k_drop");
  g.d().drag(g.slotPath(1), path("kt.bhit"));
  EXPECT_TRUE(saved("kt_hit1"));
  EXPECT_EQ(frame("kt"), 2);
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kt", 3), "3 3 3");
}

TEST_F(KindsModule, StagedTargetTakesItsSecondStageFromTheNextDrop) {
  pickBox();
  enter("k_drop");
  g.d().drag(g.slotPath(1), path("kt.bhit"));
  g.d().advance(300);
  ASSERT_EQ(frame("kt"), 3);
  // A second key, from the counter lock's reward.
  set({"kc_clue"});
  enter("k_count");
  for (const char* b : {"kc.a1", "kc.a1", "kc.a2"}) tap(b);
  // Gives the lock time to reach the frame that holds its reward before the pick.
  g.d().advance(300);
  g.pick(path("kc.pt"));
  enter("k_drop");
  EXPECT_EQ(frame("kt"), 3);
  g.d().drag(g.slotPath(1), path("kt.bhit"));
  EXPECT_TRUE(saved("kt_hit2"));
  EXPECT_EQ(trace("kt", 3), "4L 5 5");
  revisit("k_drop");
  EXPECT_EQ(frame("kt"), 5);
  EXPECT_FALSE(locked());
}

TEST_F(KindsModule, StagedTargetResumesAtItsFirstUnfinishedStage) {
  // Each finished stage takes two frames, so n hits rest on frame 2n + 1: 1, 3, 5 and 7. Frames 2,
  // 4 and 6 belong to the playing parts and are not resting places.
  const std::vector<std::pair<std::vector<const char*>, int>> cases = {
      {{}, 1}, {{"kt_hit1"}, 3}, {{"kt_hit1", "kt_hit2"}, 5}, {{"kt_hit1", "kt_hit2", "kt_hit3"}, 7}};
  for (const auto& [flags, f] : cases) {
    SCOPED_TRACE(f);
    Game game;
    game.newGame();
    for (const char* fl : flags) game.mc().saveFlag(fl);
    const std::size_t before = game.d().sounds().size();
    game.mc().gotoView("k_drop");
    EXPECT_EQ(game.d().currentFrame("gameMc.kt"), f);
    EXPECT_TRUE(game.mc().mouseChildren());
    game.d().advance(500);
    EXPECT_EQ(game.d().currentFrame("gameMc.kt"), f);
    EXPECT_EQ(game.d().sounds().size(), before);
  }
}

// ---- Later variants

TEST_F(KindsModule, HolderOffersItsOpenerOnceDoneAndNeverLocks) {
  enter("k_cupset");
  tap("kcs.cup1.cup");
  EXPECT_TRUE(saved("kcs1"));
  EXPECT_TRUE(unsaved("kcs_done"));
  g.d().advance(201);
  g.d().frames(2);  // the cup's last frame reports to the holder
  EXPECT_TRUE(saved("kcs_done"));
  EXPECT_EQ(frame("kcs"), 2);
  EXPECT_TRUE(unsaved("kcs_lid"));
  const int clicks = g.soundCount("click_2");
  g.d().advance(10);  // off the frame beat: the start and a frame tick do not coincide
  tap("kcs.lid");
  EXPECT_TRUE(saved("kcs_lid"));
  EXPECT_EQ(g.soundCount("click_2"), clicks + 1);
  g.d().advance(190);
  EXPECT_EQ(frame("kcs"), 2);
  waitLeave("kcs", 2, 20);
  EXPECT_EQ(frame("kcs"), 3);
  EXPECT_FALSE(locked());
  EXPECT_EQ(trace("kcs", 3), "4 5 5");
  ASSERT_TRUE(visible("kcs.pt"));
  g.pick(path("kcs.pt"));
  EXPECT_TRUE(saved("kcs_taken"));
  revisit("k_cupset");
  EXPECT_EQ(frame("kcs"), 5);
  EXPECT_FALSE(visible("kcs.pt"));
}

// Entered with the cup already done, the holder does not pass through the cup's ending, so the lid
// has to be wired by the entry itself.
TEST_F(KindsModule, HolderDoneOnEntryWiresItsOpenerThere) {
  set({"kcs1", "kcs_done"});
  enter("k_cupset");
  ASSERT_EQ(frame("kcs"), 2);
  tap("kcs.lid");
  EXPECT_TRUE(saved("kcs_lid"));
  g.d().advance(300);
  EXPECT_EQ(frame("kcs"), 5);
  EXPECT_TRUE(visible("kcs.pt"));
}

// The drop hides the item but leaves it in its slot, on screen and in the record. The second clip
// looks for the drop's flag on entry, so it waits on frame 1 until the next visit and shows the
// item again on its frame 3.
TEST_F(KindsModule, KeptItemIsOnlyHiddenAndALaterClipShowsItAgainOnce) {
  pickBox();
  enter("k_keep");
  g.d().drag(g.slotPath(1), path("kv.bhit"));
  EXPECT_TRUE(saved("kv_hit"));
  EXPECT_FALSE(g.d().visible(g.slotPath(1)));
  EXPECT_EQ(g.slots(), std::vector<int>{1});  // still placed
  EXPECT_EQ(g.recordSlots(), std::vector<int>{1});
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kv", 3), "3L 4 4");
  EXPECT_EQ(frame("kvb"), 1);  // entered before the drop: it waits
  EXPECT_FALSE(g.d().visible(g.slotPath(1)));
  revisit("k_keep");
  EXPECT_EQ(frame("kv"), 4);
  EXPECT_EQ(trace("kvb", 2), "2L 3");
  EXPECT_TRUE(g.d().visible(g.slotPath(1)));
  EXPECT_TRUE(saved("kv_back"));
  // Restored later, it hands out nothing twice.
  g.mc().visiblefalse(1);
  // The slot has to be empty here, or the last check could not tell an item handed out again from
  // one that had stayed.
  ASSERT_TRUE(g.slots().empty());
  revisit("k_keep");
  EXPECT_EQ(frame("kvb"), 3);
  EXPECT_TRUE(g.slots().empty());
}

// The two clips share their flags but not their frames: the same opened state is frame 3 here and
// frame 6 in k_open. Once the reward is taken in the other view, the copy enters on frame 4.
TEST_F(KindsModule, CopyWithItsOwnFramesSharesTheActingClipsFlags) {
  enter("k_opentwin");
  tap("kot.door");
  EXPECT_TRUE(saved("ko_open"));
  g.d().advance(201);
  EXPECT_EQ(g.soundCount("slide_2"), 1);
  EXPECT_EQ(trace("kot", 3), "3 3 3");
  enter("k_open");
  EXPECT_EQ(frame("ko"), 6);
  ASSERT_TRUE(visible("ko.pt"));
  g.pick(path("ko.pt"));
  EXPECT_TRUE(saved("ko_taken"));
  enter("k_opentwin");
  EXPECT_EQ(frame("kot"), 4);  // its own entry rule: the empty cupboard
  EXPECT_EQ(newSounds(), 0u);
}

// The background belongs to the controller and not to the view, so the clip must reach outside
// itself to hide it. Here the jump comes on the end frame, without the pause of the other final
// animations.
TEST_F(KindsModule, FinalAnimationHidesTheControllersBackgroundAndEndsOnItsEndFrame) {
  enter("k_finalbg");
  ASSERT_TRUE(visible("bg"));
  EXPECT_EQ(frame("kfb"), 1);
  g.d().clip(path("kfb")).gotoAndPlay(2);  // as the final drop rule starts it
  EXPECT_FALSE(visible("bg"));
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kfb", 3), "3L 4L 5L");
  g.d().frames(1);  // the end frame: "cong" at once, unlocked
  EXPECT_EQ(g.label(), "cong");
  EXPECT_FALSE(locked());
}

TEST_F(KindsModule, ResumedFinalAnimationHidesTheBackgroundAndPlaysOnToItsEnd) {
  set({"kfb_go"});
  enter("k_finalbg");
  ASSERT_EQ(g.label(), "k_finalbg");  // shown with the flag: it is on its way out
  g.d().restart();
  g.d().tap("gameMc.continuebtn");
  // Steps by single milliseconds and stops as the view appears, because the clip is already
  // moving: the checks need frame 4, and the next two ticks lead to frame 5 and to the end screen.
  for (int i = 0; i < 300 && g.label() != "k_finalbg"; ++i) g.d().advance(1);
  ASSERT_EQ(g.label(), "k_finalbg");
  EXPECT_EQ(frame("kfb"), 4);
  EXPECT_FALSE(visible("bg"));
  EXPECT_FALSE(locked());
  g.d().frames(1);
  EXPECT_EQ(frame("kfb"), 5);
  EXPECT_FALSE(visible("bg"));
  g.d().frames(1);
  EXPECT_EQ(g.label(), "cong");
}

// The two flags are independent: one picks the frame, the other hides the dot on either frame.
// Both are written even when false, so a stored false must act like a flag that was never set.
TEST_F(KindsModule, StateViewChildFollowsItsOwnFlagOnEitherState) {
  struct Case {
    bool on, dark;
  };
  for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.on) + std::to_string(c.dark));
    Game game;
    game.newGame();
    game.mc().saveFlag("ksc_on", c.on);
    game.mc().saveFlag("ksc_dark", c.dark);
    ASSERT_TRUE(game.mc().gotoView("k_statec"));
    EXPECT_EQ(game.d().currentFrame("gameMc.ksc"), c.on ? 2 : 1);
    EXPECT_EQ(game.d().visible("gameMc.ksc.dot"), !c.dark);
    EXPECT_TRUE(game.d().visible("gameMc.ksc"));
  }
}

// The child's flag is read on entry, so setting it does not touch the dot on view.
TEST_F(KindsModule, StateViewChildTakesAFlagSetWhileShownOnTheNextEntry) {
  enter("k_statec");
  set({"ksc_dark"});
  EXPECT_TRUE(visible("ksc.dot"));
  revisit("k_statec");
  EXPECT_FALSE(visible("ksc.dot"));
}

// Two keys in slots 1 and 2, then `view`.
void twoKeysAt(Game& g, const char* view) {
  g.mc().gotoView("k_pick");
  g.pick("gameMc.kp.pt");
  g.pick("gameMc.kp.pt2");
  ASSERT_EQ(g.slots(), (std::vector<int>{1, 1}));
  g.mc().gotoView(view);
}

// A socket's visibility comes from its own flag, both at the drop and on a new visit, while the
// board stays on frame 1 until all are filled.
TEST_F(KindsModule, BoardWithHiddenSocketsShowsEachOnceFilled) {
  twoKeysAt(g, "k_board71");
  EXPECT_FALSE(visible("kw.i1"));
  EXPECT_FALSE(visible("kw.i2"));
  g.d().drag(g.slotPath(1), path("kw.f"));
  EXPECT_TRUE(saved("kwhit1"));
  EXPECT_TRUE(visible("kw.i1"));
  EXPECT_FALSE(visible("kw.i2"));
  revisit("k_board71");
  EXPECT_TRUE(visible("kw.i1"));
  EXPECT_FALSE(visible("kw.i2"));
  EXPECT_EQ(frame("kw"), 1);
}

// The board is completed and played the same way in both runs. The extra flag decides the ending
// alone: with it the game moves to main1, without it the board rests on frame 4.
TEST_F(KindsModule, BoardWithHiddenSocketsJumpsOnlyWhileItsConditionHolds) {
  for (bool exit : {false, true}) {
    SCOPED_TRACE(exit);
    Game game;
    game.newGame();
    if (exit) game.mc().saveFlag("kw_exit");
    twoKeysAt(game, "k_board71");
    game.d().drag(game.slotPath(1), "gameMc.kw.f");
    game.d().advance(300);
    game.d().drag(game.slotPath(1), "gameMc.kw.f");
    EXPECT_TRUE(game.mc().getFlag("kw_done"));
    EXPECT_TRUE(game.d().visible("gameMc.kw.i2"));
    game.d().advance(450);
    EXPECT_EQ(game.d().currentFrame("gameMc.kw"), 1);
    for (int i = 0; i < 100 && game.d().currentFrame("gameMc.kw") == 1; ++i) game.d().advance(1);
    EXPECT_EQ(game.d().currentFrame("gameMc.kw"), 2);
    EXPECT_FALSE(game.mc().mouseChildren());
    game.d().advance(300);
    EXPECT_EQ(game.label(), exit ? "main1" : "k_board71");
    EXPECT_TRUE(game.mc().mouseChildren());
    if (!exit) {
      EXPECT_EQ(game.d().currentFrame("gameMc.kw"), 4);
    }
    // Shown again complete: the same jump, decided by the same flag.
    game.mc().gotoView("main2");
    // Entered from main2, so that finding main1 afterwards can only be the result of the board's
    // jump.
    game.mc().gotoView("k_board71");
    EXPECT_EQ(game.label(), exit ? "main1" : "k_board71");
  }
}

// The drop plays up to frame 3 and unlocks there, and the lid takes its tap in that same visit.
// The second stage then runs like an opener: saved on the tap, started after 200 ms, locked on
// frame 4 and at rest on 5.
TEST_F(KindsModule, StagedTargetWiresItsTapStageAfterTheDrop) {
  pickBox();
  enter("k_dropo");
  g.d().drag(g.slotPath(1), path("kto.bhit"));
  EXPECT_TRUE(saved("kto_hit"));
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kto", 2), "3 3");
  EXPECT_TRUE(unsaved("kto_lid"));
  g.d().advance(10);  // off the frame beat: the start and a frame tick do not coincide
  tap("kto.lid");
  EXPECT_TRUE(saved("kto_lid"));
  EXPECT_EQ(g.soundCount("click_2"), 1);
  g.d().advance(190);
  EXPECT_EQ(frame("kto"), 3);
  waitLeave("kto", 3, 20);
  EXPECT_EQ(frame("kto"), 4);
  EXPECT_TRUE(locked());
  EXPECT_EQ(trace("kto", 2), "5 5");
  ASSERT_TRUE(visible("kto.pt"));
  g.pick(path("kto.pt"));
  EXPECT_TRUE(saved("kto_taken"));
}

// Arriving on frame 3 by restore must wire the lid as arriving by the drop does. Left 100 ms after
// the tap, the start is dropped, but the saved flag brings the clip back on frame 5.
TEST_F(KindsModule, StagedTargetLeftAtItsTapStageWiresItAgainOnReturn) {
  set({"kto_hit"});
  enter("k_dropo");
  ASSERT_EQ(frame("kto"), 3);
  tap("kto.lid");
  g.d().advance(100);
  enter("main1");
  g.d().advance(500);
  EXPECT_FALSE(locked());
  enter("k_dropo");
  EXPECT_EQ(frame("kto"), 5);
  EXPECT_TRUE(visible("kto.pt"));
}

// The hint goes on frame 4 and is still there on 2 and 3. A new visit starts with the hint in
// place again, so a restored opener has to hide it as well.
TEST_F(KindsModule, OpenerHidesTheViewsHintOnItsDoneFrame) {
  enter("k_hint");
  ASSERT_TRUE(visible("hint2"));
  tap("khb.door");
  EXPECT_TRUE(saved("khb_open"));
  g.d().advance(201);
  EXPECT_EQ(frame("khb"), 2);
  EXPECT_TRUE(visible("hint2"));
  g.d().frames(1);
  EXPECT_TRUE(visible("hint2"));
  g.d().frames(1);
  EXPECT_EQ(frame("khb"), 4);
  EXPECT_FALSE(visible("hint2"));
  revisit("k_hint");
  EXPECT_FALSE(visible("hint2"));
}

// Both clips share khb_open, but khc lacks the hint effect and khb does not notice the flag while
// shown. On the next entry both jump to frame 4, and khb hides the hint.
TEST_F(KindsModule, CopyWithoutTheHintEffectLeavesTheHintUntilTheViewIsShownAgain) {
  enter("k_hint");
  tap("khc.door");
  EXPECT_TRUE(saved("khb_open"));
  g.d().advance(400);
  EXPECT_EQ(frame("khc"), 4);
  EXPECT_EQ(frame("khb"), 1);  // the shared flag shows on the next entry
  EXPECT_TRUE(visible("hint2"));
  revisit("k_hint");
  EXPECT_FALSE(visible("hint2"));
  EXPECT_EQ(frame("khb"), 4);
  EXPECT_EQ(frame("khc"), 4);
}

}  // namespace
