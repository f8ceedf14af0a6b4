#pragma once
// Game 71: a lighthouse island on the framework. The content is data: flags (flags.hpp), items,
// views and their tables, item-use rules; the scene clips' rows and the computer (computer.hpp).
#include <string>
#include <vector>

#include "game71/flags.hpp"
#include "game71/settings.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/game_module.hpp"
#include "mv/framework/module_root.hpp"

namespace game71 {

inline constexpr int kGameNumber = 71;
inline constexpr int kFlagCount = 104;
inline constexpr int kItemCount = 40;

class Data_71 : public mv::framework::GameState {
 public:
#define GAME71_DECLARE(name) bool name = false;
  GAME71_FLAGS(GAME71_DECLARE)
#undef GAME71_DECLARE

  // The names of the flags, in their declared order.
  static const std::vector<std::string>& flagNames();

 protected:
  void gameFields(mv::framework::FieldVisitor& v) override;
};

class GameMc_71 : public mv::framework::GameController {
 public:
  explicit GameMc_71(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game71".
class Game71 : public mv::framework::ModuleRoot {
 public:
  Game71() : ModuleRoot(kGameNumber) {}
  std::string Game_Name = "Quenmarsh";  // a title nothing reads
};

// One item of strInventoryObject with the flag its giver hands to clickFunction.
struct Item {
  int number = 0;
  std::string name;
  std::string takenFlag;
};

// The items (items.cpp).
const std::vector<Item>& items();

// The game's module: its content as the framework assembles it (game71.cpp).
const mv::framework::GameModule& gameModule();

}  // namespace game71
