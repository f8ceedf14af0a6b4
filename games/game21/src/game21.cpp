// GameMc_21, the definition and the module's registration.
#include "game21/game21.hpp"

#include "game21/ring_puzzle.hpp"
#include "game21/settings.hpp"
#include "mv/stage/stage.hpp"

namespace game21 {

namespace fw = mv::framework;

GameMc_21::GameMc_21() : GameController(defaultDefinition()) {}

std::vector<fw::clips::ClipRow> clipRows() {
  std::vector<fw::clips::ClipRow> rows = targetRows();
  for (auto* part : {&lockRows, &puzzleRows, &propRows}) {
    for (fw::clips::ClipRow& r : (*part)()) rows.push_back(std::move(r));
  }
  return rows;
}

fw::GameDefinition definition(const fw::ModuleSettings& settings) {
  fw::GameDefinition d;
  d.settings = settings;
  d.tables = tables();
  d.makeState = [] { return std::make_unique<Data_21>(); };
  return d;
}

const fw::GameDefinition& defaultDefinition() {
  static const fw::GameDefinition def = definition(moduleSettings());
  return def;
}

std::unique_ptr<fw::ModuleRoot> createGame21Module(
    mv::contract::ModuleContext& context, const fw::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries) {
  fw::clips::registerClips(context.stage->registry(), clipRows(), context.scope);
  fw::clips::registerClip<RingPuzzleMc>(context.stage->registry(), ringRow(), context.scope);
  fw::ModuleDeclaration decl;
  decl.gameNumber = kGameNumber;
  decl.rootSymbol = "Game21";
  decl.controllerClass = def.settings.controllerClass();
  decl.slotClass = def.settings.slotClass;
  decl.makeRoot = [] { return std::make_unique<Game21>(); };
  const fw::GameDefinition* d = &def;
  decl.makeController = [d] { return std::make_unique<GameMc_21>(*d); };
  return fw::createModule(context, decl, libraries);
}

}  // namespace game21
