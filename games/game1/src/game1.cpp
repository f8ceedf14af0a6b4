// GameMc_20, the definition and the module's registration.
#include "game1/game1.hpp"

#include "mv/stage/stage.hpp"

namespace game1 {

namespace fw = mv::framework;

GameMc_20::GameMc_20() : GameController(defaultDefinition()) {}

fw::GameDefinition definition(const fw::ModuleSettings& settings) {
  fw::GameDefinition d;
  d.settings = settings;
  d.tables = tables();
  d.makeState = [] { return std::make_unique<Data_1>(); };
  return d;
}

const fw::GameDefinition& defaultDefinition() {
  static const fw::GameDefinition def = definition(moduleSettings());
  return def;
}

std::unique_ptr<fw::ModuleRoot> createGame1Module(
    mv::contract::ModuleContext& context, const fw::GameDefinition& def,
    const std::vector<std::shared_ptr<const mv::stage::SymbolSource>>& libraries) {
  fw::clips::registerClips(context.stage->registry(), clipRows(), context.scope);
  fw::ModuleDeclaration decl;
  decl.gameNumber = kGameNumber;
  decl.rootSymbol = "Game1";
  decl.controllerClass = def.settings.controllerClass();
  // Game 1's slots are plain clips; the framework makes them from containermc_20.
  decl.slotClass = def.settings.slotClass.empty() ? "containermc_" + std::to_string(def.settings.classSuffix)
                                                  : def.settings.slotClass;
  decl.makeRoot = [] { return std::make_unique<Game1>(); };
  const fw::GameDefinition* d = &def;
  decl.makeController = [d] { return std::make_unique<GameMc_20>(*d); };
  return fw::createModule(context, decl, libraries);
}

}  // namespace game1
