#pragma once
// The scene-clip kinds. Each is one mechanism; its members differ only by their rows (header and the
// kind's configuration, kind_configs.hpp). Sources by family: scenery_kinds.cpp, lock_kinds.cpp,
// board_kinds.cpp.
#include <string>
#include <vector>

#include "mv/framework/clips/scene_clip.hpp"

namespace mv::framework::clips {

// A pick-up on its own: frame 1 stops and wires its reward children.
class PickupMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::Pickup& cfg() const { return config<kind::Pickup>(); }
 protected:
  void build() override;
};

// Invisible once the watched taken flag is set; does not stop.
class TakenMarkerMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::TakenMarker& cfg() const { return config<kind::TakenMarker>(); }
 protected:
  void build() override;
};

// Tap to open: the row's click stage, then the outcome on the done frame. A CheckItemMc is a
// click-open member whose done frame reports to its holder (reportsToHolder).
class ClickOpenMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::ClickOpen& cfg() const { return config<kind::ClickOpen>(); }
 protected:
  void build() override;
  void showOutcome() override;
};
using CheckItemMc = ClickOpenMc;

// A one-shot animation started by the game's state; its done flag is saved on its last frame.
class ReactionMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::Reaction& cfg() const { return config<kind::Reaction>(); }
 protected:
  void build() override;
};

// Two states: the done state once the flag is set.
class StateViewMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::StateView& cfg() const { return config<kind::StateView>(); }
 protected:
  void build() override;
};

// Plays as soon as it is shown; its Goto effects send the controller on.
class TransitionMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::Transition& cfg() const { return config<kind::Transition>(); }
};

// The way out: after its end frame and the game's end delay it unlocks, runs removel and sends
// the controller to "cong".
class FinalAnimMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::FinalAnim& cfg() const { return config<kind::FinalAnim>(); }
 protected:
  void build() override;
  void showOutcome() override;
};

// Takes no pointer input, so taps reach what lies beneath.
class PassThroughMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::PassThrough& cfg() const { return config<kind::PassThrough>(); }
 protected:
  void build() override;
};

// A code lock: dials N1..N10 (or step buttons) stepped without wrapping; opens when every dial
// shows its target and the gate holds.
class DialLockMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::DialLock& cfg() const { return config<kind::DialLock>(); }
  stage::Clip* dial(int k) const;  // N<k>
  int dialCount() const;
 protected:
  void build() override;
 private:
  void activate();
  void onDial(stage::Event& e);
  void onStep(stage::Event& e);
  void step(stage::Clip& dial);
  void check();
  void open();
  bool live_ = false;
};

// Presses in a required number or order: counter, step sequence, press set.
class SequenceLockMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::SequenceLock& cfg() const { return config<kind::SequenceLock>(); }
  int count(int k) const { return k == 1 ? count1_ : count2_; }
 protected:
  void build() override;
 private:
  void onPress(stage::Event& e);
  void checkcount();
  void enterStep(int k);
  void onStepPress(stage::Event& e);
  void onSetPress(stage::Event& e);
  int firstStepFrame() const;  // the step form's first button: firstStep, else frame 2
  int count1_ = 0, count2_ = 0;
  bool opened_ = false;
};

// A plate moved through fixed stops by taps on its child `plat`; the label it rests on is saved.
class StepperMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::Stepper& cfg() const { return config<kind::Stepper>(); }
 protected:
  void build() override;
 private:
  void plat_fun(stage::Event& e);
  void rest();
};

// A board filled by drop rules. Game 1 form: its sockets call checkhitfun from their last
// frames; games 38 and 71: the rule completes it, the board only restores and shows the outcome.
class SlotBoardMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::SlotBoard& cfg() const { return config<kind::SlotBoard>(); }
  void checkhitfun();
 protected:
  void build() override;
 private:
  bool completed_ = false;
};

// A socket of a board.
class SlotMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::Slot& cfg() const { return config<kind::Slot>(); }
 protected:
  void build() override;
  void showOutcome() override;
};

// Waits until all its items have been tapped.
class CheckHolderMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::CheckHolder& cfg() const { return config<kind::CheckHolder>(); }
  void check();
 protected:
  void build() override;
};

// Reacts when a drop rule fires on it; staged targets come up at their first stage not done.
class DropTargetMc : public SceneClip {
 public:
  using SceneClip::SceneClip;
  const kind::DropTarget& cfg() const { return config<kind::DropTarget>(); }
 protected:
  void build() override;
};

}  // namespace mv::framework::clips
