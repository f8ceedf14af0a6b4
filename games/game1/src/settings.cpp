// Game 1's column of the framework's settings.
#include "game1/settings.hpp"

namespace game1 {

// Starts from the PuzzleCore1 preset and changes its own copy; a field not set here keeps the
// preset's value.
mv::framework::ModuleSettings moduleSettings() {
  mv::framework::ModuleSettings s = mv::framework::PuzzleCore1();
  s.WalkThrough_url_no = 1;
  s.classSuffix = 20;
  s.effectVolume = 0.8;
  s.buttonSound = {};
  s.continueWiredAtStart = false;
  s.tooltipMode = mv::framework::TooltipMode::ShowHide;
  s.hintsCharged = true;
  s.firstViewSaves = true;
  s.startClearsBackFrame = false;
  s.backGuard = false;
  s.endFrame = 76;
  s.endDelayMs = 0;
  // The two ranges follow the hint numbers in hintTable, 1 to 5 and 20 to 29.
  s.hintButtons = mv::framework::numberRange(1, 5);
  for (int i : mv::framework::numberRange(20, 29)) s.hintButtons.push_back(i);
  return s;
}

}  // namespace game1
