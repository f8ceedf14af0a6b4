// Game 38's column of the framework's settings.
#include "game38/settings.hpp"

namespace game38 {

// Starts from the framework's PuzzleCore2 values for game 38 and overrides single fields, so
// whatever is not named here keeps the value it got there.
mv::framework::ModuleSettings moduleSettings() {
  mv::framework::ModuleSettings s = mv::framework::PuzzleCore2(38);
  s.effectVolume = 0.8;
  s.buttonSound = {true, true, true};
  s.continueWiredAtStart = true;
  s.hookCalls = false;
  s.tooltipMode = mv::framework::TooltipMode::SetClear;
  s.hintsCharged = true;
  s.firstViewSaves = false;
  s.startClearsBackFrame = true;
  s.backGuard = false;
  s.endFrame = 80;
  s.endDelayMs = 200;
  // hintTable() numbers its rows 1 to 20 as well.
  s.hintButtons = mv::framework::numberRange(1, 20);
  s.placedDeclared = 68;
  return s;
}

}  // namespace game38
