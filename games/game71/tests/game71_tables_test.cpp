// Game 71's tables against its own pack: the timeline's labels, every instance the tables and the
// clip rows name, the items and flags, and the layout rules (a marker never in its pick-up's view,
// no link past a gate).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game71/game71.hpp"
#include "mv/framework/content_check.hpp"
#include "mv/stage/library.hpp"
#include "mv/testing/driver.hpp"

namespace {

namespace fw = mv::framework;
using fw::clips::ClipKind;
using mv::stage::PlacementDef;
using mv::stage::SymbolDef;

// The pack is loaded once for the whole suite and shared. Each test then looks up the controller
// symbol, gathers the declared flags and takes the module's tables, so the checks can compare
// names in the tables with what the pack really holds.
class Game71Tables : public ::testing::Test {
 protected:
  // A failed load shows up as the fatal assertion on `lib` in SetUp, before a test body can use
  // it.
  static void SetUpTestSuite() { lib = mv::testing::Driver::loadPack(GAME71_PACK_FILE); }
  static std::shared_ptr<mv::stage::Library> lib;

  void SetUp() override {
    ASSERT_TRUE(lib);
    ctl = lib->symbol("GameMc_71");
    ASSERT_TRUE(ctl);
    for (const std::string& f : game71::Data_71::flagNames()) flags.insert(f);
    t = game71::gameModule().tables();
  }

  // The map runs from frame to label, so finding a frame by its label means a scan; an unknown
  // label gives nullopt.
  std::optional<int> viewFrame(std::string_view label) const {
    for (const auto& [f, l] : ctl->labels) {
      if (l == label) return f;
    }
    return std::nullopt;
  }
  std::string labelOf(int frame) const {
    auto it = ctl->labels.find(frame);
    return it == ctl->labels.end() ? std::string() : it->second;
  }
  // Every placement of the controller, with the view label of its frame.
  std::vector<std::pair<std::string, const PlacementDef*>> placements() const {
    std::vector<std::pair<std::string, const PlacementDef*>> out;
    for (const auto& layer : ctl->layers) {
      for (const PlacementDef& p : layer.placements) {
        // Only a placement that lives on a single frame belongs to one view. Anything that spans
        // several frames is left out, and no check built on this list sees it. The pointers lead
        // into the library.
        if (p.firstFrame == p.lastFrame) out.emplace_back(labelOf(p.firstFrame), &p);
      }
    }
    return out;
  }
  // Takes each name as a copy, so removing a leading '!' does not touch the table: "!All_done" is
  // looked up as "All_done". An empty condition passes.
  bool condFlagsKnown(const fw::Condition& c) const {
    for (std::string f : c) {
      if (!f.empty() && f[0] == '!') f.erase(0, 1);
      if (!flags.count(f)) return false;
    }
    return true;
  }

  // Points into `lib` and is valid only while the library is loaded.
  const SymbolDef* ctl = nullptr;
  std::set<std::string> flags;
  fw::GameTables t;
};

std::shared_ptr<mv::stage::Library> Game71Tables::lib;

TEST_F(Game71Tables, ContentHangsTogether) {
  // The computer (its own clip class) sets its five flags itself.
  fw::ContentCheckOptions options;
  // No table row sets these flags, so the content check has to be told about them.
  options.flagsSetByCode = {"btn_on", "enter_pswd", "pswrd_given", "mail_opend", "All_done"};
  const fw::GameModule& game = game71::gameModule();
  // Each finding becomes its own failure, so one run lists them all.
  for (const std::string& f : fw::checkContent(game.defaultDefinition(), game.clipRows(), *lib, options)) {
    ADD_FAILURE() << f;
  }
}

TEST_F(Game71Tables, TimelineCarriesEveryViewOnItsFrame) {
  std::map<std::string, int> expected{{"start", 1}, {"inst", 11}, {"game", 21}, {"iner1", 89},
                                      {"iner2", 90}, {"cong", 97}};
  // The views follow each other without gaps: main1 to main4 on frames 22 to 25, then zoom1 to
  // zoom55 on 26 to 80.
  for (int k = 1; k <= 4; ++k) expected["main" + std::to_string(k)] = 21 + k;
  for (int k = 1; k <= 55; ++k) expected["zoom" + std::to_string(k)] = 25 + k;
  for (const auto& [label, frame] : expected) EXPECT_EQ(viewFrame(label), frame) << label;
  // This label must exist, but its frame is left open.
  EXPECT_TRUE(viewFrame("iner3"));
  EXPECT_EQ(ctl->frames, game71::moduleSettings().endFrame);
  for (const fw::ViewRow& row : t.views) EXPECT_TRUE(viewFrame(row.label)) << row.label;
}

// The order of the names matters as well as their presence: code elsewhere in these tests finds an
// item's data by its number, and the pick-up flags have to line up with the items.
TEST_F(Game71Tables, FlagsAreTheRecordKeysInTheirOrder) {
  const auto& names = game71::Data_71::flagNames();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(game71::kFlagCount));
  // `flags` is a set, so a name declared twice makes it smaller than the list.
  EXPECT_EQ(flags.size(), names.size()) << "a flag is declared twice";
  // The pick-up flags come first, in item order.
  const auto& items = game71::items();
  ASSERT_EQ(items.size(), static_cast<std::size_t>(game71::kItemCount));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Item n must stand at index n - 1, which is how the reward checks below look it up.
    EXPECT_EQ(items[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(names[i], items[i].takenFlag);
  }
  EXPECT_EQ(names[40], "i39_Hit1");
  EXPECT_EQ(names.back(), "bad_signalcame1");
}

TEST_F(Game71Tables, EveryFlagTheTablesNameExists) {
  for (const fw::DropRule& r : t.dropRules) {
    if (r.boardRule) {
      EXPECT_TRUE(flags.count(r.boardRule->boardFlag)) << r.boardRule->boardFlag;
      for (const std::string& s : r.boardRule->sockets) {
        // The socket's number is what follows its last 'i': with the prefix "sinkhit", a socket
        // ending in "i6" needs the flag sinkhit6.
        std::string n = s.substr(s.rfind('i') + 1);
        EXPECT_TRUE(flags.count(r.boardRule->prefix + n)) << r.boardRule->prefix << n;
      }
    } else {
      EXPECT_TRUE(flags.count(r.flag)) << r.flag;
    }
  }
  for (const fw::HintRow& h : t.hints) EXPECT_TRUE(condFlagsKnown(h.shownWhile)) << "hint" << h.hint;
  for (const fw::NavRow& n : t.nav) EXPECT_TRUE(condFlagsKnown(n.when)) << n.name;
  for (const fw::UsedUpRow& u : t.usedUp) EXPECT_TRUE(condFlagsKnown(u.condition));
  for (const auto& row : game71::gameModule().clipRows()) {
    // The clip kinds have different fields. Each `requires` test is settled at compile time, so a
    // kind without the field skips that check, and a new kind with a field of the same name is
    // covered without a change here.
    std::visit(
        [&](const auto& k) {
          if constexpr (requires { k.flag; }) {
            EXPECT_TRUE(k.flag.empty() || flags.count(k.flag)) << row.symbol;
          }
          if constexpr (requires { k.doneFlag; }) {
            EXPECT_TRUE(k.doneFlag.empty() || flags.count(k.doneFlag)) << row.symbol;
          }
          if constexpr (requires { k.gate; }) {
            EXPECT_TRUE(condFlagsKnown(k.gate)) << row.symbol;
          }
          if constexpr (requires { k.entry; }) {
            for (const auto& e : k.entry) EXPECT_TRUE(condFlagsKnown(e.when)) << row.symbol;
          }
        },
        row.config);
    for (const auto& r : row.rewards) {
      // A reward must set the taken flag of the very item it hands out; any other flag would
      // record the wrong item as taken.
      EXPECT_EQ(r.flag, game71::items()[static_cast<std::size_t>(r.item - 1)].takenFlag) << row.symbol;
    }
    for (const auto& e : row.effects) {
      // Only for this kind of effect is the name checked as a flag.
      if (e.kind == fw::clips::FrameEffect::Kind::SaveFlag) {
        EXPECT_TRUE(flags.count(e.name)) << row.symbol;
      }
    }
  }
}

TEST_F(Game71Tables, HotspotsLeadToViewsAndLinksAreTheGamesOwn) {
  std::set<std::string> navNames;
  for (const fw::NavRow& n : t.nav) navNames.insert(n.name);
  std::set<std::string> linksSeen;
  for (const auto& [view, p] : placements()) {
    // Links come first because a nav row handles them; their names need not be view labels, so the
    // hotspot rules below must not see them.
    if (navNames.count(p->name)) {
      linksSeen.insert(p->name);
      continue;
    }
    if (p->kind != mv::stage::PlacementKind::HitShape) continue;
    // A plain hotspot is named after the view it leads to.
    EXPECT_TRUE(viewFrame(p->name)) << view << ": " << p->name;
    // zoom2, zoom3 and main4 are behind gates: only their doors and the ladder hold them.
    EXPECT_NE(p->name, "zoom2") << view;
    EXPECT_NE(p->name, "zoom3") << view;
    EXPECT_NE(p->name, "main4") << view;
    EXPECT_NE(p->name, "zoom55") << view;
  }
  // linksSeen can hold nothing but nav names, so a difference means a nav row whose link is placed
  // in no view.
  EXPECT_EQ(linksSeen, navNames);
}

// Walks the clip rows once, noting where each pick-up stands and then comparing its markers with
// that view. A pick-up's row must therefore come before the rows of its markers.
TEST_F(Game71Tables, PickupsAndMarkersStandApartAndHandOutTheirOwnItem) {
  std::map<std::string, std::string> viewOf;  // symbol -> view
  for (const auto& [view, p] : placements()) {
    if (p->kind == mv::stage::PlacementKind::Symbol) viewOf[p->ref] = view;
  }
  std::map<std::string, std::string> pickupOfFlag;
  int pickups = 0, markers = 0;
  for (const auto& row : game71::gameModule().clipRows()) {
    const SymbolDef* s = lib->symbol(row.symbol);
    ASSERT_TRUE(s) << row.symbol;
    if (row.kind() != ClipKind::Pickup && row.kind() != ClipKind::TakenMarker) continue;
    ASSERT_TRUE(viewOf.count(row.symbol)) << row.symbol << " stands in no view";
    if (row.kind() == ClipKind::Pickup) {
      ++pickups;
      ASSERT_EQ(row.rewards.size(), 1u);
      const auto& item = game71::items()[static_cast<std::size_t>(row.rewards[0].item - 1)];
      EXPECT_EQ(row.rewards[0].flag, item.takenFlag);
      pickupOfFlag[row.rewards[0].flag] = viewOf[row.symbol];
    } else if (row.kind() == ClipKind::TakenMarker) {
      ++markers;
      const std::string& taken = row.as<fw::clips::kind::TakenMarker>().flag;
      // Fails for a marker whose flag belongs to no pick-up and also for one listed before its
      // pick-up.
      ASSERT_TRUE(pickupOfFlag.count(taken)) << row.symbol;
      EXPECT_NE(viewOf[row.symbol], pickupOfFlag[taken]) << row.symbol << " stands with its pick-up";
    }
  }
  // Fixed totals catch a row that was dropped or added by mistake; change them together with the
  // clip rows.
  EXPECT_EQ(pickups, 32);
  EXPECT_EQ(markers, 30);
}

TEST_F(Game71Tables, HintButtonsStandOnTheirViews) {
  std::map<std::string, std::string> hintView;
  for (const auto& [view, p] : placements()) {
    if (p->name.rfind("hint", 0) == 0) hintView[p->name] = view;
  }
  ASSERT_EQ(t.hints.size(), 14u);
  // A hint without a button reads as an empty view name here and so fails the comparison.
  for (const fw::HintRow& h : t.hints) EXPECT_EQ(hintView["hint" + std::to_string(h.hint)], h.view);
}

}  // namespace
