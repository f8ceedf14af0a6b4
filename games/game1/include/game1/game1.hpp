#pragma once
// Game 1: three rooms (the beach, the sea bed, the grotto) on the framework. The content is data:
// flags (flags.hpp), items, views and their tables, item-use rules, scenery and lock rows.
#include <string>
#include <vector>

#include "game1/flags.hpp"
#include "game1/settings.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/game_module.hpp"
#include "mv/framework/module_root.hpp"

namespace game1 {

inline constexpr int kGameNumber = 1;
inline constexpr int kFlagCount = 61;

class Data_1 : public mv::framework::GameState {
 public:
#define GAME1_DECLARE(name) bool name = false;
  GAME1_FLAGS(GAME1_DECLARE)
#undef GAME1_DECLARE

  // The names of the flags, in their order.
  static const std::vector<std::string>& flagNames();

 protected:
  void gameFields(mv::framework::FieldVisitor& v) override;
};

class GameMc_20 : public mv::framework::GameController {
 public:
  explicit GameMc_20(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game1".
class Game1 : public mv::framework::ModuleRoot {
 public:
  Game1() : ModuleRoot(kGameNumber) {}
};

// The game's module: its content as the framework assembles it (game1.cpp).
const mv::framework::GameModule& gameModule();

}  // namespace game1
