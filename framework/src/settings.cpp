#include "mv/framework/settings.hpp"

#include "names.hpp"

namespace mv::framework {

namespace {

std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

}  // namespace

ModuleSettings PuzzleCore1() {
  ModuleSettings s;
  s.revision = 1;
  s.WalkThrough_url_no = 1;
  s.classSuffix = 20;
  s.slotClass = "";
  s.inventaryitemcount = 53;
  s.effectVolume = 0.8;
  s.popupOnPlay = false;
  s.buttonSound = {};
  s.continueWiredAtStart = false;
  s.hooksPresent = false;
  s.hookCalls = false;
  s.tooltipMode = TooltipMode::ShowHide;
  s.hintsCharged = true;
  s.firstViewSaves = true;
  s.startClearsBackFrame = false;
  s.backGuard = false;
  s.linkSoundFirst = true;
  s.scoreBonus = 0;
  s.endFrame = 76;
  s.endDelayMs = 0;
  s.hintButtons = range(1, 5);
  for (int i : range(20, 29)) s.hintButtons.push_back(i);
  s.usedUpName = "inerwindowfun";
  s.placedDeclared = 0;
  return s;
}

ModuleSettings PuzzleCore2() {
  ModuleSettings s;
  s.inventaryitemcount = 66;
  s.popupOnPlay = true;
  s.linkSoundFirst = false;
  s.scoreBonus = 1000;
  s.placedDeclared = 67;
  return s;
}

ModuleSettings moduleSettings(int game) {
  if (game == 1) return PuzzleCore1();
  ModuleSettings s = PuzzleCore2();
  s.WalkThrough_url_no = game;
  s.classSuffix = game;
  s.slotClass = numbered("containermc_", game);
  switch (game) {
    case 21:
      s.effectVolume = 1.0;  // Data_21.volumse
      s.buttonSound = {};
      s.hookCalls = true;
      s.tooltipMode = TooltipMode::ShowHide;
      s.hintsCharged = false;
      s.firstViewSaves = true;
      s.startClearsBackFrame = false;
      s.backGuard = true;
      s.endFrame = 74;
      s.endDelayMs = 0;
      s.hintButtons = range(1, 16);
      s.usedUpName = "inerwindowfun";
      break;
    case 38:
      s.effectVolume = 0.8;
      s.buttonSound = {true, true, true};
      s.continueWiredAtStart = true;
      s.hookCalls = false;
      s.tooltipMode = TooltipMode::SetClear;
      s.hintsCharged = true;
      s.firstViewSaves = false;
      s.startClearsBackFrame = true;
      s.backGuard = false;
      s.endFrame = 80;
      s.endDelayMs = 200;
      s.hintButtons = range(1, 20);
      s.placedDeclared = 68;
      break;
    case 71:
      s.effectVolume = 1.0;  // Data_71.volumse
      s.buttonSound = {false, true, true};
      s.continueWiredAtStart = true;
      s.hookCalls = true;
      s.tooltipMode = TooltipMode::SetClear;
      s.hintsCharged = true;
      s.firstViewSaves = false;
      s.startClearsBackFrame = true;
      s.backGuard = false;
      s.endFrame = 97;
      s.endDelayMs = 500;
      s.endClearsRecord = true;
      s.hintButtons = range(1, 14);
      break;
    default:
      break;
  }
  return s;
}

}  // namespace mv::framework
