// Game 38's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game38/game38.hpp"
#include "mv/stage/library.hpp"

namespace {

std::unique_ptr<mv::framework::ModuleRoot> createRoot(mv::contract::ModuleContext& context) {
  std::vector<std::shared_ptr<const mv::stage::SymbolSource>> libraries;
  auto game = mv::stage::Library::fromEmbedded(GAME38_GAME_PACK);
  if (!game) return nullptr;
  libraries.push_back(*game);
  return game38::createGame38Module(context, game38::defaultDefinition(), libraries);
}

}  // namespace

MV_MODULE_ENTRY(game38::kGameNumber, createRoot)
