// Game 21's module, declared from its content; the ring puzzle is the game's own clip class.
#include "content.hpp"
#include "game21/ring_puzzle.hpp"
#include "game21/settings.hpp"

namespace game21 {

namespace fw = mv::framework;

// The module is built on the first call and kept for the life of the program, so the returned
// reference stays valid and every caller shares one object.
const fw::GameModule& gameModule() {
  // Tables, rows and settings are handed over as functions, not as their results. The named
  // members must stay in the order their structs declare them, or the initializer does not
  // compile.
  static const fw::GameModule m({.number = kGameNumber,
                                 .rootSymbol = "Game21",
                                 .classes = fw::gameClasses<Game21, GameMc_21, Data_21>(),
                                 .settings = moduleSettings,
                                 .tables = {.strInventoryObject = inventoryNames,
                                            .views = viewTable,
                                            .innerViews = innerViewTable,
                                            .dropRules = dropRuleTable,
                                            .usedUp = usedUpTable,
                                            .hints = hintTable},
                                 .rows = {targetRows, lockRows, puzzleRows, propRows},
                                 .ownClips = {fw::ownClip<RingPuzzleMc>(ringRow)}});
  return m;
}

}  // namespace game21
