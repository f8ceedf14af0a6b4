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

// The framework's UI clip classes, bound by symbol name.
void registerFrameworkClasses(stage::Registry& registry, stage::Registry::Scope scope);

}  // namespace mv::framework
