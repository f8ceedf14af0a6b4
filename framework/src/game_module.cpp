/*
 * Turns a game's content record into its tables, clip rows and definition, and builds the running
 * module from them. create() registers the game's classes, the libraries and the framework's
 * classes under the context's scope, and only then instantiates the root symbol, which needs them.
 * The default definition is made once and kept in the module, because the registered controller
 * factory refers to it later.
 */
#include "mv/framework/game_module.hpp"

#include "mv/framework/ui_clips.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework {

namespace {

// A null source stands for a table the game does not have and yields no rows.
template <class Row>
std::vector<Row> rowsOf(std::vector<Row> (*source)()) {
  return source ? source() : std::vector<Row>{};
}

std::vector<clips::ClipRow> kindRows(const std::vector<RowSource>& sources) {
  std::vector<clips::ClipRow> rows;
  for (RowSource source : sources) {
    for (clips::ClipRow& r : source()) rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

GameTables GameModule::tables() const {
  // The values fill GameTables by position, so their order must follow its members.
  const TableSources& s = content_.tables;
  return {rowsOf(s.strInventoryObject), rowsOf(s.views),  rowsOf(s.nav),  rowsOf(s.innerViews),
          rowsOf(s.dropRules),          rowsOf(s.usedUp), rowsOf(s.hints)};
}

std::vector<clips::ClipRow> GameModule::clipRows() const {
  std::vector<clips::ClipRow> rows = kindRows(content_.rows);
  for (const OwnClip& own : content_.ownClips) rows.push_back(own.row());
  return rows;
}

GameDefinition GameModule::definition(const ModuleSettings& settings) const {
  return {settings, tables(), content_.classes.makeState};
}

const GameDefinition& GameModule::defaultDefinition() const {
  // Built on first use, once even with several threads calling; later calls return the same
  // object, which lives as long as the module.
  std::call_once(defaultMade_, [this] { default_ = definition(content_.settings()); });
  return *default_;
}

std::unique_ptr<ModuleRoot> GameModule::create(contract::ModuleContext& context, const GameDefinition& def,
                                               const Libraries& libraries) const {
  if (!context.stage) return nullptr;
  stage::Registry& registry = context.stage->registry();
  for (const PlainClip& plain : content_.plainClips) registry.registerClass(plain.symbol, plain.make, context.scope);
  clips::registerClips(registry, kindRows(content_.rows), context.scope);
  for (const OwnClip& own : content_.ownClips) own.bind(registry, own.row(), context.scope);
  for (const auto& lib : libraries) {
    if (lib) registry.addSource(lib, context.scope);
  }
  registerFrameworkClasses(registry, context.scope);
  // Plain slots (an empty slotClass) are made from the symbol containermc_<suffix>.
  const std::string slotClass =
      def.settings.slotClass.empty() ? "containermc_" + std::to_string(def.settings.classSuffix) : def.settings.slotClass;
  registry.registerClass(slotClass, [] { return std::make_unique<InventorySlot>(); }, context.scope);
  const auto makeController = content_.classes.makeController;
  // The factory keeps def by reference, so the definition must outlive every controller creation
  // through this registration; a temporary would dangle.
  registry.registerClass(
      def.settings.controllerClass(), [makeController, &def] { return makeController(def); }, context.scope);
  registry.registerClass(content_.rootSymbol, content_.classes.makeRoot, context.scope);
  std::unique_ptr<stage::Clip> clip = registry.instantiate(content_.rootSymbol);
  // The cast comes before release(): if it fails, clip still owns the object and destroys it on
  // return. On success ownership passes to the returned pointer.
  auto* root = dynamic_cast<ModuleRoot*>(clip.get());
  if (!root) {
    stage::trace("framework: the root symbol " + content_.rootSymbol + " is not a module root");
    return nullptr;
  }
  clip.release();
  return std::unique_ptr<ModuleRoot>(root);
}

std::unique_ptr<ModuleRoot> GameModule::createEmbedded(contract::ModuleContext& context, std::string_view pack) const {
  auto library = stage::Library::fromEmbedded(pack);
  if (!library) {
    stage::trace("framework: game " + std::to_string(number()) + ": " + library.error().message());
    return nullptr;
  }
  // Uses the module's own definition, which satisfies the lifetime create() needs as long as the
  // module stays alive.
  return create(context, defaultDefinition(), {*library});
}

}  // namespace mv::framework
