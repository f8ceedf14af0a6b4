// Game 71's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game71/game71.hpp"
#include "mv/stage/library.hpp"

namespace {

std::unique_ptr<mv::framework::ModuleRoot> createRoot(mv::contract::ModuleContext& context) {
  std::vector<std::shared_ptr<const mv::stage::SymbolSource>> libraries;
  auto game = mv::stage::Library::fromEmbedded(GAME71_GAME_PACK);
  if (!game) return nullptr;
  libraries.push_back(*game);
  return game71::createGame71Module(context, game71::defaultDefinition(), libraries);
}

}  // namespace

MV_MODULE_ENTRY(game71::kGameNumber, createRoot)
