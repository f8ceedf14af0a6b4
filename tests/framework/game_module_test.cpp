// A game's module as the framework assembles it from the game's declaration.
#include <gtest/gtest.h>

#include "fixture/fixture_game.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"

namespace {

// A module file built without its pack gives the hub no root (a failed load), and nothing is thrown
// across the module boundary.
TEST(GameModule, AModuleWhosePackIsNotEmbeddedMakesNoRoot) {
  mv::testing::Driver d;
  bool made = true;
  d.start([&made](mv::testing::Driver& driver) -> std::shared_ptr<void> {
    mv::contract::ModuleContext ctx{&driver.stage(), driver.stage().openScope()};
    made = fixture::gameModule().createEmbedded(ctx, "no_such_pack") != nullptr;
    return nullptr;
  });
  EXPECT_FALSE(made);
}

}  // namespace
