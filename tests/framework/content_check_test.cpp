// The framework's content check on the fixture game: clean as it stands, and each kind of fault a
// game's content can have is reported by the name that finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "fixture/fixture_game.hpp"
#include "mv/framework/content_check.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace fw = mv::framework;
namespace kind = fw::clips::kind;
using fw::clips::ClipRow;
using fw::clips::FrameEffect;

// The fixture's state with one more flag, which nothing sets.
class WithGhostFlag : public fixture::Data_2 {
 public:
  bool ghost_flag = false;

 protected:
  void gameFields(fw::FieldVisitor& v) override {
    Data_2::gameFields(v);
    v.field("ghost_flag", ghost_flag, false);
  }
};

class ContentCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { pack = mv::testing::Driver::loadPack(FIXTURE_PACK_FILE); }
  static std::shared_ptr<mv::stage::Library> pack;

  void SetUp() override { ASSERT_TRUE(pack); }

  std::vector<std::string> check() const { return fw::checkContent(def, rows, *pack, options); }

  fw::GameDefinition def = fixture::gameModule().definition(fixture::fixtureSettings());
  std::vector<ClipRow> rows = fixture::gameModule().clipRows();
  // The lamp's custom view action sets gem_returned; the gates of the kinds' views are set by the
  // tests that drive them.
  fw::ContentCheckOptions options{{"gem_returned", "k71_clue", "kbhit1", "kbhit2", "kc_clue", "kd1_clue", "kd_clue",
                                   "kf_go", "kfb_go", "kk_go", "kq_ready", "kr_go", "ks_on", "ksc_dark", "ksc_on",
                                   "ksk_gate", "kt_hit3", "kw_exit"}};
};

std::shared_ptr<mv::stage::Library> ContentCheck::pack;

TEST_F(ContentCheck, TheFixtureGameHangsTogether) {
  for (const std::string& f : check()) ADD_FAILURE() << f;
}

TEST_F(ContentCheck, EachFaultIsReportedByItsName) {
  // A pick-up the pack does not have in its view.
  def.tables.views[0].onEntry.push_back(fw::ViewAction::pickup("pt9", 1, "key_taken"));
  // A dial lock row bound to a symbol of another kind.
  rows.push_back(ClipRow{.symbol = "FxKOpen", .view = "k_open", .config = kind::DialLock{.flag = "ko_open"}});
  // An effect past the end of its clip's timeline, and one on a cue the timeline lacks.
  rows[0].effects.push_back(FrameEffect::lock(99));
  rows[0].effects.push_back(FrameEffect::unlock("unlock"));
  // An item used on the door that nobody hands out.
  def.tables.dropRules[0].items.push_back(4);
  def.tables.strInventoryObject.push_back("Ghost");
  def.tables.dropRules[0].items.push_back(5);
  // A flag nothing sets.
  def.makeState = [] { return std::make_unique<WithGhostFlag>(); };

  const std::vector<std::string> faults = check();
  auto reported = [&](const std::string& text) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f == text; });
  };
  EXPECT_TRUE(reported("ViewTable main1: no instance pt9"));
  EXPECT_TRUE(reported("FxKOpen: its class is ClickOpenMc, its row is a DialLockMc"));
  EXPECT_TRUE(reported("FxKPick: effect at frame 99 past the timeline's 1 frames"));
  EXPECT_TRUE(reported("FxKPick: effect at no label or cue unlock"));
  EXPECT_TRUE(reported("item 5 is used but never handed out"));
  EXPECT_TRUE(reported("flag ghost_flag is set by nothing"));
  EXPECT_EQ(faults.size(), 6u) << ::testing::PrintToString(faults);
}

// The fixture's pack with some symbols replaced or gone.
class PatchedPack : public mv::stage::SymbolSource {
 public:
  explicit PatchedPack(const mv::stage::SymbolSource& base) : base_(base) {}
  const mv::stage::SymbolDef* symbol(std::string_view name) const override {
    if (gone.count(std::string(name))) return nullptr;
    auto it = replaced.find(std::string(name));
    return it != replaced.end() ? &it->second : base_.symbol(name);
  }
  mv::stage::ImagePtr picture(std::string_view name) const override { return base_.picture(name); }
  std::span<const std::uint8_t> sound(std::string_view name) const override { return base_.sound(name); }
  // A copy of the base's symbol to change.
  mv::stage::SymbolDef& edit(const std::string& name) {
    if (!replaced.count(name)) replaced[name] = *base_.symbol(name);
    return replaced[name];
  }

  std::map<std::string, mv::stage::SymbolDef> replaced;
  std::set<std::string> gone;

 private:
  const mv::stage::SymbolSource& base_;
};

mv::stage::PlacementDef placed(mv::stage::PlacementKind kind, std::string ref) {
  mv::stage::PlacementDef p;
  p.kind = kind;
  p.ref = std::move(ref);
  p.keys.emplace_back();
  return p;
}

// Every game's open hint is the framework's button and card with the game's HintCard<N> on it.
TEST_F(ContentCheck, HintsAreTheFrameworksButtonWithTheGamesCardContentOnly) {
  using mv::stage::PlacementKind;
  struct Case {
    const char* what;
    std::function<void(PatchedPack&)> patch;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"no card", [](PatchedPack& p) { p.gone.insert("HintCard2"); }, "HintTable hint2: no card HintCard2"},
      {"the card drawn again",
       [](PatchedPack& p) { p.edit("HintCard1").layers.push_back({"card", {placed(PlacementKind::Picture, "hint-card")}}); },
       "HintCard1: places hint-card (the button draws the card)"},
      {"a button inside the card, one symbol down",
       [](PatchedPack& p) {
         p.edit("HintCard2").layers.push_back({"more", {placed(PlacementKind::Symbol, "FxHintMore")}});
         mv::stage::SymbolDef& more = p.replaced["FxHintMore"];
         more.name = "FxHintMore";
         more.layers.push_back({"b", {placed(PlacementKind::Symbol, "HintButtonMc")}});
       },
       "HintCard2: places HintButtonMc (the button draws the card)"},
      {"a game's own button symbol",
       [](PatchedPack& p) {
         for (auto& layer : p.edit("GameMc_2").layers)
           for (auto& pl : layer.placements)
             if (pl.name == "hint1") pl.ref = "FxOwnHint1";
       },
       "HintTable hint1: hint1 in zoom1 is FxOwnHint1, not HintButtonMc"},
  };
  for (const Case& c : cases) {
    PatchedPack patched(*pack);
    c.patch(patched);
    EXPECT_EQ(fw::checkContent(def, rows, patched, options), std::vector<std::string>{c.fault}) << c.what;
  }
}

}  // namespace
