// Game 38's tables against its own pack and its own views: the timeline's labels and frames, the
// clip rows' symbols and frame counts, every item handed out once (twice by twins), and every hint
// button and hit zone standing in the view that names it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game38_harness.hpp"
#include "mv/framework/content_check.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"

namespace {

namespace fw = mv::framework;
using fw::clips::ClipRow;

// The static is filled on the first call, so the tests that call this share one loaded pack.
std::shared_ptr<mv::stage::Library> pack() {
  static auto lib = mv::testing::Driver::loadPack(GAME38_PACK_FILE);
  return lib;
}

// Gives the first frame bearing the label, or 0 when there is none; 0 matches no expected frame,
// since those start at 1.
int frameOf(const mv::stage::SymbolDef& s, const std::string& label) {
  for (const auto& [f, l] : s.labels)
    if (l == label) return f;
  return 0;
}

TEST(Game38Tables, ContentHangsTogether) {
  const fw::GameModule& game = game38::gameModule();
  // Each string returned is one problem and becomes a failure of its own, so a single run lists
  // them all; an empty list passes.
  for (const std::string& f : fw::checkContent(game.defaultDefinition(), game.clipRows(), *pack())) ADD_FAILURE() << f;
}

TEST(Game38Tables, TheTimelineHoldsEveryViewOnItsFrame) {
  const auto* ctl = pack()->symbol("GameMc_38");
  ASSERT_TRUE(ctl);
  std::map<std::string, int> want{{"start", 1}, {"inst", 11}, {"game", 21}, {"cong", 80}};
  // The views stand in unbroken runs: main1 to main4 on frames 22 to 25, zoom1 to zoom34 on 26 to
  // 59, iner1 to iner11 on 67 to 77. So zoom15 is expected on 40. Moving one view in the timeline
  // shifts those after it and fails here.
  for (int k = 1; k <= 4; ++k) want["main" + std::to_string(k)] = 21 + k;
  for (int k = 1; k <= 34; ++k) want["zoom" + std::to_string(k)] = 25 + k;
  for (int k = 1; k <= 11; ++k) want["iner" + std::to_string(k)] = 66 + k;
  for (const auto& [label, frame] : want) EXPECT_EQ(frameOf(*ctl, label), frame) << label;
  // The other direction: a view in the tables that is not among the expected labels fails, even if
  // the timeline has it.
  for (const fw::ViewRow& v : game38::gameModule().tables().views) EXPECT_TRUE(want.count(v.label)) << v.label;
}

TEST(Game38Tables, ClipRowsAreBoundToSymbolsOfTheirLength) {
  // Frame counts the game's rules and clips rely on.
  const std::map<std::string, int> frames{
      {"рапра_102", 4}, {"hghgf_111", 4}, {"апав_106", 5}, {"jhg_153", 20}, {"чрв_276", 5}, {"чрвcopy_191", 5},
      {"рпаcopy_282", 2}, {"рпа_217", 2}, {"рпраcopy_292", 2}, {"рпра_199", 2}, {"рпрпа_234", 6}, {"jklj_317", 3},
      {"jghjf_328", 2}, {"jghjghcopy_280", 5}, {"jghjgh_194", 5}, {"uiyu_306", 9}, {"hjf_274", 115},
      {"hjfcopy2_172", 115}, {"fsdfds_181", 23}, {"fsdfdscopy3_300", 16}, {"fsdfdscopy4_245", 16},
      {"hjfcopy_114", 64}, {"jhjhc_210", 26}, {"рисмпрап_209", 2}, {"оопрcopy_359", 15}, {"рв_279", 8},
      {"hgfg_367", 2}, {"jhjhgf_150", 2}, {"мивапв_336", 12}, {"піф_355", 7}, {"рапва0_364", 11}, {"рврпв_316", 2},
      {"рпар_333", 2}, {"рпара_220", 2}, {"jh_303", 39}, {"Symbol6copy_249", 2}, {"іаів_246", 62}, {"ор_137", 9},
      {"ьоп_232", 8}, {"фаі_224", 8}, {"hfhf_310", 8}};
  std::set<std::string> seen;
  for (const ClipRow& r : game38::gameModule().clipRows()) {
    const auto* s = pack()->symbol(r.symbol);
    ASSERT_TRUE(s) << r.symbol;
    // insert reports false for a symbol already seen, so two rows on one symbol fail.
    EXPECT_TRUE(seen.insert(r.symbol).second) << r.symbol << " bound twice";
    // A symbol missing from the list above is still checked for being in the pack and bound once;
    // only its length is left open.
    if (auto it = frames.find(r.symbol); it != frames.end()) {
      EXPECT_EQ(s->frames, it->second) << r.symbol;
    }
  }
  // The footbridge's clip, whose stages the drop tests read by label. Where a stage has a second
  // label, as "a" and "a1", it is the very next frame: 9 and 10, 17 and 18, 25 and 26, 41 and 42.
  const auto* bridge = pack()->symbol("hjf_274");
  for (const auto& [label, frame] : std::map<std::string, int>{
           {"a", 9}, {"a1", 10}, {"b", 17}, {"b1", 18}, {"c", 25}, {"c1", 26}, {"d", 33}, {"e", 40}, {"f", 41}, {"f1", 42}})
    EXPECT_EQ(frameOf(*bridge, label), frame) << label;
}

TEST(Game38Tables, EveryItemIsHandedOutOnceAndUsed) {
  std::map<int, std::set<std::string>> flagOf;
  std::map<int, int> givers;
  const fw::GameTables t = game38::gameModule().tables();
  for (const ClipRow& r : game38::gameModule().clipRows()) {
    for (const auto& reward : r.rewards) {
      // Counts the rewards per item, while the set beside it keeps the distinct flags. A twin pair
      // thus gives a count of 2 but a set of one.
      ++givers[reward.item];
      flagOf[reward.item].insert(reward.flag);
    }
  }
  const auto& names = t.strInventoryObject;
  // Stops the test on a wrong size, because the names are indexed by item number further down.
  ASSERT_EQ(names.size(), 44u);
  // An item counts as used when a drop rule takes it or when it opens an inner view; one of the
  // two is enough.
  std::set<int> used;
  for (const auto& rule : t.dropRules)
    for (int it : rule.items) used.insert(it);
  for (const auto& row : t.innerViews)
    for (int it : row.items) used.insert(it);
  for (int item = 1; item <= game38::kItemCount; ++item) {
    // Items 23, 24 and 29 are offered by a lock and its twin, which share the taken flag.
    const int twins = (item == 23 || item == 24 || item == 29) ? 2 : 1;
    EXPECT_EQ(givers[item], twins) << "item " << item;
    EXPECT_EQ(flagOf[item].size(), 1u) << "item " << item;
    EXPECT_TRUE(used.count(item)) << "item " << item << " is never used";
    // Tests the pointer that flag() returns, not the flag's value, so a fresh state will do: what
    // matters is that the reward's flag name is a field of the game's data.
    EXPECT_TRUE(game38::Data_38{}.flag(*flagOf[item].begin())) << "item " << item;
  }
  EXPECT_EQ(names[34], "Net with Fish");
  for (int box : {6, 13, 14, 25, 26}) EXPECT_EQ(names[static_cast<std::size_t>(box)], "Box");
}

TEST(Game38Tables, HintButtonsAndHitZonesStandInTheirViews) {
  g38test::Game g;
  g.newGame();
  g.mc().saveFlag("puzzle_solvd3");  // the clay box's sockets stand in the open box
  const fw::GameTables t = game38::gameModule().tables();
  for (const fw::HintRow& h : t.hints) {
    // One game walks through all the views in turn, and the 40 ms let each one be built before its
    // children are looked up.
    g.mc().gotoView(h.view);
    g.wait(40);
    EXPECT_TRUE(g.d().exists("gameMc.hint" + std::to_string(h.hint))) << h.view << " lacks hint" << h.hint;
    EXPECT_NE(g.d().stage().createSymbol("HintCard" + std::to_string(h.hint)), nullptr) << "no card for hint" << h.hint;
  }
  for (const fw::DropRule& r : t.dropRules) {
    g.mc().gotoView(r.view);
    g.wait(40);
    for (const std::string& z : r.hitZones) EXPECT_TRUE(g.d().exists("gameMc." + z)) << r.view << ": " << z;
    // The clips a rule names in its state must stand in the view too, not just the zones an item
    // is dropped on.
    for (const fw::ClipState& s : r.state) EXPECT_TRUE(g.d().exists("gameMc." + s.path)) << r.view << ": " << s.path;
  }
}

}  // namespace

namespace {

// The framework's content check over game 38's tables, rows and pack.
TEST(Game38Content, HangsTogether) {
  auto pack = mv::testing::Driver::loadPack(GAME38_PACK_FILE);
  ASSERT_TRUE(pack);
  // Built from the module's own settings, where Game38Tables checks the default definition; the
  // content has to hold under both.
  const auto def = game38::gameModule().definition(game38::moduleSettings());
  for (const std::string& f : mv::framework::checkContent(def, game38::gameModule().clipRows(), *pack))
    ADD_FAILURE() << f;
}

}  // namespace
