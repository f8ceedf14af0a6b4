// Game 1's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game1/game1.hpp"
#include "mv/stage/library.hpp"

namespace {

std::unique_ptr<mv::framework::ModuleRoot> createRoot(mv::contract::ModuleContext& context) {
  std::vector<std::shared_ptr<const mv::stage::SymbolSource>> libraries;
  auto game = mv::stage::Library::fromEmbedded(GAME1_GAME_PACK);
  if (!game) return nullptr;
  libraries.push_back(*game);
  return game1::createGame1Module(context, game1::defaultDefinition(), libraries);
}

}  // namespace

MV_MODULE_ENTRY(game1::kGameNumber, createRoot)
