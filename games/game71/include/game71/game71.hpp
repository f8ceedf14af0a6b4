#pragma once
// Game 71: a lighthouse island on the framework. The content is data: flags (flags.hpp), items,
// views and their tables, item-use rules; the scene clips' rows and the computer (computer.hpp).
#include <memory>
#include <string>
#include <vector>

#include "game71/flags.hpp"
#include "game71/settings.hpp"
#include "mv/contract/entry.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/tables.hpp"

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
  GameMc_71();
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

// The tables (items.cpp, views.cpp, rules.cpp).
const std::vector<Item>& items();
std::vector<std::string> inventoryNames();
std::vector<mv::framework::ViewRow> viewTable();
std::vector<mv::framework::NavRow> navTable();
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();
mv::framework::GameTables tables();

// The scene clips' rows (pickups.cpp, doors.cpp, scenery.cpp, locks.cpp).
std::vector<mv::framework::clips::ClipRow> pickupRows();
std::vector<mv::framework::clips::ClipRow> doorRows();
std::vector<mv::framework::clips::ClipRow> sceneryRows();
std::vector<mv::framework::clips::ClipRow> lockRows();
std::vector<mv::framework::clips::ClipRow> clipRows();

mv::framework::GameDefinition definition(const mv::framework::ModuleSettings& settings);
const mv::framework::GameDefinition& defaultDefinition();

// Registers the game's classes into the context's scope and builds the root; `def` must outlive it.
std::unique_ptr<mv::framework::ModuleRoot> createGame71Module(
    mv::contract::ModuleContext& context, const mv::framework::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries);

}  // namespace game71
