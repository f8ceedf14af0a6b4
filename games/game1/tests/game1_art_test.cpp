// Game 1's art as baked: the pictures that show an item in a scene hold the whole item (nothing
// cut at an edge) and are drawn for the size the scenes show them at.
#include <gtest/gtest.h>

#include <string>

#include "mv/stage/library.hpp"
#include "mv/testing/driver.hpp"

namespace {

// True when no pixel of the picture's outermost rows and columns is more than faintly opaque.
bool clearAtItsEdges(const mv::stage::Image& img) {
  for (int x = 0; x < img.width; ++x)
    if (img.alphaAt(x, 0) > 8 || img.alphaAt(x, img.height - 1) > 8) return false;
  for (int y = 0; y < img.height; ++y)
    if (img.alphaAt(0, y) > 8 || img.alphaAt(img.width - 1, y) > 8) return false;
  return true;
}

TEST(Game1Art, ItemPicturesInTheScenesAreWholeAndLargeEnough) {
  auto lib = mv::testing::Driver::loadPack(GAME1_PACK_FILE);
  ASSERT_TRUE(lib);
  for (const char* name : {"contraption-bottle", "contraption-rocket", "contraption-matchbox", "seabed-cylinder",
                           "mirror-on-bracket", "horn-blowing", "brush-scrubbing"}) {
    auto img = lib->picture(name);
    ASSERT_NE(img, nullptr) << name;
    EXPECT_TRUE(clearAtItsEdges(*img)) << name << " is cut at an edge";
  }
  for (int n = 1; n <= 21; ++n) {
    std::string name = "item-" + std::to_string(n) + "-large";
    auto img = lib->picture(name);
    ASSERT_NE(img, nullptr) << name;
    EXPECT_TRUE(clearAtItsEdges(*img)) << name << " is cut at an edge";
    EXPECT_GE(img->width, 200) << name << ": drawn for the size scenes show it at, 2 pixels a unit";
  }
}

}  // namespace
