// Game 1's tables and clip rows against its own pack, by the framework's content check, and the
// facts of game 1 the check cannot know.
#include <gtest/gtest.h>

#include <set>

#include "game1/game1.hpp"
#include "mv/framework/content_check.hpp"
#include "mv/stage/library.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace fw = mv::framework;

class Game1Tables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lib = mv::testing::Driver::loadPack(GAME1_PACK_FILE); }
  static std::shared_ptr<mv::stage::Library> lib;

  void SetUp() override {
    ASSERT_TRUE(lib);
    for (const std::string& f : game1::Data_1::flagNames()) flags.insert(f);
    t = game1::gameModule().tables();
  }

  // The taken flag of item k is the k-th flag.
  std::string takenFlag(int item) const { return game1::Data_1::flagNames()[static_cast<std::size_t>(item - 1)]; }

  std::set<std::string> flags;
  fw::GameTables t;
};

std::shared_ptr<mv::stage::Library> Game1Tables::lib;

TEST_F(Game1Tables, ContentHangsTogether) {
  const fw::GameModule& game = game1::gameModule();
  for (const std::string& f : fw::checkContent(game.defaultDefinition(), game.clipRows(), *lib)) ADD_FAILURE() << f;
}

TEST_F(Game1Tables, FlagsAndItemsAreTheGamesOwn) {
  EXPECT_EQ(game1::Data_1::flagNames().size(), 61u);
  EXPECT_EQ(flags.size(), 61u) << "flag names repeat";
  ASSERT_EQ(t.strInventoryObject.size(), 25u);
  EXPECT_EQ(t.strInventoryObject[0], "");
  EXPECT_EQ(t.strInventoryObject[10], "Oxygen Cylinder");
  EXPECT_EQ(t.strInventoryObject[19], "Clue Paper");
  EXPECT_EQ(t.strInventoryObject[24], "Hammer");
  for (int k = 1; k <= 21; ++k) EXPECT_TRUE(takenFlag(k).ends_with("_taken")) << k;

  // Each flag is a field that saves under its own name.
  game1::Data_1 d;
  for (const std::string& f : flags) {
    ASSERT_TRUE(d.setFlag(f, true)) << f;
    EXPECT_TRUE(d.getFlag(f)) << f;
  }
  d.resets();
  for (const std::string& f : flags) EXPECT_FALSE(d.getFlag(f)) << f;

  // Pick-ups save the taken flag of their item.
  for (const fw::ViewRow& v : t.views) {
    for (const fw::ViewAction& a : v.onEntry) {
      if (a.kind == fw::ViewAction::Kind::Pickup) {
        EXPECT_EQ(a.flag, takenFlag(a.item)) << a.instance;
      }
    }
  }
  for (const auto& r : game1::gameModule().clipRows()) {
    for (const auto& rw : r.rewards) {
      EXPECT_EQ(rw.flag, takenFlag(rw.item)) << rw.child;
      EXPECT_EQ(rw.child, "pt" + std::to_string(rw.item));
    }
  }
}

TEST_F(Game1Tables, TablesHaveTheirRows) {
  EXPECT_EQ(t.hints.size(), 15u);
  EXPECT_EQ(t.dropRules.size(), 15u);
  std::set<int> items;
  for (const fw::DropRule& r : t.dropRules) {
    for (int i : r.items) EXPECT_TRUE(items.insert(i).second) << "two rules for item " << i;
  }
}

}  // namespace
