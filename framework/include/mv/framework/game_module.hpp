#pragma once
// A game declares its content once, as data: its classes, its settings column, where each table and
// each file of clip rows comes from, and its own clip classes. The framework assembles the tables,
// the definition and the module from that declaration:
//
//   const fw::GameModule& gameModule() {
//     static const fw::GameModule m({.number = kGameNumber,
//                                    .rootSymbol = "Game21",
//                                    .classes = fw::gameClasses<Game21, GameMc_21, Data_21>(),
//                                    .settings = moduleSettings,
//                                    .tables = {.strInventoryObject = inventoryNames, .views = viewTable},
//                                    .rows = {lockRows, propRows},
//                                    .ownClips = {fw::ownClip<RingPuzzleMc>(ringRow)}});
//     return m;
//   }
//
// and the module file's entry is MV_GAME_MODULE_ENTRY(game21::gameModule(), GAME21_GAME_PACK).
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mv/contract/entry.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/clips/scene_clip.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/tables.hpp"

namespace mv::framework {

// How the framework makes a game's root, controller and state objects.
struct GameClasses {
  std::unique_ptr<ModuleRoot> (*makeRoot)() = nullptr;
  std::unique_ptr<GameController> (*makeController)(const GameDefinition&) = nullptr;
  std::unique_ptr<GameState> (*makeState)() = nullptr;
};

template <class Root, class Controller, class State>
GameClasses gameClasses() {
  return {[]() -> std::unique_ptr<ModuleRoot> { return std::make_unique<Root>(); },
          [](const GameDefinition& def) -> std::unique_ptr<GameController> { return std::make_unique<Controller>(def); },
          []() -> std::unique_ptr<GameState> { return std::make_unique<State>(); }};
}

// Where each of a game's tables comes from; a table the game does not have stays null (empty).
struct TableSources {
  std::vector<std::string> (*strInventoryObject)() = nullptr;
  std::vector<ViewRow> (*views)() = nullptr;
  std::vector<NavRow> (*nav)() = nullptr;
  std::vector<InnerViewRow> (*innerViews)() = nullptr;
  std::vector<DropRule> (*dropRules)() = nullptr;
  std::vector<UsedUpRow> (*usedUp)() = nullptr;
  std::vector<HintRow> (*hints)() = nullptr;
};

// One file's member rows of the framework's kinds.
using RowSource = std::vector<clips::ClipRow> (*)();

// A game's own SceneClip subclass (a mechanism no kind covers), bound to its row's symbol.
struct OwnClip {
  clips::ClipRow (*row)() = nullptr;
  void (*bind)(stage::Registry&, const clips::ClipRow&, stage::Registry::Scope) = nullptr;
};

template <class T>
OwnClip ownClip(clips::ClipRow (*row)()) {
  return {row, &clips::registerClip<T>};
}

// A plain clip class of the game's own, bound to a symbol by name.
struct PlainClip {
  const char* symbol = nullptr;
  std::unique_ptr<stage::Clip> (*make)() = nullptr;
};

template <class T>
PlainClip plainClip(const char* symbol) {
  return {symbol, []() -> std::unique_ptr<stage::Clip> { return std::make_unique<T>(); }};
}

// Everything a game declares. The functions are called when the module is assembled, not before.
struct GameContent {
  int number = 0;
  std::string rootSymbol{};  // bound to the root class
  GameClasses classes{};
  ModuleSettings (*settings)() = nullptr;  // the game's own settings column
  TableSources tables{};
  std::vector<RowSource> rows{};
  std::vector<OwnClip> ownClips{};
  std::vector<PlainClip> plainClips{};
};

using Libraries = std::vector<std::shared_ptr<const stage::SymbolSource>>;

class GameModule {
 public:
  explicit GameModule(GameContent content) : content_(std::move(content)) {}
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  int number() const { return content_.number; }
  GameTables tables() const;
  // The kinds' member rows, file by file, then the rows of the game's own clip classes.
  std::vector<clips::ClipRow> clipRows() const;
  GameDefinition definition(const ModuleSettings& settings) const;
  // The definition under the game's own settings column, made at the first call.
  const GameDefinition& defaultDefinition() const;

  // Registers the game's clip classes and rows, the framework's classes and `libraries` (newest
  // last wins) into the context's scope, then builds the root; `def` must outlive the module.
  // Null (with a trace) when the root cannot be made.
  std::unique_ptr<ModuleRoot> create(contract::ModuleContext& context, const GameDefinition& def,
                                     const Libraries& libraries) const;
  // The module file's root: the pack embedded under `pack`, the default definition. Null (with a
  // trace) when the pack cannot be read.
  std::unique_ptr<ModuleRoot> createEmbedded(contract::ModuleContext& context, std::string_view pack) const;

 private:
  GameContent content_;
  mutable std::once_flag defaultMade_;
  mutable std::optional<GameDefinition> default_;
};

}  // namespace mv::framework

// Defines the module file's entry for `module_` (a const GameModule&) with its pack embedded as
// `pack_` (the <LIB>_GAME_PACK name of mirevault_game_module).
#define MV_GAME_MODULE_ENTRY(module_, pack_)                                                     \
  namespace {                                                                                    \
  std::unique_ptr<mv::framework::ModuleRoot> mvCreateGameRoot(mv::contract::ModuleContext& ctx) { \
    return (module_).createEmbedded(ctx, (pack_));                                               \
  }                                                                                              \
  }                                                                                              \
  MV_MODULE_ENTRY((module_).number(), mvCreateGameRoot)
