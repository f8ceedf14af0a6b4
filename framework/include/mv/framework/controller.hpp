#pragma once
// The game controller: one clip whose labelled frames are every screen and view of a game. The
// members are split by concern: screens, clock, pause and sound (screens.cpp), inventory
// (inventory.cpp), navigation and view scripts (navigation.cpp), item use (item_use.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mv/contract/module.hpp"
#include "mv/framework/clips/clip_host.hpp"
#include "mv/framework/hints.hpp"
#include "mv/framework/settings.hpp"
#include "mv/framework/state.hpp"
#include "mv/framework/tables.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/text_field.hpp"

namespace mv::framework {

class ModuleRoot;
class InventorySlot;

// Everything a game supplies: its settings column, its tables and its state class.
struct GameDefinition {
  ModuleSettings settings;
  GameTables tables;
  std::function<std::unique_ptr<GameState>()> makeState;
};

class GameController : public contract::GameController, public clips::ClipHost {
 public:
  explicit GameController(const GameDefinition& definition);
  ~GameController() override;

  const ModuleSettings& settings() const { return def_.settings; }
  const GameTables& tables() const { return def_.tables; }
  GameState& state() { return *state_; }
  template <class T>
  T& stateAs() { return static_cast<T&>(*state_); }
  amf::Object& record() { return *sharedobj.data; }

  // The module root (parent) and the hub it was bound to; null before getAccess.
  ModuleRoot* moduleRoot() const;
  contract::Hub* hub() const;

  // ---- Screens, record and lifecycle (screens.cpp)
  void call();
  void clean() override;
  void sharedfun();
  void playfn1(stage::Event& e);  // Play (and the popup's Play when it starts over)
  void playfn(stage::Event& e) { playfn1(e); }
  void continuefun(stage::Event& e);
  void backfn(stage::Event& e);
  void startgame();
  void interaction();
  void timerfun();
  void pauseGame(stage::Event& e);
  void soundreset() override;
  void playsound(std::string_view name) override;
  void btnsound();
  void soundActions(stage::Event& e);
  void removel() override;
  void playagnfn(stage::Event& e);
  void ff(stage::Event& e);
  void updateCoins();
  void sFun();
  void rFun();
  void checkRFun();
  void shared_object();
  // Hooks of the second revision; empty here.
  virtual void timerFun(int /*minutes*/, int /*seconds*/) {}
  virtual void callApp() {}
  // The end of the final animation, called from its end frame with the clip as `owner`: after
  // the game's end delay (a delay of the clip's, so it dies with it) input is unlocked, the game
  // stops (removel), the record is cleared where the game does so, and "cong" shows.
  void finishGame(stage::DisplayObject& owner);
  // The popup's own buttons.
  void popupPlay();
  void popupContinue();

  // The clock text for a count of seconds ("00:01", "62:05").
  static std::string clockText(std::int32_t seconds);
  // scoreBonus + round(1,000,000 / seconds), halves up; 0 seconds count as 1.
  static std::int64_t score(std::int64_t seconds, std::int32_t bonus);

  // ---- Inventory (inventory.cpp)
  // False when no slot is free: then nothing happens and input stays as it was.
  bool clickFunction(int item, std::string_view flag) override;
  int checkEmpyplace() const;
  void OncompleteFunction(int slot, int item, stage::Clip* flyIn, const std::string& flag);
  void OncompleteFunction1();
  void visiblefalse(int item) override;
  void visibletrue(int item) override;
  void rearrange();
  void restore();
  void hideinventary();
  void mouseOver(stage::Event& e);
  void mouseOut(stage::Event& e);
  void ScrollbarContentExampleView();
  void update(double fraction);
  double scrollOverflow() const;  // how far the filled slots reach below the scroll window
  InventorySlot* slot(int k) const;  // i<k> of mcContainer
  stage::Clip* mcContainer() const;
  bool placed(int k) const;
  int slotCount() const { return inventaryitemcount; }

  // ---- Navigation and view scripts (navigation.cpp)
  void zoomFun(stage::Event& e);
  // Goes to a view label; a label the timeline lacks is ignored. True when it jumped.
  bool gotoView(std::string_view label) override;
  bool hasView(std::string_view label) const;
  // Runs fn after ms unless the controller has shown another view by then.
  void delayInView(std::int64_t ms, std::function<void()> fn);
  std::uint64_t viewVisit() const { return viewVisit_; }

  // ---- Item use (item_use.cpp)
  void downFun(stage::Event& e);
  void upFun(stage::Event& e);
  void upFun1(stage::Event& e);
  bool checkvariables(int count, std::string_view prefix) override;
  void inerwindowfun();
  void innerWindowFunc() { inerwindowfun(); }
  void closeRows();

  // ---- Hint buttons (hints.cpp)
  HintButtons& hints() { return *hints_; }
  void roll1fun1(stage::Event& e) { hints_->roll1fun1(e); }
  void roll1puzfun1(bool ok = true) { hints_->roll1puzfun1(ok); }
  // A scene clip completed the hint's step (the clip host's hideHint).
  void hideHint(int n) override { hints_->hideHint(n); }

  // ---- Helpers for clips and rules
  // Sets a flag in the state class and the record at once.
  void saveFlag(std::string_view name, bool v = true) override;
  bool getFlag(std::string_view name) override { return state_->getFlag(name); }
  // Text and number fields as text, for the kinds that save a label or a count.
  std::string getValue(std::string_view name) override;
  void saveValue(std::string_view name, const std::string& value) override;
  void enablefalse() override { state_->enablefalse(); }
  void enabletrue() override { state_->enabletrue(); }
  stage::DisplayObject* viewObject(std::string_view path) override { return findByPath(path); }
  bool holds(const Condition& condition);
  stage::Clip* clipAt(std::string_view path) const;
  stage::TextField* textAt(std::string_view name) const;
  std::string_view label() const override { return currentLabel(); }

  // ---- Fields
  bool sount = false;
  stage::TimerId id = 0;  // the clock
  std::string min, sec;
  GameController* mcCustom = nullptr;
  contract::Hub* Mc_root = nullptr;
  std::string Arrowsnd;  // the button sound's library name
  std::vector<std::string> strInventoryObject;
  double nums = 0;
  std::vector<double> posXarray, posYarray;
  int inventaryitemcount = 0;
  stage::Weak<InventorySlot> globalMc;
  bool clicked = false;
  std::string backFrame, lastFrame, lastobj;

 protected:
  void onConstructed() override;
  // A view's script: the table row's pattern. Games may add to it.
  virtual void viewScript(const ViewRow& row);

 private:
  void startView();
  void instView();
  void gameView();
  void congView();
  void onView(std::string_view label);
  // The click router acts on a tap of an object of this name (a hotspot, a room or back button).
  bool routesTap(std::string_view name) const;
  // Button mode (the hand) on every object below `node` that the router acts on.
  void markTappables(stage::DisplayObject& node);
  void runAction(const ViewAction& a);
  void setupHint(int n);
  void takePickup(stage::Event& e);
  void endDrag(stage::Event& e);
  void setPopupLanguage();
  void showItemName(bool shown);
  void fireDrop(const DropRule& rule, InventorySlot& dragged, int slotNum);
  void react(const Reaction& r);
  bool validResume(std::string_view label) const;

  const GameDefinition& def_;
  std::unique_ptr<GameState> state_;
  std::vector<char> placed_;    // 1-based
  std::vector<char> reserved_;  // slots a flight is heading for
  std::uint64_t viewVisit_ = 0;
  std::unique_ptr<HintButtons> hints_;
};

// The controller above `obj` (or obj itself); null when there is none.
GameController* findController(stage::DisplayObject* obj);

}  // namespace mv::framework
