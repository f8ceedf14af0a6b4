#pragma once
// The game tables: content a game supplies as rows; one mechanism of the controller reads them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mv::framework {

class GameController;

// Flags that must all hold (empty: always); "!name" holds while the flag is false.
using Condition = std::vector<std::string>;

// ---- ViewTable: what each view's script does on entry
struct ViewAction {
  enum class Kind {
    Show,     // `instance` visible exactly when `flag` == `state`
    Hide,     // `instance` hidden when `flag` == `state`, left alone otherwise
    StopAt,   // `instance` stopped at `frame` when `flag` == `state`
    Pickup,   // controller pick-up `instance`: hidden once `flag` is set, else wired for `item`
    Clue,     // `flag` set and saved
    Hint,     // hint button `hint<item>` set up from the HintTable
    Custom,   // `run`
  };
  Kind kind = Kind::Custom;
  std::string instance;
  std::string flag;
  bool state = true;
  int frame = 1;
  int item = 0;
  std::function<void(GameController&)> run;

  static ViewAction show(std::string inst, std::string flag, bool state = true) {
    return {Kind::Show, std::move(inst), std::move(flag), state, 1, 0, {}};
  }
  static ViewAction hide(std::string inst, std::string flag, bool state = true) {
    return {Kind::Hide, std::move(inst), std::move(flag), state, 1, 0, {}};
  }
  static ViewAction stopAt(std::string inst, std::string flag, int frame, bool state = true) {
    return {Kind::StopAt, std::move(inst), std::move(flag), state, frame, 0, {}};
  }
  static ViewAction pickup(std::string inst, int item, std::string flag) {
    return {Kind::Pickup, std::move(inst), std::move(flag), true, 1, item, {}};
  }
  static ViewAction clue(std::string flag) { return {Kind::Clue, {}, std::move(flag), true, 1, 0, {}}; }
  static ViewAction hint(int n) { return {Kind::Hint, {}, {}, true, 1, n, {}}; }
  static ViewAction custom(std::function<void(GameController&)> fn) {
    return {Kind::Custom, {}, {}, true, 1, 0, std::move(fn)};
  }
};

struct ViewRow {
  std::string label;
  bool recordsLabel = true;             // rooms and zooms; never an inner view
  std::optional<std::string> backLabel; // nullopt: backFrame unchanged
  std::vector<ViewAction> onEntry;
};

// ---- NavTable: the game's own hotspot names, tested before the generic "zoom" rule
struct NavRow {
  enum class Otherwise { Ignore, FallThrough, Goto };
  std::string name;
  Condition when;
  std::optional<std::string> goesTo;  // nullopt: always ignored
  Otherwise otherwise = Otherwise::Ignore;
  std::string otherwiseLabel;         // Otherwise::Goto
  // An inner view entered by a link: the current view becomes its return point (`lastFrame`)
  // and no opener slot is waiting to be shown again (`lastobj` "").
  bool recordsReturn = false;
};

// ---- InnerViewTable
struct InnerViewRow {
  std::vector<int> items;
  std::string label;
};

// ---- DropRuleTable
struct ClipState {
  std::string path;   // clip path on the controller
  std::string label;  // "" : on frame 1; else its current label
};

struct Reaction {
  enum class Kind { PlayFrom2, PlayOn, StopAt2, PlayLabel, Show, LockThenPlay, None };
  Kind kind = Kind::PlayFrom2;
  std::string path;
  std::string label;  // PlayLabel
};

struct BoardRule {
  std::vector<std::string> sockets;  // socket paths tried in order (first free one fires)
  std::string prefix;                // socket flag: prefix + socket number
  int count = 0;                     // checkvariables(count, prefix)
  std::string boardFlag;
  Reaction board;                    // 500 ms after completion
  Reaction::Kind socketReaction = Reaction::Kind::PlayFrom2;
  // Each socket is its own hit area: the first free socket the item touches takes it.
  bool hitEach = false;
};

struct DropRule {
  enum class Slot { Consume, Keep, Board };
  std::string view;
  std::vector<int> items;
  std::string flag;                 // for board rules: unused (the socket flag is derived)
  std::vector<ClipState> state;
  std::vector<std::string> hitZones;  // alternatives
  Condition alsoRequires;
  Slot slot = Slot::Consume;
  Reaction reaction;
  std::optional<BoardRule> boardRule;
};

// ---- UsedUpTable
struct UsedUpRow {
  Condition condition;
  std::vector<int> items;
  bool atStart = true;
  std::vector<int> onClose;  // opener items whose inner view's closing runs the row
};

// ---- HintTable (set up by view scripts; paying is the hint buttons' own business)
struct HintRow {
  int hint = 0;
  std::string view;
  Condition shownWhile;
};

struct GameTables {
  std::vector<std::string> strInventoryObject;  // index = item number; [0] = ""
  std::vector<ViewRow> views;
  std::vector<NavRow> nav;
  std::vector<InnerViewRow> innerViews;
  std::vector<DropRule> dropRules;
  std::vector<UsedUpRow> usedUp;
  std::vector<HintRow> hints;
};

}  // namespace mv::framework
