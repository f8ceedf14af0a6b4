// Game 21's column of the framework's settings.
#include "game21/settings.hpp"

namespace game21 {

mv::framework::ModuleSettings moduleSettings() {
  // The shared preset comes first, because the assignments below replace single fields of it.
  mv::framework::ModuleSettings s = mv::framework::PuzzleCore2(21);
  s.effectVolume = 1.0;  // Data_21.volumse
  s.buttonSound = {};
  s.hookCalls = true;
  s.tooltipMode = mv::framework::TooltipMode::ShowHide;
  s.hintsCharged = false;
  s.firstViewSaves = true;
  s.startClearsBackFrame = false;
  s.backGuard = true;
  s.endFrame = 74;
  s.endDelayMs = 0;
  // Has to cover the hint numbers of hintTable(), which run from 1 to 16.
  s.hintButtons = mv::framework::numberRange(1, 16);
  s.usedUpName = "inerwindowfun";
  return s;
}

}  // namespace game21
