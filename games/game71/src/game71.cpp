// Game 71's module, declared from its content; the computer is the game's own clip class.
#include "content.hpp"
#include "game71/computer.hpp"

namespace game71 {

namespace fw = mv::framework;

// The module is a function-local static, built on the first call and handed out by reference, so
// each caller sees the same object. The tables and row lists are passed as functions, not as
// finished vectors. The designated initializers have to follow the member order of the framework's
// struct, or the code does not compile.
const fw::GameModule& gameModule() {
  static const fw::GameModule m({.number = kGameNumber,
                                 .rootSymbol = "Game71",
                                 .classes = fw::gameClasses<Game71, GameMc_71, Data_71>(),
                                 .settings = moduleSettings,
                                 .tables = {.strInventoryObject = inventoryNames,
                                            .views = viewTable,
                                            .nav = navTable,
                                            .innerViews = innerViewTable,
                                            .dropRules = dropRuleTable,
                                            .usedUp = usedUpTable,
                                            .hints = hintTable},
                                 .rows = {pickupRows, doorRows, sceneryRows, lockRows},
                                 .ownClips = {fw::ownClip<ComputerMc>(computerRow)}});
  return m;
}

}  // namespace game71
