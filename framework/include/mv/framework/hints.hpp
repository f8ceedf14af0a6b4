#pragma once
// Hint buttons: the library clip `HintButtonMc` and the controller's hint mechanism `HintButtons`
// (set-up by view scripts, taps, payment through the hub, hiding by scene clips).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "mv/amf/object.hpp"
#include "mv/contract/hub.hpp"
#include "mv/framework/tables.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"
#include "mv/stage/registry.hpp"

namespace mv::framework {

class GameController;
class GameState;

// `hint<N>`: frame 1 closed, frame 2 open, child `reduced` the badge. The badge shows the price
// where hints are paid and its frame "free" where they are not: a free hint announces no price.
class HintButtonMc : public stage::Clip {
 public:
  static constexpr int kClosed = 1;
  static constexpr int kOpen = 2;
  static constexpr int kMaxHint = 30;  // roll1 .. roll30

  // N of an instance name "hint<N>" with N in 1..kMaxHint; 0 for any other name.
  static int numberOf(std::string_view name);

  // The same operations for any clip placed as a hint button (also one not bound to this class).
  static bool isOpen(const stage::Clip& button) { return button.currentFrame() == kOpen; }
  static void setBadge(stage::Clip& button, bool shown);
  static bool badgeShown(const stage::Clip& button);
  // The badge at its frame "price" (paid hints) or "free"; a badge without those frames stays as drawn.
  static void setBadgePaid(stage::Clip& button, bool paid);
  // Where the game's picture of hint N (its symbol "HintCard<N>", drawn in the card's space) lies
  // on the open button: the card's top-left corner.
  static constexpr double kCardX = -328, kCardY = -22;

 protected:
  void onConstructed() override;

 private:
  // The open card shows the hint's picture; the closed button hides it.
  void showCard(bool open);
};

// What the hint mechanism needs of the controller.
class HintHost {
 public:
  virtual ~HintHost() = default;
  // Setting `hintsCharged`: the first opening is paid for and remembered in roll<N>.
  virtual bool hintsCharged() const = 0;
  // The state class (roll<N>, hintnum, the input lock) and the progress record.
  virtual GameState& hintState() = 0;
  virtual amf::Object& hintRecord() = 0;
  // Null while the module is not bound to a hub.
  virtual contract::Hub* hintHub() = 0;
  // txtCoins := the hub's totalCoins.
  virtual void updateCoins() = 0;
  virtual bool holds(const Condition& condition) = 0;
  // The HintTable row of hint N; null when the table has none.
  virtual const HintRow* hintRow(int n) = 0;
  // The button hint<N> on the controller's current view; null when the view has none.
  virtual stage::Clip* hintButton(int n) = 0;
};

// Owned by the controller. Listeners and hub callbacks are tied to this object's lifetime: once
// it is gone (the module removed) a late payment callback does nothing.
class HintButtons : public stage::Owner {
 public:
  explicit HintButtons(HintHost& host);
  // For a framework controller: the host is an adapter over its members.
  explicit HintButtons(GameController& controller);
  ~HintButtons() override;
  HintButtons(const HintButtons&) = delete;
  HintButtons& operator=(const HintButtons&) = delete;

  // View script, at every entry: hint<N> visible exactly while its row's condition holds (no row:
  // visible), closed, hand cursor, click wired to roll1fun1, badge shown unless roll<N> is set.
  void setup(int n);
  // A scene clip completed the hint's step: hint<N> hidden until its view is set up again.
  void hideHint(int n);

  // Click handler of every hint button.
  void roll1fun1(stage::Event& e);
  // A tap on a hint button (what roll1fun1 does with the button it was given).
  void tap(stage::Clip& button);
  // The hub's answer for the hint `hintnum`: input on again; when ok, the hint opens and is
  // bought; the coin text is refreshed either way.
  void roll1puzfun1(bool ok = true);

  bool bought(int n);

 private:
  void buy(int n);
  void askHub(contract::Hub& hub);

  std::unique_ptr<HintHost> ownedHost_;
  HintHost& host_;
};

// Binds HintButtonMc to its library symbol.
void registerHintClasses(stage::Registry& registry, stage::Registry::Scope scope);

}  // namespace mv::framework
