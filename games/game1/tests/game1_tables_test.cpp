// Game 1's tables against its own pack: every label, instance, item and flag the tables and the
// clip rows name must exist, and the content must hang together (every item got and used, every
// flag set by something).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game1/game1.hpp"
#include "mv/stage/library.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace fw = mv::framework;
using fw::clips::ClipKind;
using fw::clips::ClipRow;
using fw::clips::Go;
using mv::stage::PlacementDef;
using mv::stage::SymbolDef;

class Game1Tables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lib = mv::testing::Driver::loadPack(GAME1_PACK_FILE); }
  static std::shared_ptr<mv::stage::Library> lib;

  void SetUp() override {
    ASSERT_TRUE(lib);
    ctl = lib->symbol("GameMc_20");
    ASSERT_TRUE(ctl);
    for (const std::string& f : game1::Data_1::flagNames()) flags.insert(f);
    t = game1::tables();
    rows = game1::clipRows();
  }

  std::optional<int> frameOf(const SymbolDef& s, std::string_view label) const {
    for (const auto& [f, l] : s.labels) {
      if (l == label) return f;
    }
    return std::nullopt;
  }
  std::optional<int> viewFrame(std::string_view label) const { return frameOf(*ctl, label); }

  // A named placement of `s` (on `frame`, or on any frame for 0).
  const PlacementDef* child(const SymbolDef& s, std::string_view name, int frame = 0) const {
    for (const auto& layer : s.layers) {
      for (const PlacementDef& p : layer.placements) {
        if (p.name == name && (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame))) return &p;
      }
    }
    return nullptr;
  }

  // A dotted path on the controller's frame of `view`: the first step stands on that frame.
  bool resolves(std::string_view view, std::string_view path) const {
    auto f = viewFrame(view);
    if (!f) return false;
    const SymbolDef* s = ctl;
    int frame = *f;
    std::size_t start = 0;
    while (true) {
      std::size_t dot = path.find('.', start);
      std::string_view step = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
      const PlacementDef* p = child(*s, step, frame);
      if (!p) return false;
      if (dot == std::string_view::npos) return true;
      s = lib->symbol(p->ref);
      if (!s) return false;
      frame = 0;
      start = dot + 1;
    }
  }

  const SymbolDef* symbolAt(std::string_view view, std::string_view path) const {
    auto f = viewFrame(view);
    const PlacementDef* p = f ? child(*ctl, path, *f) : nullptr;
    return p ? lib->symbol(p->ref) : nullptr;
  }

  bool isFlag(std::string_view c) const {
    if (!c.empty() && c[0] == '!') c.remove_prefix(1);
    return flags.count(std::string(c)) > 0;
  }

  // The taken flag of item k is the k-th flag.
  std::string takenFlag(int item) const { return game1::Data_1::flagNames()[static_cast<std::size_t>(item - 1)]; }

  const SymbolDef* ctl = nullptr;
  std::set<std::string> flags;
  fw::GameTables t;
  std::vector<ClipRow> rows;
};

std::shared_ptr<mv::stage::Library> Game1Tables::lib;

TEST_F(Game1Tables, FlagsAndItemsAreTheGamesOwn) {
  EXPECT_EQ(game1::Data_1::flagNames().size(), 61u);
  EXPECT_EQ(flags.size(), 61u) << "flag names repeat";
  ASSERT_EQ(t.strInventoryObject.size(), 25u);
  EXPECT_EQ(t.strInventoryObject[0], "");
  EXPECT_EQ(t.strInventoryObject[10], "Oxygen Cylinder");
  EXPECT_EQ(t.strInventoryObject[19], "Clue Paper");
  EXPECT_EQ(t.strInventoryObject[24], "Hammer");
  for (int k = 1; k <= 21; ++k) EXPECT_TRUE(takenFlag(k).ends_with("_taken")) << k;

  // Each flag is a field that saves under its own name.
  game1::Data_1 d;
  for (const std::string& f : flags) {
    ASSERT_TRUE(d.setFlag(f, true)) << f;
    EXPECT_TRUE(d.getFlag(f)) << f;
  }
  d.resets();
  for (const std::string& f : flags) EXPECT_FALSE(d.getFlag(f)) << f;
}

TEST_F(Game1Tables, EveryViewAndHotspotExistsOnTheController) {
  EXPECT_EQ(viewFrame("cong"), game1::moduleSettings().endFrame);
  for (const fw::ViewRow& v : t.views) {
    ASSERT_TRUE(viewFrame(v.label)) << v.label;
    for (const fw::ViewAction& a : v.onEntry) {
      if (!a.instance.empty()) {
        EXPECT_TRUE(resolves(v.label, a.instance)) << v.label << " " << a.instance;
      }
      if (!a.flag.empty()) {
        EXPECT_TRUE(isFlag(a.flag)) << a.flag;
      }
      if (a.kind == fw::ViewAction::Kind::Pickup) {
        EXPECT_EQ(a.flag, takenFlag(a.item)) << a.instance;
      }
    }
  }
  // Every labelled frame of a room or zoom has its row.
  std::set<std::string> rowLabels;
  for (const fw::ViewRow& v : t.views) rowLabels.insert(v.label);
  for (const auto& [f, l] : ctl->labels) {
    if (l.starts_with("main") || l.starts_with("zoom") || l.starts_with("iner")) {
      EXPECT_TRUE(rowLabels.count(l)) << l;
    }
  }
  for (const fw::NavRow& n : t.nav) {
    ASSERT_TRUE(n.goesTo);
    EXPECT_TRUE(viewFrame(*n.goesTo)) << n.name;
    for (const std::string& c : n.when) EXPECT_TRUE(isFlag(c)) << c;
  }
  // Hotspots in the rooms lead to views; the copies' hotspots too.
  for (const char* room : {"main1", "main2", "main3", "zoom40"}) {
    auto f = viewFrame(room);
    ASSERT_TRUE(f);
    for (const auto& layer : ctl->layers) {
      for (const PlacementDef& p : layer.placements) {
        if (p.firstFrame <= *f && *f <= p.lastFrame && (p.name.starts_with("zoom") || p.name.starts_with("main"))) {
          EXPECT_TRUE(viewFrame(p.name)) << room << " " << p.name;
        }
      }
    }
  }
  EXPECT_TRUE(resolves("main1", "bmc.zoom6"));
  EXPECT_TRUE(resolves("main2", "fmc.main3"));
  EXPECT_TRUE(resolves("zoom20", "fmc.main3"));
}

TEST_F(Game1Tables, InnerViewsUsedUpRowsAndHints) {
  for (const fw::InnerViewRow& r : t.innerViews) {
    EXPECT_TRUE(viewFrame(r.label)) << r.label;
    for (int i : r.items) EXPECT_TRUE(i >= 1 && i <= 21) << i;
  }
  for (const fw::UsedUpRow& r : t.usedUp) {
    for (const std::string& c : r.condition) EXPECT_TRUE(isFlag(c)) << c;
  }
  const auto buttons = game1::moduleSettings().hintButtons;
  ASSERT_EQ(t.hints.size(), 15u);
  for (const fw::HintRow& h : t.hints) {
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), h.hint), buttons.end()) << h.hint;
    for (const std::string& c : h.shownWhile) EXPECT_TRUE(isFlag(c)) << c;
    // The view that shows the hint sets it up on entry.
    auto v = std::find_if(t.views.begin(), t.views.end(), [&](const fw::ViewRow& r) { return r.label == h.view; });
    ASSERT_NE(v, t.views.end()) << h.view;
    EXPECT_TRUE(std::any_of(v->onEntry.begin(), v->onEntry.end(), [&](const fw::ViewAction& a) {
      return a.kind == fw::ViewAction::Kind::Hint && a.item == h.hint;
    })) << h.hint;
  }
}

TEST_F(Game1Tables, DropRulesNameWhatStandsInTheirViews) {
  ASSERT_EQ(t.dropRules.size(), 15u);
  std::set<int> items;
  for (const fw::DropRule& r : t.dropRules) {
    SCOPED_TRACE(r.flag);
    ASSERT_TRUE(viewFrame(r.view));
    EXPECT_TRUE(isFlag(r.flag));
    for (int i : r.items) EXPECT_TRUE(items.insert(i).second) << "two rules for item " << i;
    for (const std::string& z : r.hitZones) EXPECT_TRUE(resolves(r.view, z)) << z;
    for (const fw::ClipState& s : r.state) {
      const SymbolDef* sym = symbolAt(r.view, s.path);
      ASSERT_TRUE(sym) << s.path;
      if (!s.label.empty()) {
        EXPECT_TRUE(frameOf(*sym, s.label)) << s.label;
      }
    }
    EXPECT_TRUE(resolves(r.view, r.reaction.path)) << r.reaction.path;
    for (const std::string& c : r.alsoRequires) EXPECT_TRUE(isFlag(c)) << c;
  }
}

TEST_F(Game1Tables, ClipRowsMatchTheirSymbols) {
  std::map<ClipKind, std::string> cls{
      {ClipKind::DropTarget, "DropTargetMc"}, {ClipKind::ClickOpen, "ClickOpenMc"}, {ClipKind::Pickup, "PickupMc"},
      {ClipKind::StateView, "StateViewMc"},   {ClipKind::Reaction, "ReactionMc"},   {ClipKind::Transition, "TransitionMc"},
      {ClipKind::FinalAnim, "FinalAnimMc"},   {ClipKind::SlotBoard, "SlotBoardMc"}, {ClipKind::Slot, "SlotMc"},
      {ClipKind::DialLock, "DialLockMc"},     {ClipKind::SequenceLock, "SequenceLockMc"}};
  auto checkGo = [&](const SymbolDef& s, const Go& g) {
    if (g.where == Go::Where::Label) {
      EXPECT_TRUE(frameOf(s, g.label)) << s.name << " " << g.label;
    }
    if (g.where == Go::Where::Frame) {
      EXPECT_LE(g.frame, s.frames) << s.name;
    }
  };
  auto checkFlags = [&](const fw::Condition& c) {
    for (const std::string& f : c) EXPECT_TRUE(isFlag(f)) << f;
  };
  for (const ClipRow& r : rows) {
    SCOPED_TRACE(r.symbol);
    const SymbolDef* s = lib->symbol(r.symbol);
    ASSERT_TRUE(s);
    // Copies are bound to the twin class; they share the flags of the clip they copy.
    EXPECT_EQ(s->className, r.symbol.ends_with("Twin") || r.symbol.ends_with("Twin2") ? "TwinMc" : cls[r.kind]);
    if (r.kind != ClipKind::Slot) {
      ASSERT_TRUE(viewFrame(r.view)) << r.view;
      bool placed = false;
      for (const auto& layer : ctl->layers) {
        for (const PlacementDef& p : layer.placements) {
          placed = placed || (p.ref == r.symbol && p.firstFrame <= *viewFrame(r.view) && *viewFrame(r.view) <= p.lastFrame);
        }
      }
      EXPECT_TRUE(placed) << "not placed in " << r.view;
    }
    for (const std::string& f : {r.flag, r.doneFlag, r.click.flag}) {
      if (!f.empty()) {
        EXPECT_TRUE(isFlag(f)) << f;
      }
    }
    checkFlags(r.gate);
    checkFlags(r.slotFlags);
    checkGo(*s, r.done);
    if (r.kind == ClipKind::DialLock) checkGo(*s, r.start);
    if (!r.click.opener.empty()) {
      checkGo(*s, r.click.start);
      checkGo(*s, r.click.done);
    }
    EXPECT_LE(r.doneFrame, s->frames);
    for (const auto& e : r.entry) {
      checkFlags(e.when);
      checkGo(*s, e.go);
    }
    for (const auto& st : r.stages) {
      EXPECT_TRUE(frameOf(*s, st.label)) << st.label;
      if (!st.next.empty()) {
        EXPECT_TRUE(frameOf(*s, st.next)) << st.next;
      }
      if (!st.nextFlag.empty()) {
        EXPECT_TRUE(isFlag(st.nextFlag));
      }
    }
    for (const auto& e : r.effects) {
      if (e.frame) {
        EXPECT_LE(e.frame, s->frames);
      } else {
        EXPECT_TRUE(frameOf(*s, e.label)) << e.label;
      }
      checkFlags(e.when);
      if (e.kind == fw::clips::FrameEffect::Kind::SaveFlag) {
        EXPECT_TRUE(isFlag(e.name));
      }
      if (e.kind == fw::clips::FrameEffect::Kind::Goto) {
        EXPECT_TRUE(viewFrame(e.name)) << e.name;
      }
      if (e.kind == fw::clips::FrameEffect::Kind::ShowChild) {
        EXPECT_TRUE(child(*s, e.name)) << e.name;
      }
    }
    if (!r.hitZone.empty()) {
      const PlacementDef* z = child(*s, r.hitZone, 1);
      EXPECT_TRUE(z && z->kind == mv::stage::PlacementKind::HitShape) << r.hitZone;
    }
    if (!r.click.opener.empty()) {
      EXPECT_TRUE(child(*s, r.click.opener)) << r.click.opener;
    }
    for (const auto& rw : r.rewards) {
      EXPECT_TRUE(child(*s, rw.child)) << rw.child;
      EXPECT_EQ(rw.flag, takenFlag(rw.item)) << rw.child;
      EXPECT_EQ(rw.child, "pt" + std::to_string(rw.item));
      if (!rw.thenView.empty()) {
        EXPECT_TRUE(viewFrame(rw.thenView));
      }
    }
    if (r.kind == ClipKind::DialLock) {
      for (std::size_t k = 1; k <= r.targets.size(); ++k) EXPECT_TRUE(child(*s, "N" + std::to_string(k))) << k;
      EXPECT_FALSE(child(*s, "N" + std::to_string(r.targets.size() + 1)));
      const SymbolDef* dial = lib->symbol(child(*s, "N1")->ref);
      ASSERT_TRUE(dial);
      for (int target : r.targets) EXPECT_LE(target, dial->frames);
    }
    for (const std::string& b : r.buttons) EXPECT_TRUE(child(*s, b)) << b;
  }
}

// The content hangs together: every item is handed out once and used on the way to the door,
// every flag is set by something, every lock's clue is shown by a view or a clip.
TEST_F(Game1Tables, EveryItemIsGotAndUsedAndEveryFlagIsSet) {
  std::map<int, int> got;
  std::set<std::string> set;
  for (const fw::ViewRow& v : t.views) {
    for (const fw::ViewAction& a : v.onEntry) {
      if (a.kind == fw::ViewAction::Kind::Pickup) ++got[a.item];
      if (a.kind == fw::ViewAction::Kind::Clue) set.insert(a.flag);
    }
  }
  std::set<std::string> rewardSymbolsSeen;
  for (const ClipRow& r : rows) {
    // A copy offers the same reward as its original; count each reward once.
    for (const auto& rw : r.rewards) {
      if (rewardSymbolsSeen.insert(rw.child).second) ++got[rw.item];
    }
    for (const std::string& f : {r.flag, r.doneFlag, r.click.flag}) {
      if (!f.empty() && (r.kind != ClipKind::StateView && r.kind != ClipKind::DropTarget && r.kind != ClipKind::Slot))
        set.insert(f);
    }
    if (!r.doneFlag.empty()) set.insert(r.doneFlag);
    if (!r.click.flag.empty()) set.insert(r.click.flag);
    for (const auto& e : r.effects) {
      if (e.kind == fw::clips::FrameEffect::Kind::SaveFlag) set.insert(e.name);
    }
  }
  std::set<int> used;
  for (const fw::DropRule& r : t.dropRules) {
    used.insert(r.items.begin(), r.items.end());
    set.insert(r.flag);
  }
  for (const fw::InnerViewRow& r : t.innerViews) used.insert(r.items.begin(), r.items.end());
  for (int k = 1; k <= 21; ++k) {
    EXPECT_EQ(got[k], 1) << "item " << k << " handed out";
    EXPECT_TRUE(used.count(k)) << "item " << k << " never used";
    set.insert(takenFlag(k));
  }
  for (int k = 22; k <= 24; ++k) EXPECT_FALSE(got.count(k)) << k;
  for (const std::string& f : flags) EXPECT_TRUE(set.count(f)) << f << " is set by nothing";
}

}  // namespace
