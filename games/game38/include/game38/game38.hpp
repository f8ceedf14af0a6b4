#pragma once
// Game 38: an old craftsman's lodge by a river, on the framework. The content is data: flags
// (flags.hpp), items, views and their tables, item-use rules and the scene clips' rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game38/flags.hpp"
#include "game38/settings.hpp"
#include "mv/contract/entry.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/tables.hpp"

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
  GameMc_38();
  explicit GameMc_38(const mv::framework::GameDefinition& def) : GameController(def) {}
};

// The module root, bound to the symbol "Game38".
class Game38 : public mv::framework::ModuleRoot {
 public:
  Game38() : ModuleRoot(kGameNumber) {}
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

// Member rows of the scene clips: pick-ups and markers (pickups.cpp), locks, press and plate
// (locks.cpp), boards (boards.cpp), drop targets (targets.cpp), scenery and the ending
// (scenery.cpp).
std::vector<mv::framework::clips::ClipRow> pickupRows();
std::vector<mv::framework::clips::ClipRow> lockRows();
std::vector<mv::framework::clips::ClipRow> boardRows();
std::vector<mv::framework::clips::ClipRow> targetRows();
std::vector<mv::framework::clips::ClipRow> sceneryRows();
std::vector<mv::framework::clips::ClipRow> clipRows();

mv::framework::GameDefinition definition(const mv::framework::ModuleSettings& settings);
const mv::framework::GameDefinition& defaultDefinition();

// Registers the game's classes and clip rows into the context's scope and builds the root;
// `def` must outlive it.
std::unique_ptr<mv::framework::ModuleRoot> createGame38Module(
    mv::contract::ModuleContext& context, const mv::framework::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries);

}  // namespace game38
