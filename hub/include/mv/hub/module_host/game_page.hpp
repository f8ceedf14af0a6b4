#pragma once
// The game page "gamepage": loading display, failure and retry, hand-over through getAccess,
// completion with the more-games panel, the language change from inside a game and the way
// back to the section screen. HubRoot owns one and calls it from its "gamepage" frame script
// and from its hub members.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mv/amf/object.hpp"
#include "mv/contract/contract.hpp"
#include "mv/hub/http_client.hpp"
#include "mv/hub/module_host/module_loader.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/owner.hpp"

namespace mv::stage {
class Stage;
}

namespace mv::hub {

// What the game page needs of the hub.
class GamePageHost {
 public:
  virtual ~GamePageHost() = default;

  // The hub members a module uses (HubRoot itself).
  virtual contract::Hub& hub() = 0;
  // The container holding the game page's instances (MC, LoaderBar1, LoaderBar, loadTxt,
  // txtInfo1, refresBtn, languagePanel, Titlecontinue5, socialPopUps).
  virtual stage::Container& gamePage() = 0;
  virtual stage::Stage& stage() = 0;
  virtual HttpClient& http() = 0;
  // Where shipped modules are and which digests fetched ones must match.
  virtual const ModuleSources moduleSources() = 0;

  virtual int ssst() const = 0;
  virtual std::string urlstr() const = 0;
  virtual std::string languge() const = 0;
  virtual std::string currentLevel() const = 0;

  // Files `record` as Game<ssst> (when given) and writes the save file.
  virtual void storeData1(amf::ObjectPtr record) = 0;
  // The completed map (`sharedobj.data`).
  virtual amf::ObjectPtr completedMap() = 0;
  // Sets a key of the save object (no write).
  virtual void setSaveKey(std::string_view key, amf::Value value) = 0;
  // Shows the hub screen with this label.
  virtual void showScreen(std::string_view label) = 0;
  virtual void stopAllSound() = 0;
  virtual void requestFullScreenAd() = 0;
  virtual void checkRFun() = 0;
  // Sends the earn-coins and payment panels' texts to the current language.
  virtual void relocalisePanels() {}
  // A module was added to MC (true) or removed from it (false).
  virtual void moduleShown(bool /*shown*/) {}
};

class HubGate;

class GamePage : public stage::Owner {
 public:
  static constexpr double kMoreX = 45, kMoreY = 320;
  static constexpr int kLoadFrame = 110, kBarEndFrame = 130;

  explicit GamePage(GamePageHost& host);
  ~GamePage() override;
  GamePage(const GamePage&) = delete;
  GamePage& operator=(const GamePage&) = delete;

  // The "gamepage" frame script.
  void setUp();
  // Leaves the page without MainMenu (the hub goes elsewhere): the load stops, a module goes.
  void leave();

  void Llod();
  void progressListener(const HttpProgress& progress);
  void ErrorOnLoading(const std::string& error);
  void refFun();
  void loadComple(LoadedModule& module);
  void shared_object(int n);
  void More_object();
  void EnterFun();
  void main_langfun();
  void Titlecontinuefun15();
  void MainMenu();

  // Pause and continue for the hub's pause popup: the clock of a loaded module stops and its
  // record is filed; soundreset on continue.
  void pauseModule();
  void resumeModule();

  // A module is loaded while MC has a child.
  bool moduleLoaded() const;
  contract::ModuleRoot* MainRefMc() const { return root_.get(); }
  contract::GameController* gameMc() const;
  stage::Clip* More() const { return more_.get(); }
  const std::string& strUrl() const { return strUrl_; }
  amf::ObjectPtr obj() const { return obj_; }
  ModuleLoader* loader() const { return loader_.get(); }
  const std::string& lastError() const { return lastError_; }

 private:
  stage::DisplayObject* instance(std::string_view name) const;
  stage::Clip* clipInstance(std::string_view name) const;
  stage::Container* mc() const;
  void show(std::string_view name, bool visible) const;
  void removeModule();
  void takeMoreAway();
  void watchGameMc();

  GamePageHost& host_;
  std::string strUrl_;
  std::unique_ptr<ModuleLoader> loader_;
  amf::ObjectPtr obj_;
  stage::Weak<contract::ModuleRoot> root_;
  stage::Weak<stage::Clip> more_;
  stage::Weak<contract::GameController> watched_;
  std::shared_ptr<HubGate> gate_;
  std::vector<std::pair<stage::Weak<contract::ModuleRoot>, std::shared_ptr<HubGate>>> retiredGates_;
  stage::Registry::Scope scope_ = stage::Registry::kAppScope;
  std::shared_ptr<ModuleLibrary> library_;
  std::string lastError_;
};

}  // namespace mv::hub
