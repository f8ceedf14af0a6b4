// Pressing, dragging and releasing slots: inner views and the drop rules.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "harness.hpp"
#include "mv/stage/stage.hpp"

namespace {

using fwtest::Game;

void hold(Game& g, std::initializer_list<int> items) {
  // Items fill the slots in landing order, so slot and item numbers differ in many tests: after
  // {2, 1, 3, 4}, slot 2 shows item 1.
  for (int item : items) {
    ASSERT_TRUE(g.mc().clickFunction(item, ""));
    g.d().advance(800);
  }
}

TEST(ItemUse, DropOutsideTheHitZoneChangesNothing) {
  Game g;
  g.newGame();
  hold(g, {1});
  auto home = g.d().bounds(g.slotPath(1));
  g.drop(1, mv::stage::Point{200, 250});
  EXPECT_FALSE(g.data().door_open);
  EXPECT_EQ(g.slots(), std::vector<int>{1});
  // The slot is back home as soon as the drop returns, with no time advanced in between.
  EXPECT_EQ(g.d().bounds(g.slotPath(1)), home);
}

TEST(ItemUse, ConsumeRuleFiresOnceAndClosesUp) {
  Game g;
  g.newGame();
  hold(g, {2, 1, 3, 4});
  // Slot 2 holds item 1, the one the door accepts. The rule sets the flag, writes it to the record
  // and removes the item in the same drop.
  g.drop(2, "gameMc.door");
  EXPECT_TRUE(g.data().door_open);
  EXPECT_TRUE(g.record().getBool("door_open"));
  // Slot 2 now shows the former slot-3 item, back at its home; the last slot is free.
  EXPECT_EQ(g.slots(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(g.recordSlots(), (std::vector<int>{2, 3, 4}));
  // The home positions are indexed by slot number, counting from 1. The dragged slot must return
  // there even though it now shows another item.
  EXPECT_EQ(g.mc().slot(2)->x(), g.mc().posXarray[2]);
  EXPECT_EQ(g.mc().slot(2)->y(), g.mc().posYarray[2]);
  EXPECT_FALSE(g.mc().slot(4)->visible());
  // The door locks input while it swings, then unlocks.
  g.d().frames(2);
  EXPECT_FALSE(g.mc().mouseEnabled());
  g.d().advance(400);
  EXPECT_EQ(g.d().currentFrame("gameMc.door"), 8);
  EXPECT_TRUE(g.mc().mouseEnabled());
}

TEST(ItemUse, KeepRuleHidesTheSlotAndDoesNotFireAgain) {
  Game g;
  g.newGame();
  g.go("gameMc.main2");
  hold(g, {3, 1});
  g.drop(1, "gameMc.lamp");
  EXPECT_TRUE(g.data().lamp_lit);
  EXPECT_EQ(g.d().currentFrame("gameMc.lamp"), 2);
  // A keep rule only hides the slot. The item still holds its place, in the record too, so nothing
  // moves down and later slots keep their numbers.
  EXPECT_TRUE(g.mc().placed(1));
  EXPECT_FALSE(g.mc().slot(1)->visible());
  EXPECT_EQ(g.recordSlots(), (std::vector<int>{3, 1}));
  // Shown again (here by hand): dropping once more fires nothing.
  g.mc().slot(1)->setVisible(true);
  g.mc().saveFlag("lamp_lit", true);
  // Leaving and entering the view again sets the lamp up anew with its flag already stored, so the
  // second drop meets the state of a later visit.
  g.d().tap("gameMc.main1");
  g.d().advance(40);
  g.go("gameMc.main2");
  EXPECT_EQ(g.slots(), (std::vector<int>{3, 1}));
  g.drop(1, "gameMc.lamp");
  // A rule that fired would have hidden the slot again, so its being visible is the proof that
  // nothing happened.
  EXPECT_TRUE(g.mc().slot(1)->visible());
}

TEST(ItemUse, BoardCompletesFiveHundredMillisecondsAfterTheLastSocket) {
  Game g;
  g.newGame();
  g.mc().saveFlag("lamp_lit");
  g.mc().saveFlag("door_open");
  g.go("gameMc.zoom2");
  hold(g, {3, 4});
  // Item 3 is used up and item 4 moves down to slot 1, which is why the second drop takes slot 1
  // as well.
  g.drop(1, "gameMc.board.f");
  EXPECT_TRUE(g.data().gemhit1);
  EXPECT_FALSE(g.data().board_done);
  EXPECT_EQ(g.d().currentFrame("gameMc.board.i1"), 2);
  EXPECT_EQ(g.slots(), std::vector<int>{4});
  std::int64_t t = g.d().now();
  g.drop(1, "gameMc.board.f");
  EXPECT_TRUE(g.data().gemhit2);
  EXPECT_TRUE(g.record().getBool("board_done"));  // saved at the drop
  EXPECT_EQ(g.slots(), std::vector<int>{});
  // The drop may itself use up stage time, so what has passed since t is subtracted. The check
  // falls 2 ms before the 500 ms are over, and the next advance of 40 ms carries the clock past
  // them with room for a frame.
  g.d().advance(500 - (g.d().now() - t) - 2);
  EXPECT_EQ(g.d().currentFrame("gameMc.board"), 1);
  g.d().advance(40);
  EXPECT_GE(g.d().currentFrame("gameMc.board"), 2);
  g.d().advance(600);
  EXPECT_EQ(g.label(), "cong");
}

TEST(ItemUse, BoardDelayDiesWhenTheViewIsLeft) {
  Game g;
  g.newGame();
  g.mc().saveFlag("lamp_lit");
  g.mc().saveFlag("door_open");
  // With the first socket filled beforehand, a single drop completes the board and starts the
  // delay.
  g.mc().saveFlag("gemhit1");
  g.go("gameMc.zoom2");
  hold(g, {4});
  g.drop(1, "gameMc.board.f");
  EXPECT_TRUE(g.data().board_done);
  g.go("gameMc.downbtn");
  // 1000 ms is well beyond the delay. Had it survived the jump, the board would have run and ended
  // the game in "cong" instead of staying in "main1".
  g.d().advance(1000);
  EXPECT_EQ(g.label(), "main1");
  EXPECT_TRUE(g.mc().mouseEnabled());
}

TEST(ItemUse, CloseRowsTestTheOpenerAfterCompaction) {
  Game g;
  g.newGame();
  hold(g, {1, 2});
  g.d().press(g.slotPath(2));
  g.d().release();
  ASSERT_EQ(g.label(), "iner1");
  g.pick("gameMc.pt4");  // the box is used up inside
  g.mc().visiblefalse(1);
  // Removing item 1 moves the opener from slot 2 down to slot 1, and the close button has to work
  // with this new name.
  EXPECT_EQ(g.mc().lastobj, "i1");
  g.go("gameMc.closeBtn");
  EXPECT_EQ(g.label(), "main1");
  // Both the key and the box are gone, and item 4 has moved down to slot 1.
  EXPECT_EQ(g.slots(), std::vector<int>{4});
  EXPECT_TRUE(g.mc().slot(1)->visible());
}

TEST(ItemUse, UsedUpItemsLeaveAtGameStart) {
  Game g;
  auto r = mv::amf::Object::create({{"saved", "saved"}, {"labelname", "main1"}, {"gem2_taken", true}});
  // The record still holds item 2 although gem2_taken is set. Game start removes the item and
  // closes up, so item 4 goes from slot 2 to slot 1.
  r->set("inven1", mv::amf::Array::create({true, true, 2, "i2"}));
  r->set("inven2", mv::amf::Array::create({true, true, 4, "i4"}));
  g.hub.records[2] = r;
  g.open();
  g.continueGame();
  EXPECT_EQ(g.slots(), std::vector<int>{4});
}

TEST(ItemUse, APressOnAnOpenerEndsWhereverThePointerComesUp) {
  Game g;
  g.newGame();
  hold(g, {2, 1});
  g.d().press(g.slotPath(1));
  // The press alone opens the inner view; no release is needed.
  ASSERT_EQ(g.label(), "iner1");
  // The inner view locks input as it opens, so the release reaches no object of the controller.
  g.mc().enablefalse();
  g.d().release();
  g.mc().enabletrue();
  // If clicked stayed set because the release never reached the slot, the controller would go on
  // believing that a press is under way.
  EXPECT_FALSE(g.mc().clicked);
  auto home = g.d().bounds(g.slotPath(2));
  g.drop(2, mv::stage::Point{300, 300});  // the next press drags again and goes home
  EXPECT_FALSE(g.mc().clicked);
  EXPECT_EQ(g.d().bounds(g.slotPath(2)), home);
}

TEST(ItemUse, OpenerInsideAnInnerViewNeitherOpensNorDrags) {
  Game g;
  g.newGame();
  hold(g, {2, 2});
  g.d().press(g.slotPath(1));
  g.d().release();
  ASSERT_EQ(g.label(), "iner1");
  auto before = g.d().bounds(g.slotPath(2));
  g.drop(2, mv::stage::Point{300, 300});
  EXPECT_EQ(g.label(), "iner1");
  EXPECT_EQ(g.d().bounds(g.slotPath(2)), before);
  // lastobj must still name the first box, since closing the view shows the slot it names.
  EXPECT_EQ(g.mc().lastobj, "i1");
}

TEST(ItemUse, LeavingTheStageOrCancellingEndsTheDragWhereItIs) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    Game g;
    g.newGame();
    hold(g, {1});
    g.d().press(g.slotPath(1));
    g.d().move({400, 300});
    if (cancel) g.d().stage().pointerCancel();
    else g.d().leave();
    EXPECT_FALSE(g.mc().clicked);
    EXPECT_EQ(g.d().stage().dragged(), nullptr);
    // Left outside the column's window, where it could not be pressed again, the slot went home.
    EXPECT_EQ(g.mc().slot(1)->x(), g.mc().posXarray[1]);
    EXPECT_EQ(g.mc().slot(1)->y(), g.mc().posYarray[1]);
    // Ending a drag this way is not a drop, so no drop rule is tried.
    EXPECT_FALSE(g.data().door_open);
    // Left inside the window it stays there; pressing and releasing it sends it home.
    g.d().press(g.slotPath(1));
    // Four pixels are enough to take the slot off its home position and still leave it inside the
    // window, where it can be pressed again.
    g.d().move({g.d().pointer().x + 4, g.d().pointer().y + 4});
    g.d().leave();
    EXPECT_NE(g.mc().slot(1)->x(), g.mc().posXarray[1]);
    g.d().tap(g.slotPath(1));
    EXPECT_EQ(g.mc().slot(1)->x(), g.mc().posXarray[1]);
  }
}

TEST(ItemUse, Checkvariables) {
  Game g;
  g.newGame();
  // A count of zero or less gives false, not the true of an empty list of conditions.
  EXPECT_FALSE(g.mc().checkvariables(0, "gemhit"));
  EXPECT_FALSE(g.mc().checkvariables(-1, "gemhit"));
  EXPECT_FALSE(g.mc().checkvariables(2, "gemhit"));
  g.mc().saveFlag("gemhit1");
  g.mc().saveFlag("gemhit2");
  EXPECT_TRUE(g.mc().checkvariables(2, "gemhit"));
  // The names are built from the prefix and a number: a count of 3 also needs gemhit3, which is
  // not set.
  EXPECT_FALSE(g.mc().checkvariables(3, "gemhit"));
}

// The module file itself: its entry, contract version and root.
TEST(ItemUse, ModuleFileBuildsItsRoot) {
  // RTLD_NOW resolves every symbol here, so a missing one fails the load and not a later call.
  // RTLD_LOCAL keeps the module's symbols from serving libraries loaded afterwards.
  void* handle = dlopen(MV_FIXTURE_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto entry = reinterpret_cast<MvModuleEntryFn>(dlsym(handle, kMvModuleEntrySymbol));
  ASSERT_NE(entry, nullptr);
  const MvModuleEntry* e = entry();
  EXPECT_EQ(e->contractVersion, mv::contract::kContractVersion);
  EXPECT_EQ(e->gameNumber, 2);
  {
    mv::stage::Stage stage;
    mv::contract::ModuleContext ctx{&stage, stage.openScope()};
    std::unique_ptr<mv::contract::ModuleRoot> root(e->create(&ctx));
    ASSERT_NE(root, nullptr);
    // Ownership moves to the stage two lines on, so the plain pointer is kept for the calls that
    // follow.
    auto* raw = root.get();
    stage.root().addChild(std::move(root));
    fwtest::FakeHub hub;
    raw->getAccess(hub, mv::amf::Object::create(), "english");
    ASSERT_NE(raw->gameMc(), nullptr);
    EXPECT_EQ(raw->gameMc()->currentLabel(), "start");
    // The root's code, its destructor included, lives in the module. It has to be removed and
    // collected, and the stage has to go at the end of this block, before dlclose unloads that
    // code.
    stage.root().removeChildren();
    stage.collectRemoved();
    stage.closeScope(ctx.scope);
  }
  dlclose(handle);
}

}  // namespace
