// Game 71's column of the framework's settings.
#include "game71/settings.hpp"

namespace game71 {

mv::framework::ModuleSettings moduleSettings() {
  // The shared preset comes first and the lines below override single fields, so it has to stay on
  // top.
  mv::framework::ModuleSettings s = mv::framework::PuzzleCore2(71);
  s.effectVolume = 1.0;  // Data_71.volumse
  s.buttonSound = {false, true, true};
  s.continueWiredAtStart = true;
  s.hookCalls = true;
  s.tooltipMode = mv::framework::TooltipMode::SetClear;
  s.hintsCharged = true;
  s.firstViewSaves = false;
  s.startClearsBackFrame = true;
  s.backGuard = false;
  s.endFrame = 97;
  s.endDelayMs = 500;
  s.endClearsRecord = true;
  // These bounds match the hint numbers 1 to 14 in hintTable(), so a hint added there needs this
  // range widened too.
  s.hintButtons = mv::framework::numberRange(1, 14);
  return s;
}

}  // namespace game71
