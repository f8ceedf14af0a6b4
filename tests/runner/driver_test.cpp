// The headless driver on small scenes built by code: paths, where taps land and why they fail,
// drags, and the clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "mv/stage/hit_area.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/picture.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"

using namespace mv::stage;
using mv::testing::Driver;
using mv::testing::DriverError;

namespace {

template <class T>
T* add(Container& parent, std::string name, std::unique_ptr<T> child, double x = 0, double y = 0) {
  child->setName(std::move(name));
  child->setPosition(x, y);
  return parent.addChild(std::move(child));
}

Container* box(Container& parent, std::string name, double x, double y, double w, double h,
               std::uint32_t argb = 0xff808080) {
  auto* c = add(parent, std::move(name), std::make_unique<Container>(), x, y);
  add(*c, "art", std::make_unique<Picture>(makeSolidImage(w, h, argb)));
  return c;
}

// A square frame with a transparent middle: its centre is not part of it.
ImagePtr ringImage(double size, double border) {
  auto img = std::make_shared<Image>();
  img->scale = 2;
  img->width = img->height = static_cast<int>(size * 2);
  int b = static_cast<int>(border * 2);
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x) {
      bool edge = x < b || y < b || x >= img->width - b || y >= img->height - b;
      img->pixels.push_back(edge ? 0xff202020u : 0u);
    }
  return img;
}

std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DriverError& e) {
    return e.what();
  }
  return "(no error)";
}

// Records the target of every click that bubbles up to `o`.
void recordClicks(DisplayObject& o, std::vector<std::string>& targets) {
  o.addListener(EventType::Click, nullptr, HandlerKey::named("record"),
                [&targets](Event& e) { targets.push_back(e.target ? e.target->name() : ""); });
}

// The scene every test below plays on.
//   scene                 container at (0, 0)
//     floor               takes taps everywhere (a full-stage box)
//     panel.slot0..slot3  boxes 40 wide in a row at y 20
//     ring                a 100 x 100 frame around a transparent middle, at (300, 100)
//     covered             a box at (500, 100) under...
//     cover               ...a box on top of it
//     half                a box at (500, 300), its left half under halfCover
//     halfCover
//     hiddenParent.child  a box inside an invisible container
//     locked.button       a box inside a container with mouseChildren off
//     sparse.dot          a 6 x 6 box in a wide transparent container
//     list.itemA/itemB    a scroll area showing itemA; itemB is clipped away
struct DriverScene : ::testing::Test {
  Driver driver;
  Container* scene = nullptr;

  void SetUp() override {
    driver.start([this](Driver& d) -> std::shared_ptr<void> {
      scene = add(d.stage().root(), "scene", std::make_unique<Container>());
      box(*scene, "floor", 0, 0, 800, 480, 0xff101010);
      auto* panel = add(*scene, "panel", std::make_unique<Container>(), 20, 20);
      for (int i = 0; i < 4; ++i) box(*panel, "slot" + std::to_string(i), i * 50.0, 0, 40, 40);
      auto* ring = add(*scene, "ring", std::make_unique<Container>(), 300, 100);
      add(*ring, "art", std::make_unique<Picture>(ringImage(100, 10)));
      box(*scene, "covered", 500, 100, 60, 60);
      box(*scene, "cover", 490, 90, 80, 80, 0xffa00000);
      box(*scene, "half", 500, 300, 60, 60);
      box(*scene, "halfCover", 480, 290, 50, 80, 0xff00a000);
      auto* hidden = add(*scene, "hiddenParent", std::make_unique<Container>());
      box(*hidden, "child", 100, 300, 40, 40);
      hidden->setVisible(false);
      auto* locked = add(*scene, "locked", std::make_unique<Container>());
      box(*locked, "button", 200, 300, 40, 40);
      locked->setMouseChildren(false);
      // A wide clear picture with a small dot that a coarse grid of sample points steps over.
      auto* sparse = add(*scene, "sparse", std::make_unique<Container>(), 0, 380);
      add(*sparse, "clear", std::make_unique<Picture>(makeSolidImage(400, 100, 0x00000000)));
      box(*sparse, "dot", 30, 40, 6, 6);
      // A scroll area showing its first item only.
      auto* list = add(*scene, "list", std::make_unique<Container>(), 600, 20);
      box(*list, "itemA", 0, 0, 100, 40);
      box(*list, "itemB", 0, 60, 100, 40);
      list->setClipRect(Rect{0, 0, 100, 50});
      return nullptr;
    });
  }
};

struct PathCase {
  const char* path;
  const char* expected;  // name of the object found, or a part of the error
  bool found;
};

TEST_F(DriverScene, PathsResolveByNameAndIndex) {
  const PathCase cases[] = {
      {"scene.panel.slot3", "slot3", true},
      {"scene.panel.[0]", "slot0", true},
      {"scene.panel.[3].art", "art", true},
      {"scene.locked.button", "button", true},
      {"scene.panel.slot9", "scene.panel has no child \"slot9\" (children: slot0, slot1, slot2, slot3)", false},
      {"scene.panel.[4]", "scene.panel has 4 children, no [4]", false},
      {"scene.pannel.slot1", "scene has no child \"pannel\" (children: floor, panel, ring,", false},
      // A first name that is not at the top is looked for deeper, shallowest first.
      {"panel.slot3", "slot3", true},
      {"slot2.art", "art", true},
      {"art", "art", true},
      {"nothing", "nothing on the stage is named \"nothing\" (top level: scene)", false},
      {"panel.slot7", "scene.panel has no child \"slot7\"", false},
      {"scene..panel", "empty part", false},
      {"scene.panel.", "empty part", false},
      {"scene.panel.slot1.art.deeper", "scene.panel.slot1.art has no children (a picture)", false},
  };
  for (const PathCase& c : cases) {
    if (c.found) {
      ASSERT_TRUE(driver.exists(c.path)) << c.path;
      EXPECT_EQ(driver.get(c.path).name(), c.expected) << c.path;
    } else {
      EXPECT_FALSE(driver.exists(c.path)) << c.path;
      std::string error = errorOf([&] { driver.get(c.path); });
      EXPECT_NE(error.find(c.expected), std::string::npos) << c.path << " -> " << error;
      EXPECT_NE(error.find(c.path), std::string::npos) << "the error names the path: " << error;
    }
  }
  // Shallowest first, then in child order: the floor's art comes before the slots' art.
  EXPECT_EQ(&driver.get("art"), &driver.get("scene.floor.art"));
  EXPECT_EQ(&driver.get("slot2.art"), &driver.get("scene.panel.slot2.art"));
}

TEST_F(DriverScene, PathOfIsTheWayBack) {
  EXPECT_EQ(driver.pathOf(driver.get("scene.panel.slot2")), "scene.panel.slot2");
  // Unnamed and shadowed children are reached by index.
  auto* panel = driver.get("scene.panel").asContainer();
  add(*panel, "slot1", std::make_unique<Container>());
  add(*panel, "", std::make_unique<Container>());
  EXPECT_EQ(driver.pathOf(*panel->childAt(4)), "scene.panel.[4]");
  EXPECT_EQ(driver.pathOf(*panel->childAt(5)), "scene.panel.[5]");
  EXPECT_EQ(&driver.get(driver.pathOf(*panel->childAt(4))), panel->childAt(4));
}

TEST_F(DriverScene, TapLandsOnThePartThatTakesThePointer) {
  struct Case {
    const char* path;
    const char* target;  // which object the pointer must go to
  };
  const Case cases[] = {
      {"scene.panel.slot1", "slot1"},
      // The ring's centre is transparent (the floor is there): the tap must land on the frame.
      {"scene.ring", "ring"},
      // Half covered: the uncovered half takes it.
      {"scene.half", "half"},
      // A picture is never a target: its container takes the tap.
      {"scene.panel.slot2.art", "slot2"},
      {"scene.sparse", "dot"},
      {"scene.list.itemA", "itemA"},
  };
  for (const Case& c : cases) {
    Point p = driver.tapPoint(c.path);
    DisplayObject* t = driver.targetAt(p);
    ASSERT_NE(t, nullptr) << c.path;
    EXPECT_EQ(t->name(), c.target) << c.path << " at " << p.x << "," << p.y;
  }

  std::vector<std::string> clicked;
  recordClicks(driver.stage().root(), clicked);
  driver.tap("scene.ring");
  driver.tap("scene.half");
  EXPECT_EQ(clicked, (std::vector<std::string>{"ring", "half"}));
}

TEST_F(DriverScene, TapSaysWhyItCannot) {
  struct Case {
    const char* path;
    const char* why;
  };
  box(*scene, "offStage", 900, 100, 40, 40);
  auto* empty = add(*scene, "empty", std::make_unique<Container>(), 10, 10);
  add(*empty, "clear", std::make_unique<Picture>(makeSolidImage(40, 40, 0x00000000)));
  auto* inert = box(*scene, "inertParent", 600, 400, 40, 40);
  inert->setMouseEnabled(false);
  inert->setMouseChildren(false);
  scene->getChildByName("floor")->setVisible(false);

  const Case cases[] = {
      {"scene.nothing", "no object scene.nothing: scene has no child \"nothing\""},
      {"scene.covered", "scene.covered is covered at (530, 130) by scene.cover"},
      {"scene.hiddenParent.child", "scene.hiddenParent.child is hidden (scene.hiddenParent is not visible)"},
      {"scene.floor", "scene.floor is hidden"},
      {"scene.locked.button", "scene.locked.button does not take input at (220, 320): the pointer goes to scene.locked (its mouseChildren is off)"},
      {"scene.offStage", "scene.offStage is off the stage"},
      {"scene.list.itemB", "scene.list.itemB is scrolled out of view (outside the clip area of scene.list)"},
      {"scene.empty", "scene.empty has no opaque pixel or hit shape inside the stage"},
      {"scene.inertParent", "scene.inertParent does not take input at (620, 420): nothing there takes the pointer"},
  };
  for (const Case& c : cases) {
    std::string error = errorOf([&] { driver.tap(c.path); });
    EXPECT_NE(error.find(c.why), std::string::npos) << c.path << " -> " << error;
  }
  // A failed tap sends nothing.
  EXPECT_EQ(driver.pointer(), (Point{-1, -1}));
}

// A draggable item and a drop zone, wired the way game code does it.
struct DriverDrag : ::testing::Test {
  Driver driver;
  Container* item = nullptr;
  HitArea* zone = nullptr;
  Owner owner;
  bool dropped = false;

  void SetUp() override {
    driver.start([this](Driver& d) -> std::shared_ptr<void> {
      auto& root = d.stage().root();
      zone = add(root, "zone", std::make_unique<HitArea>(HitShapeDef{HitShapeDef::Kind::Rect, {0, 0, 60, 60}, {}}), 600, 300);
      item = box(root, "item", 100, 100, 80, 80, 0xff0000ff);  // above the zone, and larger
      item->addListener(EventType::PointerDown, &owner, HandlerKey::named("grab"), [this](Event&) { item->startDrag(); });
      item->addListener(EventType::DragEnd, &owner, HandlerKey::named("drop"),
                        [this](Event&) { dropped = item->hitTestObject(*zone); });
      return nullptr;
    });
  }
};

TEST_F(DriverDrag, DragEndsOverTheTarget) {
  driver.drag("item", "zone");
  EXPECT_TRUE(dropped);
  EXPECT_EQ(driver.stage().dragged(), nullptr);
  EXPECT_TRUE(zone->hitTestPoint(driver.pointer(), true));
  // The grasp offset is kept: the item moved by exactly what the pointer did.
  EXPECT_NEAR(item->x() - 100, driver.pointer().x - 140, 1e-9);
  EXPECT_NEAR(item->y() - 100, driver.pointer().y - 140, 1e-9);
}

TEST_F(DriverDrag, DragOntoACoveredTargetNamesTheCover) {
  box(driver.stage().root(), "lid", 590, 290, 80, 80);
  std::string error = errorOf([&] { driver.drag("item", "zone"); });
  EXPECT_NE(error.find("drop target zone is covered at (630, 330) by lid"), std::string::npos) << error;
  EXPECT_FALSE(driver.stage().dragged());
  EXPECT_NEAR(item->x(), 100, 1e-9);  // nothing was pressed
}

TEST_F(DriverDrag, DragToAPointAndAPressWithoutRelease) {
  driver.drag("item", Point{400, 50});
  EXPECT_FALSE(dropped);
  EXPECT_NEAR(item->x(), 100 + 400 - 140, 1e-9);

  driver.press("item");
  driver.move(Point{20, 20});
  EXPECT_EQ(driver.stage().dragged(), item);
  driver.release();
  EXPECT_EQ(driver.stage().dragged(), nullptr);
}

TEST(DriverClock, AdvanceMovesTimersAndFramesExactly) {
  Driver driver;
  std::vector<std::int64_t> fired, ticks;
  driver.start([&](Driver& d) -> std::shared_ptr<void> {
    auto* o = add(d.stage().root(), "o", std::make_unique<Container>());
    o->addListener(EventType::EnterFrame, nullptr, HandlerKey::named("tick"),
                   [&ticks, &d](Event&) { ticks.push_back(d.now()); });
    o->setTimeout(200, [&fired, &d] { fired.push_back(d.now()); });
    o->setInterval(300, [&fired, &d] { fired.push_back(d.now()); });
    return nullptr;
  });
  driver.advance(199);
  EXPECT_TRUE(fired.empty());
  driver.advance(1);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{200}));
  driver.advance(400);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{200, 300, 600}));
  EXPECT_EQ(driver.now(), 600);
  EXPECT_EQ(ticks.size(), 18u);  // 30 a second

  // frames(n) runs exactly n ticks and stops on the last one, from anywhere between ticks.
  driver.advance(10);
  for (int n : {1, 2, 5}) {
    std::size_t before = ticks.size();
    driver.frames(n);
    EXPECT_EQ(ticks.size() - before, static_cast<std::size_t>(n));
    EXPECT_EQ(ticks.back(), driver.now());
  }
  driver.frames(0);
  EXPECT_EQ(ticks.back(), driver.now());
  EXPECT_EQ(driver.now(), Stage::tickTime(26));
  EXPECT_THROW(driver.advance(-1), DriverError);
}

TEST(DriverClock, InactivityIsRaisedOnTimeAndInputRestartsIt) {
  Driver driver;
  driver.start([](Driver& d) -> std::shared_ptr<void> {
    box(d.stage().root(), "b", 0, 0, 100, 100);
    return nullptr;
  });
  std::vector<std::int64_t> idle;
  driver.lifecycle().setInactivityThreshold(40);
  Lifecycle::Handlers handlers;
  handlers.inactive = [&] { idle.push_back(driver.now()); };
  driver.lifecycle().setHandlers(handlers);
  driver.advance(30000);
  driver.tap("b");
  driver.advance(39999);
  EXPECT_TRUE(idle.empty());
  driver.advance(50000);
  EXPECT_EQ(idle, (std::vector<std::int64_t>{70000}));
}

TEST(DriverRestart, RestartRunsTheSetupAgainOnAFreshStage) {
  Driver driver;
  int setups = 0;
  std::filesystem::path data = driver.dataDir();
  ASSERT_TRUE(std::filesystem::is_directory(data));
  driver.start([&](Driver& d) -> std::shared_ptr<void> {
    ++setups;
    std::ofstream(d.dataDir() / "save.bin") << setups;
    box(d.stage().root(), "b", 0, 0, 10, 10);
    return std::make_shared<int>(setups);
  });
  driver.advance(500);
  driver.restart();
  EXPECT_EQ(setups, 2);
  EXPECT_EQ(driver.now(), 0);
  EXPECT_EQ(driver.stage().root().numChildren(), 1);
  EXPECT_EQ(driver.dataDir(), data);
  {
    Driver other;
    EXPECT_NE(other.dataDir(), data);
  }
  // The temporary data folder goes with its driver.
  Driver* temp = new Driver;
  std::filesystem::path tempData = temp->dataDir();
  delete temp;
  EXPECT_FALSE(std::filesystem::exists(tempData));
}

TEST(DriverPictures, ShotWritesTheStageAtTwiceItsSize) {
  auto dir = std::filesystem::temp_directory_path() / ("mv-driver-shot-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  mv::testing::DriverOptions options;
  options.shotDir = dir;
  Driver driver(options);
  driver.start([](Driver& d) -> std::shared_ptr<void> {
    box(d.stage().root(), "red", 100, 100, 50, 50, 0xffff0000);
    return nullptr;
  });
  auto file = driver.shot("sub/scene.png");
  EXPECT_EQ(file, dir / "sub/scene.png");
  ASSERT_TRUE(std::filesystem::exists(file));
  unsigned char header[24] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  EXPECT_EQ(be32(16), 1600);
  EXPECT_EQ(be32(20), 960);
  EXPECT_EQ(driver.pixel({125, 125}) & 0xffffff, 0xff0000u);
  EXPECT_NE(driver.pixel({99, 125}) & 0xffffff, 0xff0000u);
  std::filesystem::remove_all(dir);
}

}  // namespace
