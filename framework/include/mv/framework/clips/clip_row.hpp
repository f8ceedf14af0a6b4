#pragma once
// A scene-clip member as data: which kind, bound to which symbol, with its flags, frames,
// delays, sounds, rewards and effects. One struct serves every kind; a kind reads the fields it
// names and ignores the rest. Games list their members as rows and register them by symbol.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mv/framework/tables.hpp"
#include "mv/stage/registry.hpp"

namespace mv::stage {
class Clip;
}

namespace mv::framework::clips {

class SceneClip;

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
};

// A place on a clip's timeline: a label, a frame, the current frame (playing on), or the last
// frame; reached by a jump that stops there, or that plays from there.
struct Go {
  enum class Where { Last, Frame, Label, Here };
  Where where = Where::Last;
  int frame = 0;
  std::string label;
  bool play = false;

  static Go last() { return {}; }
  static Go stopAt(int f) { return {Where::Frame, f, {}, false}; }
  static Go stopAt(std::string l) { return {Where::Label, 0, std::move(l), false}; }
  static Go playFrom(int f) { return {Where::Frame, f, {}, true}; }
  static Go playFrom(std::string l) { return {Where::Label, 0, std::move(l), true}; }
  static Go playOn() { return {Where::Here, 0, {}, true}; }
};

// A pick-up child wired on a frame of its clip (PickupMc on frame 1, every other kind on its
// done frame). While `gate` fails a click does nothing and the child stays wired.
struct RewardPickup {
  std::string child;  // pt<k>, oc
  int item = 0;
  std::string flag;   // taken flag, set by the inventory when the flight ends
  Condition gate;
  std::string thenView;  // extra effect after the pick-up: input locked, controller sent there
};

// Something a member does when the playhead arrives on one of its frames (by playing or by a
// jump). Effects run before the kind's own script of that frame, in row order.
struct FrameEffect {
  enum class Kind {
    Lock,         // enablefalse
    Unlock,       // enabletrue
    Sound,        // playsound(name)
    HideHint,     // hint<value> hidden                     (acting copy only)
    RemoveItem,   // visiblefalse(value)          (acting copy only; not when restoring)
    ShowItem,     // visibletrue(value)           (acting copy only; not when restoring)
    Goto,         // controller to view `name` while `when` holds (acting copy only)
    SaveFlag,     // flag `name` saved
    HideHostChild,  // controller object `name` hidden
    ShowChild,    // own child `name` visible exactly while `when` holds
    PlaySibling,  // the holder's child `name` plays from frame 2
    Call,         // run
  };
  Kind kind = Kind::Call;
  int frame = 0;      // or, when 0, the frame of `label`
  std::string label;
  std::string name;
  int value = 0;
  Condition when;
  std::function<void(SceneClip&)> run;

  static FrameEffect at(int f, Kind k, std::string n = {}, int v = 0, Condition w = {}) {
    return {k, f, {}, std::move(n), v, std::move(w), {}};
  }
  static FrameEffect at(std::string l, Kind k, std::string n = {}, int v = 0, Condition w = {}) {
    return {k, 0, std::move(l), std::move(n), v, std::move(w), {}};
  }
  static FrameEffect lock(int f) { return at(f, Kind::Lock); }
  static FrameEffect unlock(int f) { return at(f, Kind::Unlock); }
  static FrameEffect sound(int f, std::string s) { return at(f, Kind::Sound, std::move(s)); }
  static FrameEffect hideHint(int f, int n) { return at(f, Kind::HideHint, {}, n); }
  static FrameEffect removeItem(int f, int item) { return at(f, Kind::RemoveItem, {}, item); }
  static FrameEffect showItem(int f, int item) { return at(f, Kind::ShowItem, {}, item); }
  static FrameEffect gotoView(int f, std::string view, Condition when = {}) {
    return at(f, Kind::Goto, std::move(view), 0, std::move(when));
  }
  static FrameEffect saveFlag(int f, std::string flag) { return at(f, Kind::SaveFlag, std::move(flag)); }
  static FrameEffect showChild(int f, std::string child, Condition when) {
    return at(f, Kind::ShowChild, std::move(child), 0, std::move(when));
  }
};

// A tap stage: an opener child that acts once per game and saves `flag`. Shown while `flag` is
// set, the stage goes to `done` at once; otherwise the opener is wired. A tap while `gate` fails
// does nothing. After the tap, `start` follows `delayMs` later (at once for 0).
struct ClickStage {
  std::string opener;
  std::string flag;
  Condition gate;
  std::string sound;            // played on the tap ("click" in game 21)
  std::int64_t delayMs = 200;
  Go start = Go::playFrom(2);
  Go done = Go::last();
  bool saveOnDone = false;      // the flag is saved on the done frame instead of on the tap
};

// On entry, the first rule whose condition holds decides where the clip goes.
struct EntryRule {
  Condition when;
  Go go;
};

// A stop frame of a staged drop target: on arrival it goes on to `next` when `nextFlag` is
// set; with `opener`, the member's click stage is wired there otherwise.
struct TargetStage {
  std::string label;
  std::string nextFlag;
  std::string next;
  bool opener = false;
};

enum class SequenceForm { Counter, Steps, PressSet };

struct ClipRow {
  ClipKind kind = ClipKind::StateView;
  std::string symbol;  // library symbol the kind is bound to
  std::string view;    // the view it stands on (documentation and tests)
  // TwinMc: copies are separate rows sharing flags; a copy that is not acting skips the
  // once-per-game effects (hint, item removal and return, jumps, holder and board checks).
  bool acting = true;

  std::string flag;       // the kind's own flag: taken, done, solved, rule, completion
  Condition gate;         // gate (locks, rewards), trigger (reactions), precondition (sequence)
  bool stopsOnEntry = true;
  std::vector<EntryRule> entry;  // tested first on entry; then `flag` -> `done`
  Go done = Go::last();   // the done state shown on entry once `flag` is set
  int doneFrame = 0;      // the frame that shows the outcome; 0: the frame of `done`
  std::string doneFlag;   // saved on the done frame (clue flag, a reaction's done flag)
  bool reportsToHolder = false;  // CheckItemMc: the done frame calls the holder's check

  ClickStage click;       // ClickOpenMc, and the tap stage of other kinds
  std::int64_t delayMs = 0;        // opening delay of locks; final: delay after the end frame
  Go start = Go::playFrom(2);      // how an opening lock starts

  std::vector<RewardPickup> rewards;
  std::vector<FrameEffect> effects;

  // Locks
  SequenceForm form = SequenceForm::Counter;
  std::vector<int> targets;            // dial targets (N1 first); counter targets
  std::vector<std::string> buttons;    // step buttons s<k>; a1, a2; mc<k>; N<k>
  std::vector<std::string> buttonFlags;  // per-step or per-button flags
  std::string dialSound;
  bool dialsNeedGateOnEntry = false;   // game 1: dials dead unless the gate held on entry
  std::vector<int> removeOnOpen;       // items removed by the check
  bool saveBeforeRemoval = false;      // order of the opening
  std::string valueKey;                // press-set counter, stepper label
  std::string valueDefault;
  std::vector<int> stops;              // stepper stop frames
  int firstStepFrame = 2;              // step sequence: frame of the first button

  // Boards and holders
  std::vector<std::string> slotFlags;  // socket flags (game 1 board), item flags (holder)
  std::string prefix;                  // <prefix>hit<k>: sockets shown only when filled
  int count = 0;
  bool slotsShownWhenFilled = false;
  std::string followView;              // game 1 board: the view after completion
  int hint = 0;                        // hint hidden by the completion
  Go moveOn = Go::stopAt(2);           // holder: where it goes when all is done
  std::vector<TargetStage> stages;     // staged drop target
  // HitZone: the child the drop rules test against the dragged slot ("bhit", "shit", "f"); ""
  // for a zone on the controller. A member whose zone is missing says so on entry.
  std::string hitZone;

  // Final animation
  bool clearsRecord = false;
};

// A new clip object of the row's kind (its symbol is bound by the registry).
std::unique_ptr<stage::Clip> makeClip(std::shared_ptr<const ClipRow> row);
// Binds each row's symbol to its kind, with the row.
void registerClips(stage::Registry& registry, const std::vector<ClipRow>& rows,
                   stage::Registry::Scope scope = stage::Registry::kAppScope);

}  // namespace mv::framework::clips
