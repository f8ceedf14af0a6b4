#pragma once
// Game 21: an old house of four rooms (the study, the kitchen, the workshop, the attic) on the
// framework. The content is data: flags (flags.hpp), items, views and their tables, item-use
// rules, and the member rows of the scene clips; the ring puzzle is the game's own clip class.
#include <string>
#include <vector>

#include "game21/flags.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/game_module.hpp"
#include "mv/framework/module_root.hpp"

namespace game21 {

inline constexpr int kGameNumber = 21;
inline constexpr int kFlagCount = 78;

class Data_21 : public mv::framework::GameState {
 public:
#define GAME21_DECLARE(name) bool name = false;
  GAME21_FLAGS(GAME21_DECLARE)
#undef GAME21_DECLARE

  // The names of the flags, in their order.
  static const std::vector<std::string>& flagNames();

 protected:
  void gameFields(mv::framework::FieldVisitor& v) override;
};

class GameMc_21 : public mv::framework::GameController {
 public:
  explicit GameMc_21(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game21".
class Game21 : public mv::framework::ModuleRoot {
 public:
  Game21() : ModuleRoot(kGameNumber) {}
};

// The game's module: its content as the framework assembles it (game21.cpp).
const mv::framework::GameModule& gameModule();

}  // namespace game21
