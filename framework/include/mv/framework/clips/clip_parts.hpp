#pragma once
// The parts the clip kinds' configurations share: places on a timeline, reward pick-ups, frame
// effects, tap stages, entry rules and the stops of a staged target.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mv/framework/tables.hpp"

namespace mv::framework::clips {

class SceneClip;

// A place on a clip's timeline: a label, a frame, the current frame (playing on), or the last
// frame; reached by a jump that stops there, or that plays from there.
struct Go {
  enum class Where { Last, Frame, Label, Here };
  Where where = Where::Last;
  int frame = 0;
  std::string label{};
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
  std::string child{};  // pt<k>, oc
  int item = 0;
  std::string flag{};   // taken flag, set by the inventory when the flight ends
  Condition gate{};
  std::string thenView{};  // extra effect after the pick-up: input locked, controller sent there
};

// Something a member does when the playhead arrives on one of its frames (by playing or by a
// jump). Effects run before the kind's own script of that frame, in row order.
// `frame` is a number, or 0 and `label` names a label or a cue of the clip's timeline (a cue runs the
// effect on each of its frames): rows name the frames the generator wrote beside the keyframes.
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
  int frame = 0;      // or, when 0, the frames of `label`
  std::string label{};  // a label or a cue
  std::string name{};
  int value = 0;
  Condition when{};
  std::function<void(SceneClip&)> run{};

  static FrameEffect at(int f, Kind k, std::string n = {}, int v = 0, Condition w = {}) {
    return {k, f, {}, std::move(n), v, std::move(w), {}};
  }
  static FrameEffect at(const char* l, Kind k, std::string n = {}, int v = 0, Condition w = {}) {
    return at(std::string(l), k, std::move(n), v, std::move(w));
  }
  static FrameEffect at(std::string l, Kind k, std::string n = {}, int v = 0, Condition w = {}) {
    return {k, 0, std::move(l), std::move(n), v, std::move(w), {}};
  }
  // Each helper takes a frame number or the name of a label or cue.
  template <class At>
  static FrameEffect lock(At where) { return at(where, Kind::Lock); }
  template <class At>
  static FrameEffect unlock(At where) { return at(where, Kind::Unlock); }
  template <class At>
  static FrameEffect sound(At where, std::string s) { return at(where, Kind::Sound, std::move(s)); }
  template <class At>
  static FrameEffect hideHint(At where, int n) { return at(where, Kind::HideHint, {}, n); }
  template <class At>
  static FrameEffect removeItem(At where, int item) { return at(where, Kind::RemoveItem, {}, item); }
  template <class At>
  static FrameEffect showItem(At where, int item) { return at(where, Kind::ShowItem, {}, item); }
  template <class At>
  static FrameEffect gotoView(At where, std::string view, Condition when = {}) {
    return at(where, Kind::Goto, std::move(view), 0, std::move(when));
  }
  template <class At>
  static FrameEffect saveFlag(At where, std::string flag) { return at(where, Kind::SaveFlag, std::move(flag)); }
  template <class At>
  static FrameEffect showChild(At where, std::string child, Condition when) {
    return at(where, Kind::ShowChild, std::move(child), 0, std::move(when));
  }
  template <class At>
  static FrameEffect call(At where, std::function<void(SceneClip&)> fn) {
    FrameEffect e = at(where, Kind::Call);
    e.run = std::move(fn);
    return e;
  }
};

// A tap stage: an opener child that acts once per game and saves `flag`. Shown while `flag` is
// set, the stage goes to `done` at once; otherwise the opener is wired. A tap while `gate` fails
// does nothing. After the tap, `start` follows `delayMs` later (at once for 0).
struct ClickStage {
  std::string opener{};
  std::string flag{};
  Condition gate{};
  std::string sound{};            // played on the tap ("click" in game 21)
  std::int64_t delayMs = 200;
  Go start = Go::playFrom(2);
  Go done = Go::last();
  bool saveOnDone = false;      // the flag is saved on the done frame instead of on the tap
};

// On entry, the first rule whose condition holds decides where the clip goes.
struct EntryRule {
  Condition when{};
  Go go;
};

// A stop frame of a staged drop target: on arrival it goes on to `next` when `nextFlag` is
// set; with `opener`, the member's click stage is wired there otherwise.
struct TargetStage {
  std::string label{};
  std::string nextFlag{};
  std::string next{};
  bool opener = false;
};

enum class SequenceForm { Counter, Steps, PressSet };

}  // namespace mv::framework::clips
