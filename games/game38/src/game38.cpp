// GameMc_38, the definition and the module's registration.
#include "game38/game38.hpp"

#include "mv/stage/stage.hpp"

namespace game38 {

namespace fw = mv::framework;

GameMc_38::GameMc_38() : GameController(defaultDefinition()) {}

fw::GameDefinition definition(const fw::ModuleSettings& s) {
  fw::GameDefinition d;
  d.settings = s;
  d.tables = tables();
  d.makeState = [] { return std::make_unique<Data_38>(); };
  return d;
}

const fw::GameDefinition& defaultDefinition() {
  static const fw::GameDefinition def = definition(moduleSettings());
  return def;
}

std::vector<fw::clips::ClipRow> clipRows() {
  std::vector<fw::clips::ClipRow> rows;
  for (auto part : {pickupRows, lockRows, boardRows, targetRows, sceneryRows})
    for (fw::clips::ClipRow& r : part()) rows.push_back(std::move(r));
  return rows;
}

std::unique_ptr<fw::ModuleRoot> createGame38Module(
    mv::contract::ModuleContext& context, const fw::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries) {
  fw::clips::registerClips(context.stage->registry(), clipRows(), context.scope);
  fw::ModuleDeclaration decl;
  decl.gameNumber = kGameNumber;
  decl.rootSymbol = "Game38";
  decl.controllerClass = def.settings.controllerClass();
  decl.slotClass = def.settings.slotClass;
  decl.makeRoot = [] { return std::make_unique<Game38>(); };
  const fw::GameDefinition* d = &def;
  decl.makeController = [d] { return std::make_unique<GameMc_38>(*d); };
  return fw::createModule(context, decl, libraries);
}

}  // namespace game38
