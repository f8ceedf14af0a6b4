// Timelines: children across frames, script order, jumps versus playing, ancestor jumps during
// entry, labels, keyframes and class binding.
#include <gtest/gtest.h>

#include "stage_fixture.hpp"

namespace mv::stage::testing {
namespace {

// Counts instances so a test can tell "the same object" from "created anew".
struct Tracked : Clip {
  // Never reset between tests, so only equality of two ids means anything, not their values.
  static inline int serial = 0;
  int id = ++serial;
};

// Logs "<path>:<frame>" for every frame script it runs.
struct LogClip : Clip {
  // Static because registerClass<LogClip> creates the clips itself and leaves no place to pass a
  // log. It must point to a living vector before any script runs.
  static inline std::vector<std::string>* log = nullptr;
  // Each frame gets its script here, before a test can add its own. A frame holds one script: a
  // later addFrameScript for the same frame replaces the logging one, which is why the tests below
  // expect "A jumps" and no "m.A:1".
  void onConstructed() override {
    for (int f = 1; f <= totalFrames(); ++f)
      addFrameScript(f, [this, f] { log->push_back(path() + ":" + std::to_string(f)); });
  }
  std::string path() const {
    std::string p = name();
    // Stops before the topmost container, so the stage root is left out: a leaf g in x in v reads
    // "v.x.g". In a tree not yet on the stage the topmost clip is left out in the same way.
    for (const Container* c = parent(); c && c->parent(); c = c->parent()) p = c->name() + "." + p;
    return p;
  }
};

// Index 0 is the lowest depth, so the order of the names checks the layering too.
std::vector<std::string> childNames(const Container& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.childAt(i)->name());
  return out;
}

struct TimelineTest : StageFixture {
  // Each test has its own fixture and log, so the shared pointer is set anew; the previous test's
  // vector is gone by now.
  TimelineTest() { LogClip::log = &log; }
  std::vector<std::string> log;
};

// ---- Children across frames ----

struct ChildStep {
  // The frame the step must end on, and the argument given to the move callback.
  int frame;
  std::vector<std::string> present;  // in depth order
  std::vector<std::string> kept;     // same instances as before the step
};

// Lays out four frames: keep and a on 1; keep, a and b on 2; keep, b and c on 3; keep alone on 4.
// With stops the parent rests on each frame, so only jumps move it; without them it plays and
// loops. The order of the place() calls sets the layers from the bottom up.
void buildSpans(TestSource& lib, bool stops) {
  lib.add("child", 5);  // plays on its own
  SymbolDef& p = lib.add("parent", 4);
  if (stops) p.stops = {1, 2, 3, 4};
  place(p, "keep", "child", 1, 4);
  place(p, "a", "child", 1, 2);
  place(p, "b", "child", 2, 3);
  place(p, "c", "child", 3, 3);
}

// Compares instance ids from before and after each move, to tell a child that was kept from one
// created again under the same name. The casts need "child" to be registered as Tracked before the
// parent is created. The callback decides how the frame is reached, by a jump or by a tick.
void checkSteps(Clip& parent, const std::vector<ChildStep>& steps, const std::function<void(int)>& move) {
  for (const ChildStep& s : steps) {
    std::map<std::string, int> before;
    for (int i = 0; i < parent.numChildren(); ++i)
      before[parent.childAt(i)->name()] = static_cast<Tracked*>(parent.childAt(i))->id;
    move(s.frame);
    ASSERT_EQ(parent.currentFrame(), s.frame);
    EXPECT_EQ(childNames(parent), s.present) << "frame " << s.frame;
    for (auto& name : s.present) {
      int id = static_cast<Tracked*>(parent.getChildByName(name))->id;
      // A name absent before the step counts as new; the count() check also keeps operator[] from
      // inserting an entry for it.
      bool same = before.count(name) && before[name] == id;
      bool wantSame = std::find(s.kept.begin(), s.kept.end(), name) != s.kept.end();
      EXPECT_EQ(same, wantSame) << name << " at frame " << s.frame;
    }
  }
}

TEST_F(TimelineTest, JumpsKeepSpanningInstancesAndRecreateTheOthers) {
  buildSpans(*lib, true);
  stage.registerClass<Tracked>("child");
  Clip& p = show("parent");
  EXPECT_EQ(childNames(p), (std::vector<std::string>{"keep", "a"}));
  // A child survives a jump only if one span covers both frames. "b" shows on frame 3 twice, but
  // the visit to frame 1 between them lies outside its span 2-3, so it is created again. A jump to
  // the frame already shown keeps everybody.
  checkSteps(p,
             {{2, {"keep", "a", "b"}, {"keep", "a"}},
              {3, {"keep", "b", "c"}, {"keep", "b"}},
              {1, {"keep", "a"}, {"keep"}},
              {3, {"keep", "b", "c"}, {"keep"}},
              {3, {"keep", "b", "c"}, {"keep", "b", "c"}},
              {4, {"keep"}, {"keep"}}},
             [&](int f) { p.gotoAndStop(f); });
}

TEST_F(TimelineTest, PlayingKeepsSpanningInstancesAndTheirOwnPlayhead) {
  buildSpans(*lib, false);
  stage.registerClass<Tracked>("child");
  Clip& p = show("parent");
  // The last step wraps from frame 4 to 1: "keep" spans the whole timeline and survives the loop,
  // while "a" starts a new span and is a new instance.
  checkSteps(p,
             {{2, {"keep", "a", "b"}, {"keep", "a"}},
              {3, {"keep", "b", "c"}, {"keep", "b"}},
              {4, {"keep"}, {"keep"}},
              {1, {"keep", "a"}, {"keep"}}},
             [&](int) { frames(1); });
  // "keep" went on playing its own timeline the whole time: 4 ticks from frame 1.
  EXPECT_EQ(p.getChild<Clip>("keep")->currentFrame(), 5);
}

TEST_F(TimelineTest, ChildRemovedByCodeStaysAwayUntilItsSpanComesAgain) {
  buildSpans(*lib, true);
  Clip& p = show("parent");
  ASSERT_TRUE(p.removeChild(*p.getChildByName("a")));  // "a" spans frames 1-2
  p.gotoAndStop(2);
  EXPECT_EQ(childNames(p), (std::vector<std::string>{"keep", "b"}));
  // Frame 3 lies outside the span of "a", which ends the effect of the removal; going straight
  // from 2 to 1 would stay within the same span.
  p.gotoAndStop(3);
  p.gotoAndStop(1);  // a new span of "a" begins
  EXPECT_EQ(childNames(p), (std::vector<std::string>{"keep", "a"}));
}

TEST_F(TimelineTest, NewTimelineChildGoesBetweenLayersBelowCodeChildren) {
  buildSpans(*lib, true);
  Clip& p = show("parent");
  auto extra = std::make_unique<Container>();
  extra->setName("code");
  p.addChild(std::move(extra));
  p.gotoAndStop(2);  // "b" sits on the layer above "a", under the code child
  EXPECT_EQ(childNames(p), (std::vector<std::string>{"keep", "a", "b", "code"}));
}

// ---- Script order ----

TEST_F(TimelineTest, ParentScriptRunsBeforeEntryScriptsOfTheChildrenItCreated) {
  SymbolDef& kid = lib->add("kid", 2);
  kid.stops = {1};
  place(kid, "g", "leaf", 1, 2);
  lib->add("leaf", 1);
  SymbolDef& p = lib->add("view", 2);
  p.stops = {1, 2};
  // Both children appear only on frame 2, so the jump creates them and their entry is logged
  // together with the frame's script.
  place(p, "x", "kid", 2, 2);
  place(p, "y", "kid", 2, 2);
  stage.registerClass<LogClip>("kid");
  stage.registerClass<LogClip>("leaf");
  stage.registerClass<LogClip>("view");
  auto v = stage.createSymbol("view");
  // Named before addChild, because entering the stage runs the scripts and they log the path.
  v->setName("v");
  EXPECT_TRUE(log.empty()) << "scripts wait until the clip is on the stage";
  Clip* view = stage.root().addChild(std::move(v));
  EXPECT_EQ(log, (std::vector<std::string>{"v:1"}));
  log.clear();
  view->gotoAndStop(2);
  // Entry goes depth first: the view's script, then x with its own child, and only then y.
  EXPECT_EQ(log, (std::vector<std::string>{"v:2", "v.x:1", "v.x.g:1", "v.y:1", "v.y.g:1"}));
}

// One row of the table: the fixture is passed along so that an action can let frames pass as well
// as call the clip.
struct ScriptRun {
  const char* what;
  std::function<void(Clip&, TimelineTest&)> act;
  std::vector<std::string> expected;
};

TEST_F(TimelineTest, JumpRunsOnlyTheDestinationScriptPlayingRunsEach) {
  lib->add("five", 5);
  stage.registerClass<LogClip>("five");
  // Each row starts on frame 1 with that frame's script already run and cleared from the log. So
  // four ticks of play log frames 2 to 5, and a jump to frame 1 logs nothing because the clip is
  // already there.
  const std::vector<ScriptRun> runs = {
      {"gotoAndStop(4)", [](Clip& c, TimelineTest&) { c.gotoAndStop(4); }, {"f:4"}},
      {"gotoAndPlay(2) then 2 frames", [](Clip& c, TimelineTest& t) { c.gotoAndPlay(2); t.frames(2); },
       {"f:2", "f:3", "f:4"}},
      {"play 4 frames", [](Clip&, TimelineTest& t) { t.frames(4); }, {"f:2", "f:3", "f:4", "f:5"}},
      {"play over the end loops", [](Clip& c, TimelineTest& t) { c.gotoAndPlay(5); t.frames(2); },
       {"f:5", "f:1", "f:2"}},
      {"jump to the current frame", [](Clip& c, TimelineTest&) { c.gotoAndStop(1); }, {}},
      {"nextFrame, prevFrame", [](Clip& c, TimelineTest&) { c.nextFrame(); c.prevFrame(); }, {"f:2", "f:1"}},
  };
  for (auto& r : runs) {
    stage.root().removeChildren();
    Clip& c = show("five");
    c.setName("f");
    // show() has already put the clip on the stage and logged its entry, under its earlier name.
    log.clear();
    r.act(c, *this);
    EXPECT_EQ(log, r.expected) << r.what;
  }
}

struct StartsOnTwo : Clip {
  // Set by the factory once the object exists, so it may be used from onConstructed() but not from
  // a constructor.
  std::vector<std::string>* log = nullptr;
  void onConstructed() override {
    addFrameScript(1, [this] { log->push_back("frame 1"); });
    // The parent may be null here: the jump in onConstructed() runs this script while the clip is
    // still detached.
    addFrameScript(2, [this] { log->push_back(parent() ? "frame 2 in " + parent()->name() : "frame 2 unplaced"); });
    gotoAndStop(2);  // before the clip has a place in the tree
  }
};

TEST_F(TimelineTest, JumpBeforeEntryRunsTheDestinationScriptAtOnce) {
  SymbolDef& d = lib->add("two", 2);
  place(d, "late", "leaf", 2, 2);
  lib->add("leaf", 1);
  // A factory instead of the plain class registration, since the log pointer must be in place
  // before onConstructed() runs the frame 2 script.
  stage.registerClass("two", [this] {
    auto c = std::make_unique<StartsOnTwo>();
    c->log = &log;
    return c;
  });
  stage.registerClass<LogClip>("leaf");
  auto c = stage.createSymbol("two");
  EXPECT_EQ(c->currentFrame(), 2);
  // Frame 1's script never runs, as the jump came before any entry. "late", created by the jump,
  // enters at once too, and its path has no parent part because the clip is not in a tree yet.
  EXPECT_EQ(log, (std::vector<std::string>{"frame 2 unplaced", "late:1"}));
  stage.root().addChild(std::move(c));
  EXPECT_EQ(log.size(), 2u) << "the entry happened with the jump: nothing runs again";
}

TEST_F(TimelineTest, StopsListAndOneFrameClips) {
  SymbolDef& d = lib->add("s", 6);
  d.stops = {3};
  lib->add("single", 1);
  Clip& c = show("s");
  Clip& one = show("single");
  EXPECT_TRUE(c.isPlaying());
  // More ticks than needed: the clip reaches frame 3 after two and must stay there for the other
  // three.
  frames(5);
  EXPECT_EQ(c.currentFrame(), 3);
  EXPECT_FALSE(c.isPlaying());
  // With a single frame there is nowhere to go, so play() leaves the clip stopped and does not
  // keep the stage busy.
  one.play();
  EXPECT_FALSE(one.isPlaying());
  EXPECT_EQ(stage.nextDeadline(), std::nullopt) << "nothing plays: the stage is idle";
  c.gotoAndPlay(3);  // resting on the stop frame: plays on from it
  frames(1);
  EXPECT_EQ(c.currentFrame(), 4);
}

// ---- Jumps during entry ----

TEST_F(TimelineTest, CascadeOfJumpsDuringEntryEndsOnTheLastAndSkipsDroppedChildren) {
  SymbolDef& dev = lib->add("dev", 4);
  dev.labels = {{1, "a1"}, {2, "a2"}, {3, "a3"}, {4, "a4"}};
  dev.stops = {1, 2, 3, 4};
  // Exists only on the frame the first script leaves, so it is dropped before its own entry and
  // must not appear in the log.
  place(dev, "only1", "leaf", 1, 1);
  place(dev, "late", "leaf", 4, 4);
  lib->add("leaf", 1);
  stage.registerClass<LogClip>("leaf");
  auto c = stage.createSymbol("dev");
  c->setName("dev");
  // Taken before the unique_ptr is moved into the tree; the object itself stays where it is, so
  // the scripts can go on using the pointer.
  Clip* d = c.get();
  d->addFrameScript("a1", [&] { log.push_back("a1"); d->gotoAndStop("a2"); });
  d->addFrameScript("a2", [&] { log.push_back("a2"); d->gotoAndStop("a3"); });
  d->addFrameScript("a3", [&] { log.push_back("a3"); d->gotoAndStop("a4"); });
  d->addFrameScript("a4", [&] { log.push_back("a4"); });
  stage.root().addChild(std::move(c));
  // Each jump runs its destination's script, but children enter only for the frame where the chain
  // comes to rest.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "a3", "a4", "dev.late:1"}));
  EXPECT_EQ(d->currentLabel(), "a4");
  EXPECT_EQ(childNames(*d), (std::vector<std::string>{"late"}));
}

TEST_F(TimelineTest, AncestorJumpFromChildScriptDropsTheOldFramesEntryWork) {
  SymbolDef& view = lib->add("ctrl", 2);
  view.labels = {{1, "room1"}, {2, "room2"}};
  view.stops = {1, 2};
  // A is the lowest layer and so enters first; its jump therefore comes before B and hud have had
  // their turn.
  place(view, "A", "kid", 1, 1);
  place(view, "B", "kid", 1, 1);
  // Spans both frames, so it survives the jump and its pending entry must still happen, exactly
  // once.
  place(view, "hud", "kid", 1, 2);
  place(view, "C", "kid", 2, 2);
  SymbolDef& kid = lib->add("kid", 1);
  place(kid, "g", "leaf", 1, 1);
  lib->add("leaf", 1);
  stage.registerClass<LogClip>("kid");
  stage.registerClass<LogClip>("leaf");
  stage.registerClass<LogClip>("ctrl");
  auto c = stage.createSymbol("ctrl");
  c->setName("m");
  Clip* ctrl = c.get();
  // A's entry script sends the controller to room2 before A's own children and B have entered.
  ctrl->getChild<Clip>("A")->addFrameScript(1, [&] {
    log.push_back("A jumps");
    ctrl->gotoAndStop("room2");
  });
  stage.root().addChild(std::move(c));
  // "m.A.g:1" and "m.B:1" are missing because the jump removed those clips before their entry. hud
  // and C enter after the script of room2, in layer order.
  EXPECT_EQ(log, (std::vector<std::string>{"m:1", "A jumps", "m:2", "m.hud:1", "m.hud.g:1", "m.C:1",
                                           "m.C.g:1"}));
  EXPECT_EQ(childNames(*ctrl), (std::vector<std::string>{"hud", "C"}));
}

TEST_F(TimelineTest, ClipThatStaysAfterTheJumpStillGetsItsChildrenEntered) {
  SymbolDef& view = lib->add("ctrl", 2);
  view.labels = {{1, "room1"}, {2, "room2"}};
  view.stops = {1, 2};
  // Placed below A, so the hud enters first and jumps while its child g and its sibling A are both
  // still waiting.
  place(view, "hud", "kid", 1, 2);
  place(view, "A", "kid", 1, 1);
  SymbolDef& kid = lib->add("kid", 1);
  place(kid, "g", "leaf", 1, 1);
  lib->add("leaf", 1);
  stage.registerClass<LogClip>("kid");
  stage.registerClass<LogClip>("leaf");
  auto c = stage.createSymbol("ctrl");
  c->setName("m");
  Clip* ctrl = c.get();
  // The HUD's own entry sends the controller on before the HUD's children entered.
  ctrl->getChild<Clip>("hud")->addFrameScript(1, [&] {
    log.push_back("hud jumps");
    ctrl->gotoAndStop("room2");
  });
  stage.root().addChild(std::move(c));
  // The hud's script does not run a second time after the jump, yet g still enters. A is gone
  // without a trace. The controller is not registered as LogClip, so it logs nothing itself.
  EXPECT_EQ(log, (std::vector<std::string>{"hud jumps", "m.hud.g:1"}));
}

TEST_F(TimelineTest, ScriptThatRemovesClipsStopsTheirEntries) {
  SymbolDef& view = lib->add("scene", 1);
  place(view, "A", "kid", 1, 1);
  place(view, "B", "kid", 1, 1);
  SymbolDef& kid = lib->add("kid", 1);
  place(kid, "g", "leaf", 1, 1);
  lib->add("leaf", 1);
  stage.registerClass<LogClip>("kid");
  stage.registerClass<LogClip>("leaf");
  auto c = stage.createSymbol("scene");
  c->setName("s");
  Clip* scene = c.get();
  Clip* a = scene->getChild<Clip>("A");
  // The pointer is captured by value, so the script does not depend on the local variable.
  a->addFrameScript(1, [&, a] {
    log.push_back("A removes B and itself");
    scene->removeChild(*scene->getChildByName("B"));
    // The clip removes itself last, as the final act of its script. Its child g has not entered
    // yet and must now never do so.
    scene->removeChild(*a);
  });
  stage.root().addChild(std::move(c));
  EXPECT_EQ(log, (std::vector<std::string>{"A removes B and itself"}));
  EXPECT_EQ(scene->numChildren(), 0);
}

TEST_F(TimelineTest, PlayingClipsRemoveThemselvesFromTheirOwnScripts) {
  SymbolDef& d = lib->add("blink", 4);
  place(d, "kid", "leaf", 1, 4);
  lib->add("leaf", 1);
  stage.registerClass<LogClip>("leaf");
  Clip& a = show("blink");
  Clip& b = show("blink");
  // Weak handles turn false once their clip is destroyed, which shows that the clips are really
  // freed and not just taken off the stage.
  Weak<Clip> wa(&a), wb(&b);
  // The two go on different ticks: b on the first, when it reaches frame 2, and a on the second,
  // when it reaches frame 3.
  a.addFrameScript(3, [&a] { a.parent()->removeChild(a); });
  // b goes in the middle of a tick of its own sibling's removal, and takes a sibling with it.
  b.addFrameScript(2, [&b, this] {
    b.parent()->removeChild(b);
    stage.root().addChild(stage.createSymbol("blink"))->setName("new");
  });
  frames(5);
  EXPECT_FALSE(wa);
  EXPECT_FALSE(wb);
  // Only the clip added from inside b's script is left; it has no script that would remove it.
  ASSERT_EQ(stage.root().numChildren(), 1);
  EXPECT_EQ(stage.root().childAt(0)->name(), "new");
}

TEST_F(TimelineTest, EndlessJumpLoopIsCutWithATrace) {
  SymbolDef& d = lib->add("loop", 2);
  d.stops = {1, 2};
  auto c = stage.createSymbol("loop");
  Clip* l = c.get();
  // The two scripts send the clip back and forth without end, each jump starting inside the
  // previous one. Entering the stage sets this off, so addChild() must cut the chain to return at
  // all.
  l->addFrameScript(1, [l] { l->gotoAndStop(2); });
  l->addFrameScript(2, [l] { l->gotoAndStop(1); });
  TraceCapture trace;
  stage.root().addChild(std::move(c));
  EXPECT_TRUE(trace.contains("too deep"));
}

// ---- Labels ----

TEST_F(TimelineTest, MissingLabelOrFrameIsIgnoredWithATrace) {
  SymbolDef& d = lib->add("l", 5);
  d.labels = {{2, "open"}};
  Clip& c = show("l");
  // Puts the clip at rest on a known frame, so that a refused gotoAndPlay() can be seen neither to
  // move it nor to set it playing.
  c.gotoAndStop(2);
  struct Case {
    std::function<void()> jump;
    const char* traced;
  };
  const std::vector<Case> cases = {
      {[&] { c.gotoAndStop("closed"); }, "no such label"},
      {[&] { c.gotoAndPlay("closed"); }, "no such label"},
      {[&] { c.gotoAndStop(0); }, "frame 0"},
      {[&] { c.gotoAndPlay(6); }, "frame 6"},
      {[&] { c.addFrameScript("closed", [] {}); }, "no such label"},
  };
  for (auto& k : cases) {
    // A fresh capture for each case, so a message from an earlier case cannot satisfy this one.
    TraceCapture trace;
    k.jump();
    EXPECT_EQ(c.currentFrame(), 2);
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(trace.contains(k.traced)) << k.traced;
    EXPECT_TRUE(trace.contains("'l'")) << "the trace names the symbol";
  }
}

TEST_F(TimelineTest, CurrentLabelIsTheNearestAtOrBefore) {
  SymbolDef& d = lib->add("lab", 8);
  d.labels = {{3, "a"}, {6, "b"}};
  Clip& c = show("lab");
  // Frames 1 and 2 come before the first label and give an empty string; frame 5 still belongs to
  // "a", set on frame 3.
  const std::vector<std::pair<int, std::string>> cases = {{1, ""}, {2, ""}, {3, "a"}, {5, "a"},
                                                           {6, "b"}, {8, "b"}};
  for (auto& [frame, label] : cases) {
    c.gotoAndStop(frame);
    EXPECT_EQ(c.currentLabel(), label) << "frame " << frame;
    // Unlike currentLabel(), this one is empty unless the label sits on the very frame shown.
    EXPECT_EQ(c.currentFrameLabel(), (frame == 3 || frame == 6) ? label : "");
  }
  c.gotoAndStop("b");
  EXPECT_EQ(c.currentFrame(), 6);
}

// ---- Keyframes ----

TEST_F(TimelineTest, KeyframesTweenUntilCodeTakesTheProperty) {
  SymbolDef& d = lib->add("anim", 9);
  d.stops = {1};
  PlacementDef& p = place(d, "mover", "leaf", 1, 9);
  lib->add("leaf", 1);
  p.keys.clear();
  // The tween flag governs the stretch from this key to the next one, not the stretch that leads
  // up to it.
  auto key = [](int f, double x, double alpha, bool tween) {
    Keyframe k;
    k.frame = f;
    k.x = x;
    k.alpha = alpha;
    k.tween = tween;
    return k;
  };
  p.keys = {key(1, 0, 1, true), key(5, 100, 0, true), key(7, 50, 0, false), key(9, 0, 1, true)};
  Clip& c = show("anim");
  // The child spans all nine frames, so the same object stays through each jump and the pointer
  // remains good.
  DisplayObject* m = c.getChildByName("mover");
  // Frame 2 is a quarter of the way from key 1 to key 5: x = 25, alpha = 0.75. Frame 6 is halfway
  // from 100 to 50, giving 75. Key 7 does not tween, so frame 8 holds its 50 until key 9 takes
  // over.
  const std::vector<std::tuple<int, double, double>> cases = {
      {1, 0, 1}, {2, 25, 0.75}, {3, 50, 0.5}, {5, 100, 0}, {6, 75, 0}, {7, 50, 0}, {8, 50, 0}, {9, 0, 1}};
  for (auto& [frame, x, alpha] : cases) {
    c.gotoAndStop(frame);
    EXPECT_DOUBLE_EQ(m->x(), x) << "frame " << frame;
    EXPECT_DOUBLE_EQ(m->alpha(), alpha) << "frame " << frame;
  }
  c.gotoAndStop(1);
  m->setY(40);  // any property set by code ends the timeline's hold on the child
  EXPECT_FALSE(m->timelineDriven());
  c.gotoAndStop(5);
  // The keyframe here says x = 100 and alpha = 0. Setting y alone released all properties, so x
  // and alpha keep their values from frame 1.
  EXPECT_DOUBLE_EQ(m->x(), 0);
  EXPECT_DOUBLE_EQ(m->y(), 40);
  EXPECT_DOUBLE_EQ(m->alpha(), 1);
}

// ---- Class binding ----

struct Door : Clip {
  bool constructedWithChildren = false;
  // Records whether the children placed on frame 1 already exist when the hook runs, which lets
  // bound classes look them up there.
  void onConstructed() override { constructedWithChildren = getChildByName("knob") != nullptr; }
};

TEST_F(TimelineTest, SymbolsBindToClassesByClassNameOrSymbolName) {
  SymbolDef& cyr = lib->add("Дверь_1", 1);  // a Cyrillic symbol name
  placeHit(cyr, "knob", {0, 0, 5, 5});
  SymbolDef& byClass = lib->add("door2", 1);
  // The class name differs from the symbol name, so this symbol can be matched only through its
  // className.
  byClass.className = "DoorMc";
  lib->add("plain", 1);
  stage.registerClass<Door>("Дверь_1");
  stage.registerClass<Door>("DoorMc");

  auto a = stage.createSymbol("Дверь_1");
  auto b = stage.createSymbol("door2");
  auto c = stage.createSymbol("plain");
  // Must hold before the pointers are used below, since createSymbol() returns null for a symbol
  // it cannot find.
  ASSERT_TRUE(a && b && c);
  ASSERT_NE(dynamic_cast<Door*>(a.get()), nullptr);
  EXPECT_TRUE(static_cast<Door*>(a.get())->constructedWithChildren);
  EXPECT_NE(dynamic_cast<Door*>(b.get()), nullptr);
  EXPECT_EQ(dynamic_cast<Door*>(c.get()), nullptr);
  EXPECT_EQ(a->symbolName(), "Дверь_1");

  TraceCapture trace;
  EXPECT_EQ(stage.createSymbol("nowhere"), nullptr);
  EXPECT_TRUE(trace.contains("unknown symbol 'nowhere'"));
}

TEST_F(TimelineTest, ModuleScopeRegistrationsGoAwayWhenClosed) {
  auto module = std::make_shared<TestSource>();
  module->add("plain", 3);  // shadows the application's symbol while the module is loaded
  module->add("gadget", 1);
  lib->add("plain", 1);
  // Ties the source and the class registration together, so that closing the scope withdraws both
  // at once.
  auto scope = stage.openScope();
  stage.addSource(module, scope);
  stage.registerClass<Door>("gadget", scope);

  // Both sources define "plain"; three frames show that the module's one wins. The temporary clip
  // is destroyed at the end of the statement, so none made from the module is alive when the scope
  // closes.
  EXPECT_EQ(stage.createSymbol("plain")->totalFrames(), 3);
  EXPECT_NE(dynamic_cast<Door*>(stage.createSymbol("gadget").get()), nullptr);
  stage.closeScope(scope);
  // The application's one-frame symbol, hidden until now, is found again.
  EXPECT_EQ(stage.createSymbol("plain")->totalFrames(), 1);
  TraceCapture trace;
  EXPECT_EQ(stage.createSymbol("gadget"), nullptr);
}

TEST_F(TimelineTest, SelfContainingSymbolIsCutWithATrace) {
  SymbolDef& d = lib->add("ouroboros", 1);
  place(d, "me", "ouroboros", 1, 1);
  TraceCapture trace;
  auto c = stage.createSymbol("ouroboros");
  // Only the nesting is cut off: the caller still gets the outer clip and not null.
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(trace.contains("nested too deep"));
}

}  // namespace
}  // namespace mv::stage::testing
