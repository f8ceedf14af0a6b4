// The runtime on the demo library: its timelines, pictures and hit shapes as the loader reads them.
#include <gtest/gtest.h>

#include "mv/stage/library.hpp"
#include "stage_fixture.hpp"

namespace mv::stage::testing {
namespace {

// Loads the embedded demo library into a fresh stage for each test and places one DemoRoot clip on
// it. The tests drive that clip by frame labels, pointer input, typed text and clock ticks, then
// compare the child names, states and positions that result. A library that fails to load leaves
// root null, which is why each test asserts root before using it. Labels, names and numbers such
// as the 0.12 scale belong to the demo's content and have to change with it.
struct DemoTest : ::testing::Test {
  DemoTest() {
    auto lib = Library::fromEmbedded("demo");
    if (!lib) {
      // ASSERT macros need a function that returns void, so a constructor can only record the
      // failure and leave root null.
      ADD_FAILURE() << lib.error().message();
      return;
    }
    stage.addSource(*lib);
    stage.setTextRasterizer(std::make_shared<FakeRasterizer>());
    root = stage.root().addChild(stage.createSymbol("DemoRoot"));
  }
  // Keeps child index order and skips children without a name, so unnamed artwork does not disturb
  // the expected lists.
  std::vector<std::string> names(const Container& c) const {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i)
      if (!c.childAt(i)->name().empty()) out.push_back(c.childAt(i)->name());
    return out;
  }
  Point centre(const DisplayObject& o) const {
    Rect b = o.getBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The division gives only a first guess, for example 100 * 30 / 1000 = 3 at 100 ms. The loop
      // then steps to the first tick strictly after now, so a pass that starts exactly on a tick
      // still advances.
      std::int64_t k = stage.now() * 30 / 1000;
      while (Stage::tickTime(k) <= stage.now()) ++k;
      stage.advance(Stage::tickTime(k) - stage.now());
    }
  }

  Stage stage;
  Clip* root = nullptr;
};

TEST_F(DemoTest, ViewsSwapTheirClipsAndTheHudStays) {
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->currentLabel(), "room");
  EXPECT_EQ(names(*root), (std::vector<std::string>{"door", "clock", "noteBtn", "cabinet", "lamp", "chest", "lock",
                                                     "key", "hud"}));
  // Kept across the view change to show that the hud is the same object afterwards, not a new one
  // of that name.
  DisplayObject* hud = root->getChildByName("hud");
  root->gotoAndStop("note");
  EXPECT_EQ(names(*root), (std::vector<std::string>{"noteView", "backBtn", "hud"}));
  EXPECT_EQ(root->getChildByName("hud"), hud);
  Clip* oldDoor = nullptr;
  root->gotoAndStop("room");
  oldDoor = root->getChild<Clip>("door");
  ASSERT_NE(oldDoor, nullptr);
  EXPECT_EQ(oldDoor->currentLabel(), "closed") << "a view's clips are created anew";
}

TEST_F(DemoTest, DoorTweensOpenAndStopsOnItsLabel) {
  ASSERT_NE(root, nullptr);
  Clip* door = root->getChild<Clip>("door");
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->isPlaying());
  // Taken before playback, so the last check can tell a tweened panel from one that was replaced
  // on the way.
  DisplayObject* panel = door->getChildByName("panel");
  door->gotoAndPlay(2);
  EXPECT_EQ(door->getChildByName("knob"), nullptr) << "the knob lives on frame 1 only";
  frames(8);
  EXPECT_EQ(door->currentLabel(), "open");
  EXPECT_FALSE(door->isPlaying());
  EXPECT_DOUBLE_EQ(panel->scaleX(), 0.12);
  EXPECT_EQ(door->getChildByName("panel"), panel);
}

TEST_F(DemoTest, TapsReachTheClipsAndArtworkLetsThemThrough) {
  ASSERT_NE(root, nullptr);
  struct Case {
    const char* name;  // the object whose centre is tapped
    const char* target;
  };
  const std::vector<Case> cases = {
      {"door", "door"}, {"lamp", "lamp"}, {"key", "key"}, {"clock", "clock"},
  };
  for (auto& c : cases) {
    DisplayObject* o = root->getChildByName(c.name);
    ASSERT_NE(o, nullptr) << c.name;
    Point p = centre(*o);
    DisplayObject* t = stage.hitTarget(p);
    // Pictures are no targets: a hit on them goes to the nearest interactive ancestor.
    std::string got = t ? (t == root ? std::string("") : t->name()) : "";
    EXPECT_EQ(got, c.target) << c.name << " at " << p.x << "," << p.y;
  }
  stage.pointerMove(centre(*root->getChildByName("lamp")));
  EXPECT_TRUE(stage.wantsHandCursor());
  auto* chest = dynamic_cast<Picture*>(root->getChildByName("chest"));
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->hitEnabled()) << "artwork lets taps through";
}

TEST_F(DemoTest, KeyDraggedOntoTheLockHitsItsDropZone) {
  ASSERT_NE(root, nullptr);
  Clip* key = root->getChild<Clip>("key");
  Clip* lock = root->getChild<Clip>("lock");
  DisplayObject* zone = lock->getChildByName("dropZone");
  ASSERT_TRUE(key && lock && zone);
  EXPECT_FALSE(key->hitTestObject(*zone));
  key->addListener(EventType::PointerDown, nullptr, HandlerKey::named("grab"), [key](Event&) { key->startDrag(); });
  // The press lands on the key's centre and the drag keeps that grasp, so moving to the zone's
  // centre brings the key over it.
  Point from = centre(*key), to = centre(*zone);
  stage.pointerDown(from);
  stage.pointerMove(to);
  stage.pointerUp(to);
  EXPECT_TRUE(key->hitTestObject(*zone));
  EXPECT_EQ(stage.dragged(), nullptr);
}

TEST_F(DemoTest, CodeFieldOfTheNoteTakesFourCharacters) {
  ASSERT_NE(root, nullptr);
  root->gotoAndStop("note");
  auto* field = dynamic_cast<TextField*>(root->findByPath("noteView.codeInput"));
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->isInput());
  Point p = centre(*field);
  stage.pointerDown(p);
  stage.pointerUp(p);
  ASSERT_EQ(stage.focus(), field);
  // Typed text goes to the focused field, hence the press before it. Six characters arrive and the
  // first four stay.
  stage.textInput("731942");
  EXPECT_EQ(field->text(), "7319");
  auto* coins = dynamic_cast<TextField*>(root->findByPath("hud.coinsText"));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->text(), "120");
  EXPECT_FALSE(coins->mouseEnabled()) << "dynamic text takes no pointer input";
}

TEST_F(DemoTest, LoopingClipsKeepTheStageTicking) {
  ASSERT_NE(root, nullptr);
  Clip* lamp = root->getChild<Clip>("lamp");
  lamp->gotoAndStop("on");
  Clip* glow = lamp->getChild<Clip>("glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->isPlaying());
  EXPECT_TRUE(stage.nextDeadline().has_value());
  // Starting on frame 1, 40 ticks lead to 41, and one wrap of 30 frames gives 11. The stopped lamp
  // does not hold back its nested clip.
  frames(40);
  EXPECT_EQ(glow->currentFrame(), 11) << "30 frames, looping";
  EXPECT_FALSE(stage.buildDrawList().empty());
}

}  // namespace
}  // namespace mv::stage::testing
