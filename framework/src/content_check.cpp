// The content check: tables and clip rows against the pack.
#include "mv/framework/content_check.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <type_traits>

namespace mv::framework {

namespace {

using clips::ClipKind;
using clips::ClipRow;
using clips::FrameEffect;
using clips::Go;
using stage::PlacementDef;
using stage::PlacementKind;
using stage::SymbolDef;

// The Boolean fields of a state class, without the framework's own.
class FlagNames : public FieldVisitor {
 public:
  // The bool overload alone records a name; the empty overloads let numbers and text pass
  // unrecorded, so a row that names a counter as its flag is reported as naming no field.
  void field(std::string_view name, bool&, bool) override { names.insert(std::string(name)); }
  void field(std::string_view, std::int32_t&, std::int32_t) override {}
  void field(std::string_view, double&, double) override {}
  void field(std::string_view, std::string&, std::string_view) override {}
  std::set<std::string> names;
};

// Visits a throwaway state from the game and a bare GameState, then subtracts the second set of
// names from the first. Without a makeState, or when it returns null, the result is empty and each
// flag named by a row or table becomes a fault. The same holds for a row that names one of the
// framework's own fields.
std::set<std::string> gameFlags(const GameDefinition& game) {
  FlagNames all, framework;
  if (game.makeState) {
    if (std::unique_ptr<GameState> s = game.makeState()) s->fields(all);
  }
  GameState base;
  base.fields(framework);
  for (const std::string& n : framework.names) all.names.erase(n);
  return all.names;
}

std::string frameText(int f) { return "frame " + std::to_string(f); }

// The framework's hint button and the card picture it shows on its open frame.
constexpr const char* kHintButton = "HintButtonMc";
constexpr const char* kCardPicture = "hint-card";

// Compares with the class name of each kind below GameClip. This relies on the enumerators running
// from 0 without gaps and on GameClip standing after the kinds that own a class name; a kind added
// behind it would not be recognised here.
bool isKindClass(const std::string& name) {
  for (int k = 0; k < static_cast<int>(ClipKind::GameClip); ++k) {
    if (name == clips::className(static_cast<ClipKind>(k))) return true;
  }
  return false;
}

// Collects faults as text instead of stopping at the first one. While the tables and rows are
// walked, each reference is looked up in the pack or the state, and three sets grow alongside:
// flags that something sets, items handed out and items used. The closing checks compare those
// sets, so they have to come after every walk. An object is good for one run(), since nothing is
// cleared between runs.
class Checker {
 public:
  // The set of flags that are set starts with those the caller says are set by code, because no
  // row or table shows such a write and they would otherwise be reported at the end.
  Checker(const GameDefinition& game, const std::vector<ClipRow>& rows, const stage::SymbolSource& pack,
          const ContentCheckOptions& options)
      : game_(game), rows_(rows), pack_(pack), flags_(gameFlags(game)), set_(options.flagsSetByCode) {}

  std::vector<std::string> run() {
    const std::string ctlName = game_.settings.controllerClass();
    ctl_ = pack_.symbol(ctlName);
    // viewFrame() dereferences ctl_ without a test, and nearly all later checks go through it, so
    // a missing controller ends the run with this single fault.
    if (!ctl_) {
      fault("the controller symbol " + ctlName + " is not in the pack");
      return faults_;
    }
    checkViews();
    checkDropRules();
    for (const ClipRow& r : rows_) checkRow(r);
    checkItems();
    // Runs last because set_ is filled by the drop rules, view actions and clip rows above. Names
    // in set_ that are no field of the state do no harm here, as only the names in flags_ are
    // looked up.
    for (const std::string& f : flags_) {
      if (!set_.count(f)) fault("flag " + f + " is set by nothing");
    }
    return faults_;
  }

 private:
  void fault(std::string what) { faults_.push_back(std::move(what)); }

  // ---- the pack
  static int labelFrame(const SymbolDef& s, std::string_view label) {
    // Returns the frame of the first matching label, or 0 for none. Frames count from 1, so
    // callers use the result directly as a yes or no.
    for (const auto& [f, l] : s.labels) {
      if (l == label) return f;
    }
    return 0;
  }
  // Jumps inside a clip may aim at a label or a cue, so either will do. Views and the clip states
  // of drop rules go through labelFrame() instead, where a cue does not count.
  static bool hasPlace(const SymbolDef& s, std::string_view where) {
    if (labelFrame(s, where)) return true;
    return std::any_of(s.cues.begin(), s.cues.end(), [&](const auto& c) { return c.second == where; });
  }
  int viewFrame(std::string_view label) const { return labelFrame(*ctl_, label); }

  // A named placement of `s` on `frame` (0: on any frame).
  static const PlacementDef* child(const SymbolDef& s, std::string_view name, int frame = 0) {
    // One name can have several placements with different frame ranges; the first in layer order
    // that covers the frame wins, both ends of the range included. The pointer refers into the
    // pack's own definition, so it is not the caller's to free.
    for (const auto& layer : s.layers) {
      for (const PlacementDef& p : layer.placements) {
        if (p.name == name && (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame))) return &p;
      }
    }
    return nullptr;
  }

  // A dotted path from the controller's frame of `view`; the names after the first on any frame.
  const PlacementDef* resolve(std::string_view view, std::string_view path) const {
    // For "board.slot1" the first pass looks up "board" on the view's frame, moves to the symbol
    // it places and sets start to 6; the second finds no further dot and returns the placement of
    // "slot1", whatever its kind. The result is null if the view is unknown, a step is not found,
    // or a step before the last is not a symbol from the pack.
    int frame = viewFrame(view);
    if (!frame) return nullptr;
    const SymbolDef* s = ctl_;
    std::size_t start = 0;
    while (true) {
      std::size_t dot = path.find('.', start);
      std::string_view step = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
      const PlacementDef* p = child(*s, step, frame);
      if (!p || dot == std::string_view::npos) return p;
      s = p->kind == PlacementKind::Symbol ? pack_.symbol(p->ref) : nullptr;
      if (!s) return nullptr;
      // The view's frame number belongs to the controller's timeline and means nothing inside a
      // nested symbol, which runs on its own frames; 0 lifts the restriction for the remaining
      // steps.
      frame = 0;
      start = dot + 1;
    }
  }

  // Whether `symbol` is placed on the view's frame, directly or inside what is placed there.
  bool placedIn(std::string_view view, const std::string& symbol) const {
    int frame = viewFrame(view);
    if (!frame) return false;
    std::vector<const SymbolDef*> todo;
    for (const auto& layer : ctl_->layers) {
      for (const PlacementDef& p : layer.placements) {
        if (p.kind != PlacementKind::Symbol || p.firstFrame > frame || frame > p.lastFrame) continue;
        // Direct placements must be tested here, because findInside() looks at what the symbols in
        // the list contain and not at those symbols themselves.
        if (p.ref == symbol) return true;
        if (const SymbolDef* s = pack_.symbol(p.ref)) todo.push_back(s);
      }
    }
    return findInside(std::move(todo), [&](const PlacementDef& p) {
      return p.kind == PlacementKind::Symbol && p.ref == symbol;
    }) != nullptr;
  }

  // The first placement inside the symbols `todo` (on any frame, at any depth) that `match` takes.
  template <class Match>
  const PlacementDef* findInside(std::vector<const SymbolDef*> todo, Match match) const {
    // A symbol placed in many spots is scanned once, and symbols that contain each other cannot
    // keep the loop going.
    std::set<const SymbolDef*> seen;
    while (!todo.empty()) {
      const SymbolDef* s = todo.back();
      todo.pop_back();
      if (!seen.insert(s).second) continue;
      for (const auto& layer : s->layers) {
        for (const PlacementDef& p : layer.placements) {
          // The test comes before the filter on symbols so that a match can also be a picture, as
          // hintCard() needs; only symbols are then opened further. The list is taken from its
          // end, so the first hit need not be the first in layer order.
          if (match(p)) return &p;
          if (p.kind != PlacementKind::Symbol) continue;
          if (const SymbolDef* c = pack_.symbol(p.ref)) todo.push_back(c);
        }
      }
    }
    return nullptr;
  }

  // ---- names
  void flag(const std::string& where, std::string_view name) {
    // An empty name means the row uses no flag, which is valid, so callers can pass optional
    // fields without testing them.
    if (name.empty()) return;
    // A condition may ask for a flag to be off: "!open" is looked up as "open". The view is
    // shortened in place, so the fault text shows the bare name too.
    if (name[0] == '!') name.remove_prefix(1);
    if (!flags_.count(std::string(name))) fault(where + ": flag " + std::string(name) + " is not a field of the state");
  }
  void flags(const std::string& where, const Condition& c) {
    for (const std::string& f : c) flag(where, f);
  }
  // Kept apart from flag(): that one asks whether the name exists, this one records that something
  // turns it on. A flag that is merely read must not be passed here, or the closing check would
  // miss that nothing sets it.
  void sets(const std::string& name) {
    if (!name.empty()) set_.insert(name);
  }
  void view(const std::string& where, const std::string& label) {
    // An empty label counts as a missing view, so callers test optional labels before calling.
    if (!viewFrame(label)) fault(where + ": no view " + label + " on " + ctl_->name);
  }
  void item(const std::string& where, int k) {
    // Index 0 is not accepted as an item: with five strings in the table, 1 to 4 pass, while 0 and
    // 5 are faults.
    if (k < 1 || k >= static_cast<int>(game_.tables.strInventoryObject.size()))
      fault(where + ": item " + std::to_string(k) + " is not in strInventoryObject");
  }

  // ---- tables
  void checkViews() {
    // Besides checking names, this walk records the items and flags that the tables hand out, use
    // or set, which the closing checks depend on.
    const GameTables& t = game_.tables;
    for (const ViewRow& v : t.views) {
      view("ViewTable", v.label);
      if (v.backLabel && !v.backLabel->empty()) view("ViewTable " + v.label, *v.backLabel);
      for (const ViewAction& a : v.onEntry) {
        const std::string where = "ViewTable " + v.label;
        // The instance is looked up only if the view exists; otherwise resolve() would fail as
        // well and one wrong label would give two faults.
        if (!a.instance.empty() && viewFrame(v.label) && !resolve(v.label, a.instance))
          fault(where + ": no instance " + a.instance);
        flag(where, a.flag);
        if (a.kind == ViewAction::Kind::Pickup) {
          item(where, a.item);
          handedOut_.insert(a.item);
          sets(a.flag);
        }
        if (a.kind == ViewAction::Kind::Clue) sets(a.flag);
        // For a hint action the item field carries the hint's number, so it is checked against the
        // settings and not against the inventory.
        if (a.kind == ViewAction::Kind::Hint) hint(where, a.item);
      }
    }
    // Every room and close-up of the timeline has its row (inner views may have none); every hotspot
    // named like a view leads to one (or is the NavTable's).
    std::set<std::string> rowLabels, navNames;
    for (const ViewRow& v : t.views) rowLabels.insert(v.label);
    for (const NavRow& n : t.nav) navNames.insert(n.name);
    auto viewLike = [](const std::string& n) {
      for (const char* p : {"main", "zoom", "iner"}) {
        // The three prefixes have four letters each, so the digits start at offset 4, and the size
        // test demands at least one. "main12" passes; "main" and "main1a" do not. Without that
        // test a bare "main" would pass, since all_of is true on an empty range.
        if (n.size() > 4 && n.starts_with(p) && std::all_of(n.begin() + 4, n.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
      }
      return false;
    };
    for (const auto& [f, l] : ctl_->labels) {
      if (viewLike(l) && !l.starts_with("iner") && !rowLabels.count(l)) fault("view " + l + " has no ViewTable row");
    }
    for (const auto& layer : ctl_->layers) {
      for (const PlacementDef& p : layer.placements) {
        if (!viewLike(p.name) || navNames.count(p.name) || viewFrame(p.name)) continue;
        fault("hotspot " + p.name + " on " + frameText(p.firstFrame) + " leads to no view");
      }
    }
    for (const NavRow& n : t.nav) {
      const std::string where = "NavTable " + n.name;
      if (n.goesTo) view(where, *n.goesTo);
      // The fallback label counts only when the row's otherwise is Goto; for other values it may
      // stay empty, which view() would report.
      if (n.otherwise == NavRow::Otherwise::Goto) view(where, n.otherwiseLabel);
      flags(where, n.when);
    }
    for (const InnerViewRow& r : t.innerViews) {
      view("InnerViewTable", r.label);
      for (int i : r.items) {
        item("InnerViewTable " + r.label, i);
        used_.insert(i);
      }
    }
    for (const UsedUpRow& r : t.usedUp) {
      flags("UsedUpTable", r.condition);
      // Numbers are only noted as used here, without a range check; one that nothing hands out
      // shows up in checkItems().
      for (int i : r.items) used_.insert(i);
    }
    for (const HintRow& h : t.hints) {
      const std::string where = "HintTable hint" + std::to_string(h.hint);
      hint(where, h.hint);
      view(where, h.view);
      flags(where, h.shownWhile);
      const std::string button = "hint" + std::to_string(h.hint);
      // Hint 3 must have a placement named "hint3" on its view's frame, and that placement must
      // refer to the framework's button. The view test on the next step avoids a second fault for
      // a view already reported.
      const PlacementDef* b = viewFrame(h.view) ? resolve(h.view, button) : nullptr;
      if (viewFrame(h.view) && !b) fault(where + ": no button " + button + " in " + h.view);
      if (b && b->ref != kHintButton) fault(where + ": " + button + " in " + h.view + " is " + b->ref + ", not " + kHintButton);
      hintCard(where, h.hint);
    }
  }

  // The open card is the framework's; the game's HintCard<N> is what lies on it, with no card of its own.
  void hintCard(const std::string& where, int n) {
    const std::string name = "HintCard" + std::to_string(n);
    const SymbolDef* card = pack_.symbol(name);
    if (!card) {
      fault(where + ": no card " + name);
      return;
    }
    // Searches the card at any depth. Kind and name are tested together, so a symbol that merely
    // shares the picture's name is not mistaken for it.
    const PlacementDef* nested = findInside({card}, [](const PlacementDef& p) {
      return (p.kind == PlacementKind::Picture && p.ref == kCardPicture) ||
             (p.kind == PlacementKind::Symbol && p.ref == kHintButton);
    });
    if (nested) fault(name + ": places " + nested->ref + " (the button draws the card)");
  }

  void hint(const std::string& where, int n) {
    const auto& b = game_.settings.hintButtons;
    if (std::find(b.begin(), b.end(), n) == b.end())
      fault(where + ": hint " + std::to_string(n) + " is not one of the settings' hint buttons");
  }

  void checkDropRules() {
    for (const DropRule& r : game_.tables.dropRules) {
      std::string where = "DropRuleTable " + r.view + " " + (r.flag.empty() ? std::string("(board)") : r.flag);
      view(where, r.view);
      // The missing view is already reported, and each path below would fail with it. Skipping the
      // rest also leaves this rule's flags and items unrecorded, so faults about unset flags or
      // unused items can follow from one wrong view name.
      if (!viewFrame(r.view)) continue;
      flag(where, r.flag);
      sets(r.flag);
      flags(where, r.alsoRequires);
      for (int i : r.items) {
        item(where, i);
        used_.insert(i);
      }
      for (const std::string& z : r.hitZones) {
        if (!resolve(r.view, z)) fault(where + ": no hit zone " + z);
      }
      for (const ClipState& s : r.state) {
        const PlacementDef* p = resolve(r.view, s.path);
        // The path must end at a symbol the pack knows, because the label is then looked up on
        // that symbol's own timeline. An empty label asks for no more than the clip's presence.
        const SymbolDef* sym = p && p->kind == PlacementKind::Symbol ? pack_.symbol(p->ref) : nullptr;
        if (!sym) {
          fault(where + ": no clip " + s.path);
        } else if (!s.label.empty() && !labelFrame(*sym, s.label)) {
          fault(where + ": " + sym->name + " has no label " + s.label);
        }
      }
      // A reaction of kind None has no target to find, so a path left in it is ignored.
      if (!r.reaction.path.empty() && r.reaction.kind != Reaction::Kind::None && !resolve(r.view, r.reaction.path))
        fault(where + ": no instance " + r.reaction.path);
      if (r.boardRule) {
        for (const std::string& s : r.boardRule->sockets) {
          if (!resolve(r.view, s)) fault(where + ": no socket " + s);
        }
        // The board sets one numbered flag per socket filled: with prefix "slot" and count 3,
        // slot1, slot2 and slot3 are marked as set. The names are not checked against the state
        // here.
        for (int k = 1; k <= r.boardRule->count; ++k) sets(r.boardRule->prefix + std::to_string(k));
        flag(where, r.boardRule->boardFlag);
        sets(r.boardRule->boardFlag);
      }
    }
  }

  // ---- rows
  void place(const SymbolDef& s, const Go& g) {
    // Only jumps by label or by frame number name a place that can be missing; other values of
    // where pass unchecked. Frame numbers run from 1 to the timeline's length inclusive.
    if (g.where == Go::Where::Label && !hasPlace(s, g.label)) fault(s.name + ": no label or cue " + g.label);
    if (g.where == Go::Where::Frame && (g.frame < 1 || g.frame > s.frames))
      fault(s.name + ": " + frameText(g.frame) + " is past the timeline's " + std::to_string(s.frames) + " frames");
  }
  void place(const SymbolDef& s, const std::string& where) {
    if (!where.empty() && !hasPlace(s, where)) fault(s.name + ": no label or cue " + where);
  }
  void childOf(const SymbolDef& s, const std::string& name, const char* what) {
    if (!name.empty() && !child(s, name)) fault(s.name + ": no " + std::string(what) + " " + name);
  }
  void click(const SymbolDef& s, const clips::ClickStage& c) {
    // Without an opener the clip has no click stage, and the remaining fields are left unread.
    if (c.opener.empty()) return;
    childOf(s, c.opener, "opener");
    flag(s.name, c.flag);
    sets(c.flag);
    flags(s.name, c.gate);
    place(s, c.start);
    place(s, c.done);
  }
  void hitZone(const SymbolDef& s, const std::string& zone) {
    if (zone.empty()) return;
    // Being present is not enough: the named child must be a hit shape. The hit zones of drop
    // rules are checked for presence alone.
    const PlacementDef* z = child(s, zone);
    if (!z || z->kind != PlacementKind::HitShape) fault(s.name + ": no hit zone " + zone);
  }

  void checkRow(const ClipRow& r) {
    const SymbolDef* s = pack_.symbol(r.symbol);
    if (!s) {
      fault(r.symbol + ": no such symbol in the pack");
      // Nothing more can be checked without the symbol. Its flags and items go unrecorded too, so
      // further faults may come from the same wrong name.
      return;
    }
    // A symbol bound by a kind's class name must be bound to its row's kind; copies (TwinMc) may be
    // of any kind, and a class of the symbol's own name (or none) claims no kind.
    const std::string cls = clips::className(r.kind());
    if (!cls.empty() && isKindClass(s->className) && s->className != cls)
      fault(r.symbol + ": its class is " + (s->className.empty() ? "none" : s->className) + ", its row is a " + cls);
    if (!r.view.empty()) {
      view(r.symbol, r.view);
      if (viewFrame(r.view) && !placedIn(r.view, r.symbol)) fault(r.symbol + ": not placed in " + r.view);
    }
    // A reward counts as the source of its item and as the setter of its flag, while its gate is
    // only read.
    for (const clips::RewardPickup& rw : r.rewards) {
      childOf(*s, rw.child, "reward child");
      item(r.symbol, rw.item);
      handedOut_.insert(rw.item);
      flag(r.symbol, rw.flag);
      sets(rw.flag);
      flags(r.symbol, rw.gate);
      if (!rw.thenView.empty()) view(r.symbol, rw.thenView);
    }
    for (const FrameEffect& e : r.effects) effect(*s, e);
    // The visit calls config() with the concrete configuration type held by the row, so the
    // compile-time branches there are chosen per kind.
    std::visit([&](const auto& k) { config(*s, k); }, r.config);
  }

  void effect(const SymbolDef& s, const FrameEffect& e) {
    // A positive frame number takes precedence and the label is then not looked at; with 0 or less
    // the label must name a label or cue.
    if (e.frame > 0) {
      if (e.frame > s.frames)
        fault(s.name + ": effect at " + frameText(e.frame) + " past the timeline's " + std::to_string(s.frames) +
              " frames");
    } else if (!hasPlace(s, e.label)) {
      fault(s.name + ": effect at " + (e.label.empty() ? std::string("no frame") : "no label or cue " + e.label));
    }
    flags(s.name, e.when);
    using K = FrameEffect::Kind;
    // What name and value mean depends on the kind: name can be a flag, a view or a child, and
    // value a hint or an item number. A new kind that refers to something by name needs its own
    // case, since the default accepts it unchecked.
    switch (e.kind) {
      case K::SaveFlag:
        flag(s.name, e.name);
        sets(e.name);
        break;
      case K::Goto:
        view(s.name, e.name);
        break;
      case K::ShowChild:
        childOf(s, e.name, "child");
        break;
      case K::HideHint:
        hint(s.name, e.value);
        break;
      case K::RemoveItem:
        used_.insert(e.value);
        break;
      default:
        break;
    }
  }

  // The fields every configuration may have, checked alike.
  template <class K>
  void common(const SymbolDef& s, const K& k) {
    // Each test asks at compile time whether the configuration has a field of that name, so a new
    // kind with the usual names is covered at once, while a renamed field drops out without a
    // compile error. The flag is not counted as set here, because some kinds, such as the taken
    // marker, merely read theirs; config() does that for the kinds that set it.
    if constexpr (requires { k.flag; }) flag(s.name, k.flag);
    if constexpr (requires { k.doneFlag; }) {
      flag(s.name, k.doneFlag);
      sets(k.doneFlag);
    }
    if constexpr (requires { k.gate; }) flags(s.name, k.gate);
    if constexpr (requires { k.done; }) place(s, k.done);
    if constexpr (requires { k.doneAt; }) place(s, k.doneAt);
    if constexpr (requires { k.start; }) place(s, k.start);
    if constexpr (requires { k.entry; }) {
      for (const clips::EntryRule& e : k.entry) {
        flags(s.name, e.when);
        place(s, e.go);
      }
    }
    if constexpr (requires { k.click; }) click(s, k.click);
    if constexpr (requires { k.hitZone; }) hitZone(s, k.hitZone);
  }

  template <class K>
  void config(const SymbolDef& s, const K& k) {
    // Kinds without a branch below get the common checks alone. The branches add what is
    // particular to a kind, above all which flags it sets and which items it uses up.
    common(s, k);
    if constexpr (std::is_same_v<K, clips::kind::DialLock>) {
      sets(k.flag);
      dials(s, k);
      for (int i : k.removeOnOpen) used_.insert(i);
    } else if constexpr (std::is_same_v<K, clips::kind::SequenceLock>) {
      sets(k.flag);
      for (const std::string& b : k.buttons) childOf(s, b, "button");
      for (const std::string& f : k.buttonFlags) {
        flag(s.name, f);
        sets(f);
      }
      place(s, k.firstStep);
    } else if constexpr (std::is_same_v<K, clips::kind::Stepper>) {
      place(s, k.rests);
    } else if constexpr (std::is_same_v<K, clips::kind::SlotBoard>) {
      sets(k.flag);
      // The slot flags are conditions this board reads. They are not marked as set, so a drop
      // rule, another row or the caller's list has to account for them.
      flags(s.name, k.slotFlags);
      if (!k.followView.empty()) view(s.name, k.followView);
      if (k.hint) hint(s.name, k.hint);
    } else if constexpr (std::is_same_v<K, clips::kind::CheckHolder>) {
      sets(k.flag);
      flags(s.name, k.slotFlags);
      place(s, k.moveOn);
    } else if constexpr (std::is_same_v<K, clips::kind::DropTarget>) {
      // DropTargetMc hangs a frame action on each stage's label and may jump to next, so both must
      // exist on the timeline; an empty next is accepted.
      for (const clips::TargetStage& st : k.stages) {
        place(s, st.label);
        place(s, st.next);
        flag(s.name, st.nextFlag);
      }
    }
  }

  void dials(const SymbolDef& s, const clips::kind::DialLock& k) {
    // Dials are named N1, N2 and so on, one per target. With targets {3, 1, 4}, N2 is compared
    // with targets[1], so its symbol needs at least 1 frame and N3's at least 4; a child N4 is
    // reported as a dial without a target.
    const int n = static_cast<int>(k.targets.size());
    for (int i = 1; i <= n; ++i) {
      const PlacementDef* d = child(s, "N" + std::to_string(i));
      if (!d) {
        fault(s.name + ": no dial N" + std::to_string(i) + " for its " + std::to_string(n) + " targets");
        continue;
      }
      const SymbolDef* dial = d->kind == PlacementKind::Symbol ? pack_.symbol(d->ref) : nullptr;
      const int target = k.targets[static_cast<std::size_t>(i - 1)];
      if (dial && (target < 1 || target > dial->frames))
        fault(s.name + ": target " + std::to_string(target) + " of N" + std::to_string(i) + " is not a frame of " +
              dial->name);
    }
    if (child(s, "N" + std::to_string(n + 1)))
      fault(s.name + ": a dial N" + std::to_string(n + 1) + " beyond its " + std::to_string(n) + " targets");
    for (const std::string& b : k.buttons) childOf(s, b, "button");
  }

  void checkItems() {
    // Compares the two sets in both directions, so an item must have a source and a use somewhere
    // in the tables or rows. Both are sets, so an item used in several places gives one fault, and
    // faults come in ascending order.
    for (int i : used_) {
      if (!handedOut_.count(i)) fault("item " + std::to_string(i) + " is used but never handed out");
    }
    for (int i : handedOut_) {
      if (!used_.count(i)) fault("item " + std::to_string(i) + " is handed out but never used");
    }
  }

  // The definition, rows and pack are held by reference and must outlive the checker;
  // checkContent() ensures this by using a temporary within one call.
  const GameDefinition& game_;
  const std::vector<ClipRow>& rows_;
  const stage::SymbolSource& pack_;
  // Null until run() has found the controller; the view lookups require it to be set.
  const SymbolDef* ctl_ = nullptr;
  std::set<std::string> flags_;
  std::set<std::string> set_;
  std::set<int> handedOut_, used_;
  std::vector<std::string> faults_;
};

}  // namespace

// Returns one line of text per fault, in the order found; an empty list means that none of these
// checks failed.
std::vector<std::string> checkContent(const GameDefinition& game, const std::vector<clips::ClipRow>& rows,
                                      const stage::SymbolSource& pack, const ContentCheckOptions& options) {
  return Checker(game, rows, pack, options).run();
}

}  // namespace mv::framework
