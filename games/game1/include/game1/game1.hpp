#pragma once
// Game 1: three rooms (the beach, the sea bed, the grotto) on the framework. The content is data:
// flags (flags.hpp), items, views and their tables, item-use rules, scenery and lock rows.
#include <memory>
#include <string>
#include <vector>

#include "game1/flags.hpp"
#include "game1/settings.hpp"
#include "mv/contract/entry.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/tables.hpp"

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
  GameMc_20();
  explicit GameMc_20(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game1".
class Game1 : public mv::framework::ModuleRoot {
 public:
  Game1() : ModuleRoot(kGameNumber) {}
};

// The tables (items.cpp, views.cpp, rules.cpp).
std::vector<std::string> inventoryNames();
std::vector<mv::framework::ViewRow> viewTable();
std::vector<mv::framework::NavRow> navTable();
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();
mv::framework::GameTables tables();

// Member rows of the scene clips (scenery.cpp) and of the locks and the board (locks.cpp).
std::vector<mv::framework::clips::ClipRow> sceneryRows();
std::vector<mv::framework::clips::ClipRow> lockRows();
std::vector<mv::framework::clips::ClipRow> clipRows();

mv::framework::GameDefinition definition(const mv::framework::ModuleSettings& settings);
const mv::framework::GameDefinition& defaultDefinition();

// Registers the game's classes and clip rows into the context's scope and builds the root;
// `def` must outlive it.
std::unique_ptr<mv::framework::ModuleRoot> createGame1Module(
    mv::contract::ModuleContext& context, const mv::framework::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries);

}  // namespace game1
