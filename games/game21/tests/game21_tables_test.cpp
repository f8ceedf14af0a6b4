// Game 21's tables and clip rows against its own pack: every label, instance, frame, item and flag
// they name exists, every item is handed out once and used, and every flag is set by something.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game21/game21.hpp"
#include "game21/settings.hpp"
#include "mv/framework/content_check.hpp"
#include "mv/stage/library.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace fw = mv::framework;
using fw::clips::ClipKind;
using fw::clips::ClipRow;
using fw::clips::Go;
using mv::stage::PlacementDef;
using mv::stage::SymbolDef;

// The fixture turns the pack into something the tables can be looked up in. The library is loaded
// once for the suite; before each test the controller symbol is found in it and the flags, tables
// and clip rows are taken afresh from the game module. A name is then checked in two steps: a view
// label gives a controller frame, and a dotted path is followed from the placements on that frame
// down through the symbols they refer to.
class Game21Tables : public ::testing::Test {
 protected:
  // Loaded once and held in a static, because ctl and the pointers the lookups return point into
  // the library and must not outlive it.
  static void SetUpTestSuite() { lib = mv::testing::Driver::loadPack(GAME21_PACK_FILE); }
  static std::shared_ptr<mv::stage::Library> lib;

  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can use ctl without
    // checking it again.
    ASSERT_TRUE(lib);
    ctl = lib->symbol("GameMc_21");
    ASSERT_TRUE(ctl);
    for (const std::string& f : game21::Data_21::flagNames()) flags.insert(f);
    t = game21::gameModule().tables();
    rows = game21::gameModule().clipRows();
  }

  static std::optional<int> frameOf(const SymbolDef& s, std::string_view label) {
    for (const auto& [f, l] : s.labels) {
      if (l == label) return f;
    }
    return std::nullopt;
  }

  // Frame 0 accepts a placement anywhere on the timeline; otherwise both ends of its range count,
  // so one on frames 5 to 9 matches 5 and 9 but not 10. The first match in layer order wins.
  static const PlacementDef* child(const SymbolDef& s, std::string_view name, int frame = 0) {
    for (const auto& layer : s.layers) {
      for (const PlacementDef& p : layer.placements) {
        if (p.name == name && (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame))) return &p;
      }
    }
    return nullptr;
  }

  // A dotted path from `s` (its first step on `frame`, 0 for any).
  bool resolves(const SymbolDef& s, int frame, std::string_view path) const {
    const SymbolDef* at = &s;
    std::size_t start = 0;
    while (true) {
      const std::size_t dot = path.find('.', start);
      // For "dmc.khit" the first round looks for dmc on the given frame, the second for khit
      // inside the symbol that dmc places.
      const std::string_view step = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
      const PlacementDef* p = child(*at, step, frame);
      if (!p) return false;
      // The last step only has to be placed; its own symbol is not looked up.
      if (dot == std::string_view::npos) return true;
      at = lib->symbol(p->ref);
      if (!at) return false;
      // A nested clip has its own timeline, so the outer frame number means nothing inside it and
      // any frame will do.
      frame = 0;
      start = dot + 1;
    }
  }

  // An unknown view gives false as well, before its missing frame could be read.
  bool onView(std::string_view view, std::string_view path) const {
    auto f = frameOf(*ctl, view);
    return f && resolves(*ctl, *f, path);
  }

  // The views whose frame places `symbol` directly on the controller or inside a placed clip.
  std::set<std::string> viewsOf(const std::string& symbol) const {
    std::set<std::string> out;
    for (const auto& [frame, label] : ctl->labels) {
      for (const auto& layer : ctl->layers) {
        for (const PlacementDef& p : layer.placements) {
          if (p.firstFrame <= frame && frame <= p.lastFrame && p.ref == symbol) out.insert(label);
        }
      }
    }
    return out;
  }

  bool isFlag(std::string_view c) const {
    // Conditions may be negated: "!lever_taken" is looked up as "lever_taken".
    if (!c.empty() && c[0] == '!') c.remove_prefix(1);
    return flags.count(std::string(c)) > 0;
  }

  const SymbolDef* ctl = nullptr;
  std::set<std::string> flags;
  fw::GameTables t;
  std::vector<ClipRow> rows;
};

std::shared_ptr<mv::stage::Library> Game21Tables::lib;

TEST_F(Game21Tables, TheStateClassHoldsTheGamesSeventyEightFlags) {
  EXPECT_EQ(game21::Data_21::flagNames().size(), 78u);
  // The set drops duplicates, so a repeated name would leave it smaller than the list.
  EXPECT_EQ(flags.size(), 78u) << "flag names repeat";
  game21::Data_21 d;
  for (const std::string& f : flags) {
    ASSERT_TRUE(d.setFlag(f, true)) << f;
    EXPECT_TRUE(d.getFlag(f)) << f;
  }
  // Every flag was set to true just before, so reading false afterwards shows that the reset
  // reached each one.
  d.resets();
  for (const std::string& f : flags) EXPECT_FALSE(d.getFlag(f)) << f;
  // Fatal, because the lines below index the list without a bounds check.
  ASSERT_EQ(t.strInventoryObject.size(), 25u);
  for (int k : {3, 5, 6, 7}) EXPECT_EQ(t.strInventoryObject[static_cast<std::size_t>(k)], "Cup");
  for (int k : {10, 11, 16}) EXPECT_EQ(t.strInventoryObject[static_cast<std::size_t>(k)], "Puzzle");
  EXPECT_EQ(t.strInventoryObject[8], t.strInventoryObject[15]);
  EXPECT_EQ(t.strInventoryObject[13], t.strInventoryObject[18]);
}

TEST_F(Game21Tables, EveryViewHotspotAndInstanceTheTablesNameExists) {
  EXPECT_EQ(frameOf(*ctl, "cong"), game21::moduleSettings().endFrame);
  for (const fw::ViewRow& v : t.views) {
    // Fatal, because the frame of this label is dereferenced further down.
    ASSERT_TRUE(frameOf(*ctl, v.label)) << v.label;
    if (v.backLabel) { EXPECT_TRUE(frameOf(*ctl, *v.backLabel)) << v.label; }
    for (const fw::ViewAction& a : v.onEntry) {
      if (!a.instance.empty()) { EXPECT_TRUE(onView(v.label, a.instance)) << v.label << " " << a.instance; }
      if (!a.flag.empty()) { EXPECT_TRUE(isFlag(a.flag)) << a.flag; }
      // A hint action carries only a number, and the instance name is built from it: item 4 stands
      // for "hint4".
      if (a.kind == fw::ViewAction::Kind::Hint) { EXPECT_TRUE(onView(v.label, "hint" + std::to_string(a.item))) << v.label; }
    }
    // A hotspot leads to a view the controller has; zooms and inner views lead back.
    auto f = *frameOf(*ctl, v.label);
    for (const auto& layer : ctl->layers) {
      for (const PlacementDef& p : layer.placements) {
        // Only what stands on this view's own frame is looked at.
        if (p.firstFrame > f || f > p.lastFrame) continue;
        // A hotspot's instance name doubles as the label it leads to, so renaming a zoom or main
        // view means renaming its hotspots too.
        if (p.name.starts_with("zoom") || p.name.starts_with("main")) { EXPECT_TRUE(frameOf(*ctl, p.name)) << v.label << " " << p.name; }
      }
    }
    if (v.label.starts_with("zoom")) { EXPECT_TRUE(onView(v.label, "downbtn")) << v.label; }
    if (v.label.starts_with("iner")) { EXPECT_TRUE(onView(v.label, "closeBtn")) << v.label; }
  }
  for (const fw::InnerViewRow& r : t.innerViews) EXPECT_TRUE(frameOf(*ctl, r.label)) << r.label;
  for (const fw::HintRow& h : t.hints) {
    EXPECT_TRUE(onView(h.view, "hint" + std::to_string(h.hint))) << h.hint;
    for (const std::string& c : h.shownWhile) EXPECT_TRUE(isFlag(c)) << c;
  }
  for (const fw::DropRule& r : t.dropRules) {
    // Zones and clip states are looked up on the rule's own view; the same name on another view
    // does not count.
    for (const std::string& z : r.hitZones) EXPECT_TRUE(onView(r.view, z)) << r.view << " " << z;
    for (const fw::ClipState& s : r.state) EXPECT_TRUE(onView(r.view, s.path)) << r.view << " " << s.path;
    EXPECT_TRUE(isFlag(r.flag)) << r.flag;
  }
}

// The framework's content check: every name the rows and tables use exists in the pack, every item
// is handed out and used, every flag is set by something (RingPuzzleMc sets clue_seen3 itself).
TEST_F(Game21Tables, ContentHangsTogether) {
  const fw::GameDefinition def = game21::gameModule().definition(game21::moduleSettings());
  // Each finding becomes its own non-fatal failure, so one run lists them all.
  for (const std::string& f : fw::checkContent(def, rows, *lib, {{"clue_seen3"}})) ADD_FAILURE() << f;
}

}  // namespace
