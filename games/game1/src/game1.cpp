// Game 1's module, declared from its content.
#include "content.hpp"

namespace game1 {

namespace fw = mv::framework;

// The module is built on the first call and kept in a local static, so every caller gets a
// reference to the same object.
const fw::GameModule& gameModule() {
  // The settings and tables are handed over as functions, not as their results, so none of them is
  // called in this expression itself.
  static const fw::GameModule m({.number = kGameNumber,
                                 .rootSymbol = "Game1",
                                 .classes = fw::gameClasses<Game1, GameMc_20, Data_1>(),
                                 .settings = moduleSettings,
                                 .tables = {.strInventoryObject = inventoryNames,
                                            .views = viewTable,
                                            .nav = navTable,
                                            .innerViews = innerViewTable,
                                            .dropRules = dropRuleTable,
                                            .usedUp = usedUpTable,
                                            .hints = hintTable},
                                 .rows = {sceneryRows, lockRows}});
  return m;
}

}  // namespace game1
