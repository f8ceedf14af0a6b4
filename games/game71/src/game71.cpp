// GameMc_71, the definition and the module's registration.
#include "game71/game71.hpp"

#include "game71/computer.hpp"
#include "mv/stage/stage.hpp"

namespace game71 {

namespace fw = mv::framework;

GameMc_71::GameMc_71() : GameController(defaultDefinition()) {}

fw::GameDefinition definition(const fw::ModuleSettings& settings) {
  fw::GameDefinition d;
  d.settings = settings;
  d.tables = tables();
  d.makeState = [] { return std::make_unique<Data_71>(); };
  return d;
}

const fw::GameDefinition& defaultDefinition() {
  static const fw::GameDefinition def = definition(moduleSettings());
  return def;
}

std::unique_ptr<fw::ModuleRoot> createGame71Module(
    mv::contract::ModuleContext& context, const fw::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries) {
  fw::clips::registerClips(context.stage->registry(), clipRows(), context.scope);
  fw::clips::ClipRow computer;
  computer.symbol = "ui_403";
  computer.view = "zoom54";
  fw::clips::registerClip<ComputerMc>(context.stage->registry(), computer, context.scope);
  fw::ModuleDeclaration decl;
  decl.gameNumber = kGameNumber;
  decl.rootSymbol = "Game71";
  decl.controllerClass = def.settings.controllerClass();
  decl.slotClass = def.settings.slotClass;
  decl.makeRoot = [] { return std::make_unique<Game71>(); };
  const fw::GameDefinition* d = &def;
  decl.makeController = [d] { return std::make_unique<GameMc_71>(*d); };
  return fw::createModule(context, decl, libraries);
}

}  // namespace game71
