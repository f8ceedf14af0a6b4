/*
 * Builds ModuleSettings presets, each starting from the struct's defaults and changing selected
 * fields; the overload with a game number adds per-game values to the plain PuzzleCore2 preset.
 */
#include "mv/framework/settings.hpp"

namespace mv::framework {

ModuleSettings PuzzleCore1() {
  ModuleSettings s;
  s.revision = 1;
  s.slotClass = "";
  s.inventaryitemcount = 53;
  s.popupOnPlay = false;
  s.hooksPresent = false;
  s.hookCalls = false;
  s.linkSoundFirst = true;
  s.scoreBonus = 0;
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

ModuleSettings PuzzleCore2(int game) {
  ModuleSettings s = PuzzleCore2();
  s.WalkThrough_url_no = game;
  s.classSuffix = game;
  s.slotClass = "containermc_" + std::to_string(game);
  return s;
}

// Both ends are included: 3 and 5 give 3, 4, 5. If first exceeds last, the list is empty.
std::vector<int> numberRange(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

}  // namespace mv::framework
