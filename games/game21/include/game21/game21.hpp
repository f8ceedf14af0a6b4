#pragma once
// Game 21: an old house of four rooms (the study, the kitchen, the workshop, the attic) on the
// framework. The content is data: flags (flags.hpp), items, views and their tables, item-use
// rules, and the member rows of the scene clips; the ring puzzle is the game's own clip class.
#include <memory>
#include <string>
#include <vector>

#include "game21/flags.hpp"
#include "mv/contract/entry.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/tables.hpp"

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
  GameMc_21();
  explicit GameMc_21(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game21".
class Game21 : public mv::framework::ModuleRoot {
 public:
  Game21() : ModuleRoot(kGameNumber) {}
};

// The tables (items.cpp, views.cpp, rules.cpp).
std::vector<std::string> inventoryNames();
std::vector<mv::framework::ViewRow> viewTable();
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();
mv::framework::GameTables tables();

// Member rows: drop targets, the door and the state views (targets.cpp); the dial locks
// (locks.cpp); the button sequence, the holders and the props (puzzles.cpp, props.cpp).
std::vector<mv::framework::clips::ClipRow> targetRows();
std::vector<mv::framework::clips::ClipRow> lockRows();
std::vector<mv::framework::clips::ClipRow> puzzleRows();
std::vector<mv::framework::clips::ClipRow> propRows();
std::vector<mv::framework::clips::ClipRow> clipRows();

mv::framework::GameDefinition definition(const mv::framework::ModuleSettings& settings);
const mv::framework::GameDefinition& defaultDefinition();

// Registers the game's classes and clip rows into the context's scope and builds the root;
// `def` must outlive it.
std::unique_ptr<mv::framework::ModuleRoot> createGame21Module(
    mv::contract::ModuleContext& context, const mv::framework::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries);

}  // namespace game21
