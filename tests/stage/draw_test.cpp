// The draw list and the change counter that lets a still screen cost nothing.
#include <gtest/gtest.h>

#include "stage_fixture.hpp"

namespace mv::stage::testing {
namespace {

// Builds small scenes and checks the draw list, which the stage flattens from its object tree from
// back to front, and the generation counter. Each item carries a transform, alpha, glow and clip
// already combined from the picture and its ancestors. Hidden objects and hit areas give no item,
// and a dragged object is freed from the clip of its container. The counter has to stay put while
// nothing changes on screen and move on a change, since a still screen is recognised by it.
TEST(DrawList, BackToFrontWithStageTransformsAlphaGlowAndClip) {
  Stage stage;
  ImagePtr red = makeSolidImage(10, 10, 0xffff0000);
  ImagePtr blue = makeSolidImage(10, 10, 0xff0000ff, 4);  // a finer picture: 4 px per unit
  auto* group = stage.root().addChild(std::make_unique<Container>());
  group->setPosition(100, 50);
  group->setScale(2);
  group->setAlpha(0.5);
  group->setGlow(InnerGlow{0x00ff0000, 4, 1});
  group->setClipRect(Rect{0, 0, 30, 30});
  auto* a = group->addChild(std::make_unique<Picture>(red));
  a->setPosition(5, 0);
  auto* b = group->addChild(std::make_unique<Picture>(blue));
  b->setAlpha(0.5);
  auto* hidden = stage.root().addChild(std::make_unique<Picture>(red));
  hidden->setVisible(false);
  stage.root().addChild(std::make_unique<HitArea>(Rect{0, 0, 800, 480}));
  auto* top = stage.root().addChild(std::make_unique<Picture>(red));
  top->setPosition(1, 2);

  DrawList list = stage.buildDrawList();
  // Two pictures in the group and the top one remain; the hidden picture and the hit area add
  // nothing.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].image, red);
  EXPECT_EQ(list[0].transform, (Affine{1, 0, 0, 1, 110, 50}));  // 2 (group) * 1/2 (pixels)
  EXPECT_FLOAT_EQ(list[0].alpha, 0.5f);
  EXPECT_EQ(list[0].glow, (InnerGlow{0x00ff0000, 4, 1}));
  // The clip is given in the group's own units and comes out in stage units: 30 * 2 = 60 wide,
  // starting at the group's position.
  EXPECT_EQ(list[0].clip, (Rect{100, 50, 60, 60}));
  EXPECT_EQ(list[1].image, blue);
  // The same group scale of 2 meets 4 pixels per unit here, so 2 / 4 = 0.5. Alpha multiplies down
  // the tree: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(list[1].transform, (Affine{0.5, 0, 0, 0.5, 100, 50}));
  EXPECT_FLOAT_EQ(list[1].alpha, 0.25f);
  EXPECT_EQ(list[2].transform, (Affine{0.5, 0, 0, 0.5, 1, 2}));
  // Glow and clip reach the group's descendants but must not leak into a sibling drawn after it.
  EXPECT_EQ(list[2].glow, std::nullopt);
  EXPECT_EQ(list[2].clip, std::nullopt);

  // A pixel of an image maps to the stage where the picture shows it.
  EXPECT_EQ(list[0].transform.apply({20, 20}), (Point{130, 70}));
  // Pixel 20 is unit 10 at 2 pixels per unit, so both routes agree: 100 + 2 * (5 + 10) = 130 and
  // 50 + 2 * 10 = 70.
  EXPECT_EQ(a->localToGlobal({10, 10}), (Point{130, 70}));
}

// A dragged object leaves the clipped window it lies in with the pointer; its siblings stay cut.
TEST(DrawList, DraggedObjectIsDrawnOutsideItsClip) {
  Stage stage;
  ImagePtr red = makeSolidImage(10, 10, 0xffff0000);
  auto* column = stage.root().addChild(std::make_unique<Container>());
  column->setClipRect(Rect{0, 0, 20, 20});
  auto* item = column->addChild(std::make_unique<Clip>());
  item->addChild(std::make_unique<Picture>(red));
  column->addChild(std::make_unique<Picture>(red));
  stage.pointerDown({5, 5});
  // The pointer does not move after this, so the item stays where it was and the dragged state
  // alone lifts its clip.
  item->startDrag(false);
  DrawList list = stage.buildDrawList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].clip, std::nullopt);
  EXPECT_EQ(list[1].clip, (Rect{0, 0, 20, 20}));
  item->stopDrag();
  EXPECT_EQ(stage.buildDrawList()[0].clip, (Rect{0, 0, 20, 20}));
}

TEST(DrawList, PicturesDrawnAroundTheirRegistrationPoint) {
  Stage stage;
  auto centred = std::make_shared<Image>(*makeSolidImage(20, 10, 0xff00ff00));
  centred->originX = -10;
  centred->originY = -5;
  auto* pic = stage.root().addChild(std::make_unique<Picture>(centred));
  pic->setPosition(100, 100);
  pic->setRotation(90);
  DrawList list = stage.buildDrawList();
  ASSERT_EQ(list.size(), 1u);
  // Pixel (0, 0) is the top-left corner (-10, -5) of the picture, turned about its centre.
  Point corner = list[0].transform.apply({0, 0});
  // With y pointing down, a turn by 90 degrees maps (x, y) to (-y, x). The corner (-10, -5)
  // becomes (5, -10), which is (105, 90) on the stage.
  EXPECT_NEAR(corner.x, 105, 1e-9);
  EXPECT_NEAR(corner.y, 90, 1e-9);
  EXPECT_EQ(stage.hitTarget({100, 100}), nullptr) << "pictures are never targets themselves";
  // Turned back, (104, 109) is local (9, -4) and inside; (106, 100) is local (0, -6), beyond the
  // half height of 5.
  EXPECT_TRUE(pic->hitTestPoint({104, 109}, true));
  EXPECT_FALSE(pic->hitTestPoint({106, 100}, true));
  Rect b = pic->getBounds();
  EXPECT_NEAR(b.x, 95, 1e-9);
  EXPECT_NEAR(b.y, 90, 1e-9);
  EXPECT_NEAR(b.width, 10, 1e-9);
  EXPECT_NEAR(b.height, 20, 1e-9);
}

TEST(DrawList, GenerationMovesOnlyWithVisibleChanges) {
  Stage stage;
  auto lib = std::make_shared<TestSource>();
  SymbolDef& still = lib->add("still", 3);
  still.stops = {1};
  stage.addSource(lib);
  lib->add("idleLoop", 4);  // plays, but nothing on it moves
  auto* pic = stage.root().addChild(std::make_unique<Picture>(makeSolidImage(4, 4, 0xff00ff00)));
  stage.root().addChild(stage.createSymbol("still"));
  Clip* loop = stage.root().addChild(stage.createSymbol("idleLoop"));
  std::uint64_t g = stage.generation();
  stage.advance(5000);
  EXPECT_EQ(stage.generation(), g) << "a playing clip that shows nothing new";
  loop->stop();
  pic->setX(0);  // unchanged value
  pic->setVisible(true);
  EXPECT_EQ(stage.generation(), g) << "a still screen does not change";
  EXPECT_EQ(stage.nextDeadline(), std::nullopt);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in order on one scene, so the picture is already hidden when its alpha, glow and
  // image change, and the counter has to move even then. Index 5 lies past the end of the four
  // children present at that point.
  const std::vector<Case> cases = {
      {"move", [&] { pic->setX(3); }},
      {"hide", [&] { pic->setVisible(false); }},
      {"fade", [&] { pic->setAlpha(0.3); }},
      {"glow", [&] { pic->setGlow(InnerGlow{}); }},
      {"new image", [&] { pic->setImage(makeSolidImage(2, 2, 0xff000000)); }},
      {"add", [&] { stage.root().addChild(std::make_unique<Container>()); }},
      {"reorder", [&] { stage.root().setChildIndex(*pic, 5); }},
      {"remove", [&] { stage.root().removeChild(*stage.root().childAt(0)); }},
  };
  for (auto& c : cases) {
    std::uint64_t before = stage.generation();
    c.change();
    EXPECT_NE(stage.generation(), before) << c.what;
  }
}

TEST(DrawList, ReusesTheCallersStorage) {
  Stage stage;
  ImagePtr img = makeSolidImage(4, 4, 0xff00ff00);
  for (int i = 0; i < 100; ++i) stage.root().addChild(std::make_unique<Picture>(img))->setX(i);
  DrawList list;
  stage.buildDrawList(list);
  const DrawItem* storage = list.data();
  // A second build of equal size has to replace the items in place: the same address shows no
  // reallocation, and 100 items, not 200, show that nothing was appended.
  stage.buildDrawList(list);
  EXPECT_EQ(list.data(), storage);
  EXPECT_EQ(list.size(), 100u);
}

}  // namespace
}  // namespace mv::stage::testing
