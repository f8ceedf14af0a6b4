#pragma once
// The module's interface clips: pause panel, hub buttons, language-framed clips, button markers,
// the pass-through overlay, the saved-game popup, the inventory slot and the scrollbar holder.
#include <string>

#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/scroll_bar.hpp"

namespace mv::framework {

class ModuleRoot;
ModuleRoot* findRoot(stage::DisplayObject* obj);
// Shows the frame labelled `language` on the clip and on its child clips that have one.
void showLanguage(stage::Clip& clip, std::string_view language);

class PausePanelMc : public stage::Clip {
 public:
  void resetpause(stage::Event& e);
 protected:
  void onConstructed() override;
};

class LangButtonMc : public stage::Clip {
 public:
  void lan_btnfn(stage::Event& e);
 protected:
  void onConstructed() override;
};

class ShareButtonMc : public stage::Clip {
 public:
  void faceFun(stage::Event& e);
 protected:
  void onConstructed() override;
};

class LangFrameMc : public stage::Clip {
 protected:
  void onConstructed() override;
};

class WalkthroughButtonMc : public stage::Clip {
 public:
  void faceFun(stage::Event& e);
 protected:
  void onConstructed() override;
};

class MainMenuButtonMc : public stage::Clip {
 public:
  void ff(stage::Event& e);
 protected:
  void onConstructed() override;
};

class RatingButtonMc : public stage::Clip {
 public:
  void faceFun(stage::Event& e);
 protected:
  void onConstructed() override;
};

// Hand cursor on frame 1; `stops` says whether it rests there.
class ButtonModeMc : public stage::Clip {
 public:
  explicit ButtonModeMc(bool stops) : stops_(stops) {}
 protected:
  void onConstructed() override;
 private:
  bool stops_;
};

class PassThroughMc : public stage::Clip {
 protected:
  void onConstructed() override;
};

class StartPopupMc : public stage::Clip {
 public:
  void playfn1(stage::Event& e);
  void continuefun(stage::Event& e);
 protected:
  void onConstructed() override;
};

// An inventory slot: stops on frame 1, carries the name of the item it shows.
class InventorySlot : public stage::Clip {
 public:
  std::string strName;
 protected:
  void onConstructed() override;
};

// Holds the stage's scroll bar that drives the inventory (`mcScrollbar`).
class ScrollbarMc : public stage::Clip {
 public:
  // onChange gets the fraction the player asks for; step answers the fraction one slot is worth.
  void init(std::function<void(double)> onChange, std::function<double()> step = {});
  stage::ScrollBar* bar() const { return bar_; }
 protected:
  void onConstructed() override;
 private:
  void stepBy(double direction);
  stage::ScrollBar* bar_ = nullptr;
  std::function<void(double)> onChange_;
  std::function<double()> step_;
};

}  // namespace mv::framework
