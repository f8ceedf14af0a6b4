#pragma once
// The module root: keeps the hub and the language, holds the controller as `gameMc`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mv/contract/entry.hpp"
#include "mv/contract/module.hpp"
#include "mv/stage/library.hpp"

namespace mv::framework {

class GameController;

class ModuleRoot : public contract::ModuleRoot {
 public:
  explicit ModuleRoot(int gameNumber) : WalkThrough_url_no(gameNumber) {}

  void getAccess(contract::Hub& hub, amf::ObjectPtr options, std::string_view language) override;
  contract::GameController* gameMc() override;
  GameController* controller() const;

  contract::Hub* parentContainer = nullptr;
  amf::ObjectPtr obj;
  bool ycon = true;
  amf::ObjectPtr bbj = amf::Object::create();
  std::string languge = "english";
  int WalkThrough_url_no;

 protected:
  void onConstructed() override;
};

// What a module declares: its number, the symbol of its root, its controller class and how to
// make the root object, and the libraries it brings.
struct ModuleDeclaration {
  int gameNumber = 0;
  std::string rootSymbol;       // bound to the root class
  std::string controllerClass;  // GameMc_<s>
  std::function<std::unique_ptr<stage::Clip>()> makeRoot;
  std::function<std::unique_ptr<stage::Clip>()> makeController;
  std::string slotClass;        // symbol of the inventory slot clip
};

// Registers the framework's classes, the module's classes and `libraries` (newest last wins)
// into the context's scope, then builds the root. Null when something is missing.
std::unique_ptr<ModuleRoot> createModule(contract::ModuleContext& context, const ModuleDeclaration& decl,
                                         const std::vector<std::shared_ptr<const stage::SymbolSource>>& libraries);

// The framework's UI clip classes, bound by symbol name.
void registerFrameworkClasses(stage::Registry& registry, stage::Registry::Scope scope);

}  // namespace mv::framework
