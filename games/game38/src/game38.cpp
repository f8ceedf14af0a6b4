// Game 38's module, declared from its content.
#include "content.hpp"

namespace game38 {

namespace fw = mv::framework;

// Joins the classes, settings, tables and clip rows into the one module the framework runs. Tables
// and rows are handed over as the functions that build them, not as finished lists.
const fw::GameModule& gameModule() {
  // Built on the first call, so it does not depend on the order in which other files' statics are
  // initialised.
  static const fw::GameModule m({.number = kGameNumber,
                                 .rootSymbol = "Game38",
                                 .classes = fw::gameClasses<Game38, GameMc_38, Data_38>(),
                                 .settings = moduleSettings,
                                 .tables = {.strInventoryObject = inventoryNames,
                                            .views = viewTable,
                                            .nav = navTable,
                                            .innerViews = innerViewTable,
                                            .dropRules = dropRuleTable,
                                            .usedUp = usedUpTable,
                                            .hints = hintTable},
                                 .rows = {pickupRows, lockRows, boardRows, targetRows, sceneryRows}});
  return m;
}

}  // namespace game38
