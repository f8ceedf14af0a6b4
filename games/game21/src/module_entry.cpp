// Game 21's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game21/game21.hpp"
#include "mv/stage/library.hpp"

namespace {

std::unique_ptr<mv::framework::ModuleRoot> createRoot(mv::contract::ModuleContext& context) {
  auto game = mv::stage::Library::fromEmbedded(GAME21_GAME_PACK);
  if (!game) return nullptr;
  return game21::createGame21Module(context, game21::defaultDefinition(), {*game});
}

}  // namespace

MV_MODULE_ENTRY(game21::kGameNumber, createRoot)
