// Listeners, pointer dispatch, hit tests and dragging.
#include <gtest/gtest.h>

#include "stage_fixture.hpp"

namespace mv::stage::testing {
namespace {

// Checks how listeners are registered and called, and how the stage turns pointer input into
// targets, bubbling events, clicks and drags. The listener tests call notify on a bare container
// and count calls, here in two tallies per owner. The pointer tests share a small scene whose
// containers and hit area log each event as kind, target and listening object, so one string shows
// both who was hit and how far the event travelled. The last tests remove or move objects from
// inside handlers, where destruction has to wait until the input call is finished.
struct Counter : Clip {
  int clicks = 0, other = 0;
  std::vector<std::string> seen;
  void clickFunction(Event&) { ++clicks; }
  void otherFunction(Event&) { ++other; }
  void noArgs() { ++other; }
};

TEST(Listeners, IdentityIsTypeOwnerAndHandler) {
  Container target;
  Counter a, b;
  Event e;
  e.type = EventType::Click;

  // The second identical registration must be ignored, or the first notify would count two clicks
  // for a.
  target.addEventListener(EventType::Click, &a, &Counter::clickFunction);
  target.addEventListener(EventType::Click, &a, &Counter::clickFunction);  // twice = once
  target.addEventListener(EventType::Click, &a, &Counter::otherFunction);
  target.addEventListener(EventType::Click, &b, &Counter::clickFunction);
  // Shares owner and handler with the first entry and differs only in type, so a Click must
  // neither call it nor remove it.
  target.addEventListener(EventType::PointerDown, &a, &Counter::clickFunction);
  target.notify(e);
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(a.other, 1);
  EXPECT_EQ(b.clicks, 1);

  // Removal is exact: same handler of another owner and another type stay.
  target.removeEventListener(EventType::Click, &a, &Counter::clickFunction);
  target.notify(e);
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(a.other, 2);
  EXPECT_EQ(b.clicks, 2);
  EXPECT_TRUE(target.hasListener(EventType::PointerDown));

  // Dropping by owner covers every event type, so the PointerDown entry goes too while b keeps its
  // own.
  target.removeAllListeners(&a);
  target.notify(e);
  EXPECT_EQ(a.other, 2);
  EXPECT_EQ(b.clicks, 3);
  EXPECT_FALSE(target.hasListener(EventType::PointerDown));
}

TEST(Listeners, NamedKeysAndOwnersThatDie) {
  Container target;
  int calls = 0;
  Event e;
  e.type = EventType::Click;
  auto owner = std::make_unique<Owner>();
  // A lambda cannot be compared with another, so the name stands in for the handler's identity.
  // The first registration under a key wins: replacing it would give 100 calls and keeping both
  // 101, but the count is 1.
  target.addListener(EventType::Click, owner.get(), HandlerKey::named("tap"), [&](Event&) { ++calls; });
  target.addListener(EventType::Click, owner.get(), HandlerKey::named("tap"), [&](Event&) { calls += 100; });
  target.notify(e);
  EXPECT_EQ(calls, 1);
  owner.reset();  // a destroyed owner is never called again
  target.notify(e);
  EXPECT_EQ(calls, 1);
  // The dead owner's entry also no longer counts as a listener, although nobody removed it by
  // hand.
  EXPECT_FALSE(target.hasListener(EventType::Click));
}

TEST(Listeners, HandlerThatRemovesItselfAndAddsOthersDuringDispatch) {
  Container target;
  std::vector<std::string> log;
  Event e;
  e.type = EventType::Click;
  // This handler goes on using its captures after it has removed its own entry and while the table
  // grows. The dispatcher therefore has to keep the running handler alive and must not hold
  // references into storage that can move.
  target.addListener(EventType::Click, nullptr, HandlerKey::named("first"), [&](Event&) {
    log.push_back("first");
    target.removeListener(EventType::Click, nullptr, HandlerKey::named("first"));
    target.removeListener(EventType::Click, nullptr, HandlerKey::named("second"));
    for (int i = 0; i < 50; ++i)  // grows the table while it is walked
      target.addListener(EventType::Click, nullptr, HandlerKey::named("late" + std::to_string(i)),
                         [&](Event&) { log.push_back("late"); });
  });
  target.addListener(EventType::Click, nullptr, HandlerKey::named("second"), [&](Event&) { log.push_back("second"); });
  target.notify(e);
  // A handler removed before its turn is skipped, and one added during a dispatch waits for the
  // next.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  target.notify(e);
  // Both early handlers are gone for good and each late one ran once.
  EXPECT_EQ(log.size(), 50u);
}

// A scene: root > scene > [panel (with a picture and a hot area), button (picture), cover].
struct PointerTest : StageFixture {
  PointerTest() {
    scene = stage.root().addChild(std::make_unique<Container>());
    scene->setName("scene");
    panel = scene->addChild(std::make_unique<Container>());
    panel->setName("panel");
    panel->setPosition(100, 100);
    // Left half opaque, right half transparent.
    auto img = std::make_shared<Image>();
    // These are pixels. At 2 pixels per unit the picture covers 20 by 10 units, and its opaque
    // half ends at unit 10, which is x = 110 on the stage.
    img->width = 40;
    img->height = 20;
    img->scale = 2;
    img->pixels.assign(800, 0);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) img->pixels[static_cast<std::size_t>(y * 40 + x)] = 0xff336699;
    art = panel->addChild(std::make_unique<Picture>(img));
    art->setName("art");
    // With the panel at (100, 100) this covers x 150 to 170 and y 100 to 120 on the stage.
    hot = panel->addChild(std::make_unique<HitArea>(Rect{50, 0, 20, 20}));
    hot->setName("hot");
    button = scene->addChild(std::make_unique<Container>());
    button->setName("button");
    button->setPosition(300, 100);
    button->addChild(std::make_unique<Picture>(makeSolidImage(40, 40, 0xffff0000)))->setName("face");
    // The two pictures get no log listener, as they are never targets; their containers receive
    // those hits.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{&stage.root(), scene, panel, hot, button})
      for (EventType t : {EventType::PointerDown, EventType::PointerUp, EventType::Click, EventType::PointerOver,
                          EventType::PointerOut})
        o->addListener(t, nullptr, HandlerKey::named("log"), [this, o, t](Event& e) {
          log.push_back(std::string(kNames[static_cast<int>(t)]) + " " + e.target->name() + "@" + o->name());
        });
  }
  // Indexed by the numeric value of EventType, so the order here has to match the first five
  // enumerators.
  static constexpr const char* kNames[] = {"down", "up", "click", "over", "out"};
  // Hands over the log and leaves it empty, so each check sees only what happened since the last
  // call.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  Container* scene;
  Container* panel;
  Picture* art;
  HitArea* hot;
  Container* button;
  std::vector<std::string> log;
};

TEST_F(PointerTest, TargetIsTheInnermostInteractiveObjectThenBubbles) {
  struct Case {
    Point at;
    const char* target;  // "" = nothing but the root
  };
  const std::vector<Case> cases = {
      {{105, 105}, "panel"},   // opaque pixel of the picture: its container is the target
      {{115, 105}, ""},        // transparent pixel: falls through
      {{155, 105}, "hot"},     // hit area
      {{310, 110}, "button"},  // the button's face
      {{500, 400}, ""},
  };
  for (auto& c : cases) {
    DisplayObject* t = stage.hitTarget(c.at);
    EXPECT_EQ(t ? t->name() : "", c.target) << c.at.x << "," << c.at.y;
  }
  // No move came before this press, so the stage first reports the pointer entering, then the
  // press. Both climb from the target to the root. The hitTarget queries above sent no events.
  stage.pointerDown({155, 105});
  EXPECT_EQ(take(), (std::vector<std::string>{"over hot@hot", "over hot@panel", "over hot@scene", "over hot@root",
                                               "down hot@hot", "down hot@panel", "down hot@scene",
                                               "down hot@root"}));
}

// The two mouse flags work differently. With mouseChildren off a container answers for its whole
// subtree; with only mouseEnabled off its hits pass to the parent. With both off the subtree is as
// good as absent, so even the parent gets nothing.
TEST_F(PointerTest, MouseFlagsVisibilityAndStopPropagation) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    Point at;
    const char* target;
  };
  const std::vector<Case> cases = {
      {"mouseChildren off: the container takes hits of its subtree", [&] { panel->setMouseChildren(false); },
       {155, 105}, "panel"},
      {"mouseEnabled off on a hit area lets the point through", [&] { hot->setMouseEnabled(false); }, {155, 105}, ""},
      {"artwork with hits off lets the point through", [&] { art->setHitEnabled(false); }, {105, 105}, ""},
      {"invisible objects never hit", [&] { button->setVisible(false); }, {310, 110}, ""},
      {"mouseEnabled off on a container passes its hits up", [&] { button->setMouseEnabled(false); }, {310, 110},
       "scene"},
      {"mouseEnabled and mouseChildren off: the subtree lets the point through to what lies beneath",
       [&] {
         button->setMouseEnabled(false);
         button->setMouseChildren(false);
       },
       {310, 110}, ""},
      {"a clip rect cuts hits outside it", [&] { panel->setClipRect(Rect{0, 0, 10, 10}); }, {155, 105}, ""},
  };
  for (auto& c : cases) {
    // The flags are put back before each case, so a case shows the effect of its own setup alone.
    panel->setMouseChildren(true);
    hot->setMouseEnabled(true);
    art->setHitEnabled(true);
    button->setVisible(true);
    button->setMouseEnabled(true);
    button->setMouseChildren(true);
    panel->setClipRect(std::nullopt);
    c.setup();
    DisplayObject* t = stage.hitTarget(c.at);
    EXPECT_EQ(t ? t->name() : "", c.target) << c.what;
  }
  panel->setMouseChildren(true);
  hot->addListener(EventType::PointerDown, nullptr, HandlerKey::named("stop"), [](Event& e) { e.stopPropagation(); });
  take();
  stage.pointerDown({155, 105});
  auto got = take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "down hot@panel"), 0);
}

// A press remembers its target and the release compares it with the object then under the pointer.
// Movement in between does not matter as long as both ends hit the same object.
TEST_F(PointerTest, ClickOnlyWhenPressAndReleaseHitTheSameObject) {
  struct Case {
    Point down, up;
    bool click;
  };
  const std::vector<Case> cases = {
      {{155, 105}, {160, 110}, true},    // moved within the same hit area
      {{155, 105}, {310, 110}, false},   // released on another object
      {{310, 110}, {155, 105}, false},
      {{500, 400}, {155, 105}, false},   // pressed on nothing
  };
  for (auto& c : cases) {
    stage.pointerDown(c.down);
    stage.pointerUp(c.up);
    auto got = take();
    bool clicked = std::find(got.begin(), got.end(), "click hot@hot") != got.end() ||
                   std::find(got.begin(), got.end(), "click button@button") != got.end();
    EXPECT_EQ(clicked, c.click) << c.down.x << "->" << c.up.x;
  }
  stage.pointerDown({155, 105});
  // The later move and release are back on the pressed object, so a click here could come only
  // from a press that outlived the leave.
  stage.pointerLeave();
  stage.pointerMove({155, 105});
  stage.pointerUp({155, 105});
  auto got = take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "click hot@hot"), 0) << "leaving the stage ends the press";
}

TEST_F(PointerTest, OverAndOutFollowPointerMoves) {
  stage.pointerMove({500, 400});
  stage.pointerMove({155, 105});
  stage.pointerMove({158, 108});  // same target: nothing new
  stage.pointerMove({310, 110});
  stage.pointerMove({500, 400});
  std::vector<std::string> onTargets;
  // Ancestors log the same events while they bubble, so only lines heard by the two objects
  // themselves are kept. The old target's out has to come before the new target's over.
  for (auto& l : take())
    if (l.find("@hot") != std::string::npos || l.find("@button") != std::string::npos) onTargets.push_back(l);
  EXPECT_EQ(onTargets, (std::vector<std::string>{"over hot@hot", "out hot@hot", "over button@button",
                                                  "out button@button"}));
  button->setButtonMode(true);
  stage.pointerMove({310, 110});
  EXPECT_TRUE(stage.wantsHandCursor());
  // The cursor follows the object under the pointer: button mode was set on the button only, and
  // the hit area does not ask for a hand.
  stage.pointerMove({155, 105});
  EXPECT_FALSE(stage.wantsHandCursor());
}

TEST_F(PointerTest, DragKeepsTheGraspOffsetAndEndsByReleaseLeaveOrCancel) {
  struct Case {
    const char* how;
    std::function<void()> end;
  };
  const std::vector<Case> cases = {
      {"release over nothing", [&] { stage.pointerUp({700, 50}); }},
      {"pointer leaves the stage", [&] { stage.pointerLeave(); }},
      {"pointer cancel", [&] { stage.pointerCancel(); }},
  };
  int ends = 0;
  button->addListener(EventType::PointerDown, nullptr, HandlerKey::named("drag"),
                      [&](Event&) { button->startDrag(); });
  button->addListener(EventType::DragEnd, nullptr, HandlerKey::named("end"), [&](Event&) { ++ends; });
  for (auto& c : cases) {
    // Each case starts from the same place, because the one before left the button where its drag
    // ended.
    button->setPosition(300, 100);
    stage.pointerDown({310, 120});
    stage.pointerMove({410, 220});
    // The grasp is (310, 120) - (300, 100) = (10, 20), and the pointer at (410, 220) less that
    // offset gives (400, 200).
    EXPECT_EQ(button->x(), 400) << c.how;
    EXPECT_EQ(button->y(), 200) << c.how;
    int before = ends;
    c.end();
    // The count runs on over all cases, so the difference shows exactly one DragEnd for each way
    // of ending.
    EXPECT_EQ(ends, before + 1) << c.how;
    EXPECT_EQ(stage.dragged(), nullptr) << c.how;
    // Read after the end, because a release at another point may itself have moved the button.
    double x = button->x();
    stage.pointerMove({600, 300});
    EXPECT_EQ(button->x(), x) << c.how << ": no longer dragged";
  }
}

TEST_F(PointerTest, DragWithLockedCentreAndBoundsInParentSpace) {
  scene->setScale(2);  // parent space is scaled: bounds and offset live in it
  stage.pointerMove({100, 100});
  // Locking the centre puts the button's origin under the pointer at once, without waiting for a
  // move. Stage point (100, 100) is (50, 50) in the doubled parent, just within the bounds.
  button->startDrag(true, Rect{0, 0, 100, 50});
  EXPECT_EQ(button->x(), 50);
  EXPECT_EQ(button->y(), 50);
  stage.pointerMove({1000, 1000});
  // The pointer is at (500, 500) in parent space, and each axis is held to its own limit.
  EXPECT_EQ(button->x(), 100);
  EXPECT_EQ(button->y(), 50);
  button->stopDrag();
  EXPECT_EQ(stage.dragged(), nullptr);
}

TEST(HitTestObject, BoundsInStageSpaceWithTransforms) {
  Stage stage;
  auto* a = stage.root().addChild(std::make_unique<HitArea>(Rect{0, 0, 10, 10}));
  auto* holder = stage.root().addChild(std::make_unique<Container>());
  auto* b = holder->addChild(std::make_unique<HitArea>(Rect{0, 0, 10, 10}));
  struct Case {
    const char* what;
    std::function<void()> set;
    bool hit;
  };
  // The fixed area covers 0 to 10 on both axes. A scale of -1.5 at x = 20 stretches the other from
  // 5 to 20; the turn at x = 14 lays it over 4 to 14; a parent scale of 3 moves its corner to 15.
  // A shared edge is no overlap.
  const std::vector<Case> cases = {
      {"apart", [&] { b->setPosition(20, 0); }, false},
      {"overlapping", [&] { b->setPosition(5, 5); }, true},
      {"touching edges only", [&] { b->setPosition(10, 0); }, false},
      {"scaled towards it", [&] { b->setPosition(20, 0); b->setScaleX(-1.5); }, true},
      {"moved by its parent", [&] { holder->setPosition(-15, 0); b->setPosition(20, 0); }, true},
      {"rotated into it", [&] { b->setPosition(14, 0); b->setRotation(90); }, true},
      {"parent scaled away", [&] { holder->setScale(3); b->setPosition(5, 5); }, false},
  };
  for (auto& c : cases) {
    // The position of b is not reset, since each case sets it.
    holder->setPosition(0, 0);
    holder->setScale(1);
    b->setScale(1);
    b->setRotation(0);
    c.set();
    EXPECT_EQ(a->hitTestObject(*b), c.hit) << c.what;
    EXPECT_EQ(b->hitTestObject(*a), c.hit) << c.what;
  }
  holder->setPosition(100, 100);
  holder->setScale(1);
  b->setPosition(0, 0);
  EXPECT_TRUE(b->hitTestPoint({105, 105}, true));
  // In local units this is x = 15, outside the width of 10, while the point before it is (5, 5).
  EXPECT_FALSE(b->hitTestPoint({115, 105}, true));
  EXPECT_EQ(b->localToGlobal({1, 2}), (Point{101, 102}));
  EXPECT_EQ(b->globalToLocal({101, 102}), (Point{1, 2}));
}

TEST_F(PointerTest, HitTestsFollowChangesAfterEarlierHits) {
  struct Case {
    const char* what;
    std::function<void()> change;
    Point at;
    const char* target;
  };
  // For the first case the shape begins at x = 50, so 100 + 500 + 50 = 650 is its left edge.
  // Moving the panel to the origin shifts that to 550. The new child lies at 300 + 200 = 500 and
  // 100 + 200 = 300, well outside the button's face.
  const std::vector<Case> cases = {
      {"moved far away", [&] { hot->setPosition(500, 300); }, {655, 405}, "hot"},
      {"parent moved", [&] { panel->setPosition(0, 0); }, {555, 305}, "hot"},
      {"bigger shape", [&] { hot->setShape(HitArea(Rect{0, 0, 300, 300}).shape()); }, {700, 450}, "hot"},
      {"bigger picture",
       [&] { art->setImage(makeSolidImage(200, 200, 0xff000000)); hot->setVisible(false); }, {150, 150}, "panel"},
      {"new child", [&] {
         auto* extra = button->addChild(std::make_unique<HitArea>(Rect{0, 0, 10, 10}));
         extra->setName("extra");
         extra->setPosition(200, 200);
       }, {505, 305}, "extra"},
  };
  for (auto& c : cases) {  // each case builds on the one before
    // Without this query the change could pass unnoticed: only bounds computed beforehand can be
    // stale afterwards.
    stage.hitTarget({1, 1});  // fills the cached bounds
    c.change();
    DisplayObject* t = stage.hitTarget(c.at);
    EXPECT_EQ(t ? t->name() : "", c.target) << c.what;
  }
}

// ---- Removal from inside handlers and scripts ----

TEST_F(PointerTest, HandlerRemovesItsTargetAndAncestorsDuringDispatch) {
  // The removed hit area is target and listener owner at once, so it has to stay alive while the
  // click still bubbles and the log reads its name.
  hot->addListener(EventType::Click, hot, HandlerKey::named("bye"), [&](Event&) {
    panel->removeChild(*hot);
    stage.root().removeChild(*scene);
  });
  stage.pointerDown({155, 105});
  stage.pointerUp({155, 105});
  auto got = take();
  // The path was fixed before the handlers ran: the removed ancestors still hear the click.
  EXPECT_NE(std::find(got.begin(), got.end(), "click hot@root"), got.end());
  EXPECT_EQ(stage.root().numChildren(), 0);
  // Further input must not reach the hover or press state of objects that are gone.
  stage.pointerMove({155, 105});
  stage.pointerDown({155, 105});
  EXPECT_EQ(stage.hitTarget({155, 105}), nullptr);
}

TEST_F(PointerTest, HandlerMovesItsTargetElsewhereAndItSurvives) {
  Weak<Container> weakButton(button);
  button->addListener(EventType::Click, nullptr, HandlerKey::named("move"), [&](Event&) {
    // For a moment the button has no parent. It survives because removed objects are destroyed
    // only after the input call, and by then it has a new one.
    scene->removeChild(*button);
    panel->addChild(*button);  // re-added within the same call: kept
  });
  stage.pointerDown({310, 110});
  stage.pointerUp({310, 110});
  // Fatal on purpose, since the lines below use the button directly.
  ASSERT_TRUE(weakButton);
  EXPECT_EQ(button->parent(), panel);
  EXPECT_EQ(panel->addChildAt(*button, 0), button);  // within the same parent: a move
  EXPECT_EQ(panel->getChildIndex(*button), 0);
  // Adding a child that is already there moves it to the top and leaves the count unchanged.
  EXPECT_EQ(panel->addChild(*button), button);
  EXPECT_EQ(panel->getChildIndex(*button), panel->numChildren() - 1);
  TraceCapture trace;
  // An object cannot become its own child; the call is refused with null and a trace line, which
  // the capture above has to be in place to collect.
  EXPECT_EQ(scene->addChild(*scene), nullptr);
  EXPECT_EQ(stage.root().addChild(stage.root()), nullptr);
  EXPECT_TRUE(trace.contains("would contain itself"));
}

TEST_F(PointerTest, RemovedObjectsAreDestroyedAfterTheCall) {
  // A weak reference turns false when its object is destroyed, so it can be asked safely where the
  // raw panel pointer would dangle.
  Weak<Container> weakPanel(panel);
  panel->addListener(EventType::PointerDown, nullptr, HandlerKey::named("rm"),
                     [&](Event&) { scene->removeChild(*panel); });
  // The press hits the hit area and bubbles up to the panel, whose handler then removes both from
  // the scene.
  stage.pointerDown({155, 105});
  EXPECT_FALSE(weakPanel) << "removed and not re-added: gone once the call returned";
}

}  // namespace
}  // namespace mv::stage::testing
