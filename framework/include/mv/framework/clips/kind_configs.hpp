#pragma once
// One small configuration per clip kind: what a member of that kind says about itself beyond the
// header every row shares (clip_row.hpp). Frames a kind acts on are named by the labels and cues
// of the member's timeline (`doneAt`, effects), so the timeline's generator stays their one source.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mv/framework/clips/clip_parts.hpp"

namespace mv::framework::clips::kind {

// PickupMc: frame 1 stops and wires the row's rewards.
struct Pickup {};

// TakenMarkerMc: invisible once `flag` is set.
struct TakenMarker {
  std::string flag{};
};

// ClickOpenMc (and CheckItemMc): the tap stage, then the outcome on the done frame.
struct ClickOpen {
  ClickStage click{};
  std::vector<EntryRule> entry{};  // tested first on entry
  std::string doneAt{};            // label or cue of the outcome's frame; "": the frame of click.done
  std::string doneFlag{};          // saved on the done frame
  bool reportsToHolder = false;  // CheckItemMc: the done frame runs the holder's check
};

// ReactionMc: a one-shot animation started by `gate`; `flag` marks it done.
struct Reaction {
  std::string flag{};
  Condition gate{};
  bool stopsOnEntry = true;  // false: plays as soon as it is shown
  std::vector<EntryRule> entry{};
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
};

// StateViewMc: the done state once `flag` is set.
struct StateView {
  std::string flag{};
  std::vector<EntryRule> entry{};
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
};

// TransitionMc: plays when shown; its Goto effects send the controller on.
struct Transition {};

// FinalAnimMc: the way out; after its last frame and `delayMs` the game ends.
struct FinalAnim {
  std::string flag{};
  bool stopsOnEntry = true;
  std::vector<EntryRule> entry{};
  Go done = Go::last();
  std::string hitZone{};        // the child the drop rules test ("" when the zone is elsewhere)
  std::int64_t delayMs = 0;   // after the end frame
  bool clearsRecord = false;  // the record is cleared before "cong"
};

// PassThroughMc: takes no pointer input.
struct PassThrough {
  bool stopsOnEntry = true;
};

// DialLockMc: dials N1..N<n> (or step buttons) that open at `targets` while `gate` holds.
struct DialLock {
  std::string flag{};
  Condition gate{};
  std::vector<int> targets{};           // the frame each dial must show, N1 first
  std::vector<std::string> buttons{};   // step buttons, one per dial (none: the dials are tapped)
  std::string dialSound{};
  bool dialsNeedGateOnEntry = false;  // game 1: dials dead unless the gate held on entry
  std::vector<int> removeOnOpen{};      // items removed by the check
  bool saveBeforeRemoval = false;     // order of the opening
  std::int64_t delayMs = 0;           // from the check to the opening
  Go start = Go::playFrom(2);
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
  ClickStage click{};                   // with an opener: the dials stand on click.done
};

// SequenceLockMc: presses in a required number or order.
struct SequenceLock {
  SequenceForm form = SequenceForm::Counter;
  std::string flag{};
  Condition gate{};
  std::vector<int> targets{};              // counter targets
  std::vector<std::string> buttons{};      // a1, a2; mc<k>; N<k>
  std::vector<std::string> buttonFlags{};  // per step or per button
  ClickStage click{};                      // the press's sound and delay
  std::string firstStep{};                 // step form: label or cue of the first button's frame ("": 2)
  std::string valueKey{};                  // press set: the counter saved as text
  Go start = Go::playFrom(2);
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
};

// StepperMc: a plate moved through its rests by taps on `plat`; the label it rests on is saved.
struct Stepper {
  std::string valueKey{};
  std::string valueDefault{};
  std::string rests = "rest";  // the cue of its rest frames
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
};

// SlotBoardMc: a board filled by drop rules.
struct SlotBoard {
  std::string flag{};
  std::vector<EntryRule> entry{};
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
  std::vector<std::string> slotFlags{};  // game 1: the socket flags checkhitfun tests
  std::string prefix{};                  // <prefix><k>: sockets shown only when filled
  int count = 0;
  bool slotsShownWhenFilled = false;
  std::string followView{};              // the view after completion
  int hint = 0;                        // hint hidden by the completion
  std::string hitZone{};
};

// SlotMc: a socket of a board.
struct Slot {
  std::string flag{};
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
  bool reportsToHolder = false;  // its done frame runs the board's checkhitfun
};

// CheckHolderMc: waits until all its items have been tapped.
struct CheckHolder {
  std::string flag{};
  std::vector<std::string> slotFlags{};  // the items' flags
  Go moveOn = Go::stopAt(2);           // where it goes when all is done
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
  ClickStage click{};                    // a later opener on the done frame
};

// DropTargetMc: reacts when a drop rule fires on it; staged targets come up at their first stage
// not done.
struct DropTarget {
  std::string flag{};
  std::vector<EntryRule> entry{};
  Go done = Go::last();
  std::string doneAt{};
  std::string doneFlag{};
  std::vector<TargetStage> stages{};
  ClickStage click{};     // the tap stage of a staged target
  std::string hitZone{};  // the child the drop rules test against the dragged slot
};

// A game's own SceneClip subclass: no kind of the framework.
struct GameClip {};

}  // namespace mv::framework::clips::kind

namespace mv::framework::clips {

// The alternatives in the order of ClipKind.
using KindConfig = std::variant<kind::Pickup, kind::TakenMarker, kind::ClickOpen, kind::Reaction, kind::StateView,
                                kind::Transition, kind::FinalAnim, kind::PassThrough, kind::DialLock,
                                kind::SequenceLock, kind::Stepper, kind::SlotBoard, kind::Slot, kind::CheckHolder,
                                kind::DropTarget, kind::GameClip>;

enum class ClipKind {
  Pickup,
  TakenMarker,
  ClickOpen,
  Reaction,
  StateView,
  Transition,
  FinalAnim,
  PassThrough,
  DialLock,
  SequenceLock,
  Stepper,
  SlotBoard,
  Slot,
  CheckHolder,
  DropTarget,
  GameClip,
};

// The class name a kind binds ("DialLockMc"); "" for a game's own class.
const char* className(ClipKind kind);

}  // namespace mv::framework::clips
