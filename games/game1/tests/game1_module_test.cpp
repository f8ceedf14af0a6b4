// The module file as the hub loads it: its entry, its number and a root that holds GameMc_20.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "game1/game1.hpp"
#include "mv/contract/contract.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"

namespace {

TEST(Game1Module, EntryBuildsTheRootWithItsController) {
  void* handle = dlopen(GAME1_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(handle) << dlerror();
  auto fn = reinterpret_cast<MvModuleEntryFn>(dlsym(handle, kMvModuleEntrySymbol));
  ASSERT_TRUE(fn);
  const MvModuleEntry* e = fn();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->contractVersion, mv::contract::kContractVersion);
  EXPECT_EQ(e->gameNumber, 1);
  {
    mv::testing::Driver d;
    d.start([&](mv::testing::Driver& drv) -> std::shared_ptr<void> {
      mv::contract::ModuleContext ctx{&drv.stage(), drv.stage().openScope()};
      std::unique_ptr<mv::contract::ModuleRoot> root(e->create(&ctx));
      if (!root) throw std::runtime_error("no root");
      drv.stage().root().addChild(std::move(root));
      return nullptr;
    });
    auto& ctl = d.clip("gameMc");
    EXPECT_EQ(ctl.symbolName(), "GameMc_20");
    EXPECT_EQ(ctl.currentLabel(), "start");
    EXPECT_EQ(e->create(nullptr), nullptr);
  }
  // The root's library reads the module's bytes in place: the module stays loaded.
}

}  // namespace
