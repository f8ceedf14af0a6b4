#pragma once
// The per-game switches and numbers of the framework. The framework holds the two presets; each game's
// column is its own (games/game<N>/src/settings.cpp), built from a preset. A module's settings are
// fixed when it is built; members read them where they act, never as arguments.
#include <cstdint>
#include <string>
#include <vector>

namespace mv::framework {

enum class TooltipMode {
  ShowHide,  // hidden at game start, shown over a slot, hidden when the pointer leaves
  SetClear,  // never hidden: set to the name over a slot, "" when the pointer leaves
};

struct ButtonSound {
  bool play = false;      // Play sounds (and acts at once)
  bool cont = false;      // Continue sounds and acts 200 ms later
  bool backbtn = false;   // the instructions' button sounds and acts 200 ms later
  bool any() const { return play || cont || backbtn; }
};

struct ModuleSettings {
  int revision = 2;  // 1: PuzzleCore1, 2: PuzzleCore2
  std::int32_t WalkThrough_url_no = 0;
  int classSuffix = 0;
  // Symbol of the inventory slot clip; "" for plain slots (game 1).
  std::string slotClass;
  int inventaryitemcount = 66;
  double effectVolume = 1.0;
  bool popupOnPlay = true;
  ButtonSound buttonSound;
  bool continueWiredAtStart = false;
  bool hooksPresent = true;  // timerFun and callApp exist
  bool hookCalls = false;    // and are called
  TooltipMode tooltipMode = TooltipMode::ShowHide;
  bool hintsCharged = true;
  bool firstViewSaves = true;
  bool startClearsBackFrame = false;
  bool backGuard = false;
  bool linkSoundFirst = false;
  bool ctrlButtonModeOff = false;
  std::int32_t scoreBonus = 1000;
  int endFrame = 74;
  int endDelayMs = 0;
  bool endClearsRecord = false;  // the final animation clears the record before "cong"
  std::vector<int> hintButtons;
  std::string usedUpName = "innerWindowFunc";
  int placedDeclared = 67;  // placed1..placed<n> declared (runtime-created in the first revision)

  // Library names derived from classSuffix.
  std::string controllerClass() const { return "GameMc_" + std::to_string(classSuffix); }
  std::string flyInSymbol() const { return "tweenMc_" + std::to_string(classSuffix); }
  std::string buttonSoundName() const { return "arrowsnd_" + std::to_string(classSuffix); }
  // A sound name's blanks are left out of its library name ("hammer lock" -> "hammerlock_71").
  std::string soundName(const std::string& name) const {
    std::string n;
    for (char ch : name) {
      if (ch != ' ') n += ch;
    }
    return n + "_" + std::to_string(classSuffix);
  }
  std::string stateClass() const { return "Data_" + std::to_string(WalkThrough_url_no); }
};

// The first revision (game 1) and the second (games 21, 38, 71 and the fetched ones).
ModuleSettings PuzzleCore1();
ModuleSettings PuzzleCore2();
// PuzzleCore2 for game <game>: its record number, class suffix and slot class.
ModuleSettings PuzzleCore2(int game);

// first, first + 1, ..., last (hint button numbers).
std::vector<int> numberRange(int first, int last);

}  // namespace mv::framework
