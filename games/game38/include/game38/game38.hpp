#pragma once
// Game 38: an old craftsman's lodge by a river, on the framework. The content is data: flags
// (flags.hpp), items, views and their tables, item-use rules and the scene clips' rows.
#include <cstdint>
#include <string>
#include <vector>

#include "game38/flags.hpp"
#include "game38/settings.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/game_module.hpp"
#include "mv/framework/module_root.hpp"

namespace game38 {

inline constexpr int kGameNumber = 38;
inline constexpr int kItemCount = 43;

class Data_38 : public mv::framework::GameState {
 public:
#define GAME38_DECLARE(name) bool name = false;
  GAME38_FLAGS(GAME38_DECLARE)
#undef GAME38_DECLARE
  std::string platlabel = "a";  // the rotating plate's position
  std::int32_t pen_count = 0;   // buttons of the press pressed; saved as text

  // The Boolean flags' names, in their order.
  static const std::vector<std::string>& flagNames();

 protected:
  void gameFields(mv::framework::FieldVisitor& v) override;
};

class GameMc_38 : public mv::framework::GameController {
 public:
  explicit GameMc_38(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game38".
class Game38 : public mv::framework::ModuleRoot {
 public:
  Game38() : ModuleRoot(kGameNumber) {}
};

// The game's module: its content as the framework assembles it (game38.cpp).
const mv::framework::GameModule& gameModule();

}  // namespace game38
