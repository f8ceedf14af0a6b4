// The views: their scripts (ViewTable), the link rules (NavTable), the inner views of the items,
// the used-up removals and the charged hints.
#include "content.hpp"

namespace game38 {

namespace fw = mv::framework;
using fw::NavRow;
using fw::ViewAction;
using fw::ViewRow;

namespace {

// A room or close-up view: records its label and sets the back label.
ViewRow view(std::string label, std::string back, std::vector<ViewAction> onEntry = {}) {
  return {std::move(label), true, std::move(back), std::move(onEntry)};
}

ViewRow inner(std::string label, std::vector<ViewAction> onEntry = {}) {
  return {std::move(label), false, std::nullopt, std::move(onEntry)};
}

}  // namespace

std::vector<ViewRow> viewTable() {
  std::vector<ViewRow> rows{
      // The first room records its label only and keeps backFrame; it shows the footbridge once built.
      {"main1", true, std::nullopt, {ViewAction::show("bridge", "i35_Hit")}},
      view("main2", "main1"),
      view("main3", "main1"),
      view("main4", "main3"),
      view("zoom1", "main1"),
  };
  // The workshop's close-ups.
  const std::vector<std::pair<int, std::vector<ViewAction>>> workshop{
      {2, {}},
      {3, {}},
      {4, {ViewAction::hint(2)}},
      {5, {ViewAction::clue("Clue_saw2")}},
      {6, {ViewAction::hint(11)}},
      {7, {}},
      {8, {ViewAction::hint(12)}},
      {9, {ViewAction::clue("Clue_saw10")}},
      {10, {}},
      {11, {}},
      {12, {ViewAction::hint(13)}},
      {13, {ViewAction::hint(14)}},
      {14, {ViewAction::hint(3)}},
  };
  for (const auto& [k, actions] : workshop) rows.push_back(view("zoom" + std::to_string(k), "main2", actions));
  rows.push_back(view("zoom15", "main3", {ViewAction::hint(4)}));
  rows.push_back(view("zoom16", "zoom1", {ViewAction::clue("Clue_saw6")}));
  rows.push_back(view("zoom17", "main3", {ViewAction::hint(15)}));
  rows.push_back(view("zoom18", "main3"));
  // The cellar's close-ups.
  const std::vector<std::pair<int, std::vector<ViewAction>>> cellar{
      {19, {ViewAction::hint(5)}}, {20, {ViewAction::hint(16)}}, {21, {}}, {22, {}}, {23, {}}, {24, {}},
      {25, {ViewAction::hint(17)}}, {26, {}}, {27, {}}, {28, {ViewAction::hint(7)}}, {29, {}},
      {30, {ViewAction::hint(18)}},
  };
  for (const auto& [k, actions] : cellar) rows.push_back(view("zoom" + std::to_string(k), "main4", actions));
  rows.push_back(view("zoom31", "main3", {ViewAction::hint(8)}));
  rows.push_back(view("zoom32", "zoom1", {ViewAction::hint(9)}));
  rows.push_back(view("zoom33", "zoom1"));
  rows.push_back(view("zoom34", "zoom1", {ViewAction::hint(10)}));
  // Inner views record nothing; four set up a hint, the other seven do nothing at all.
  rows.push_back(inner("iner1", {ViewAction::hint(1)}));
  rows.push_back(inner("iner3", {ViewAction::hint(20)}));
  rows.push_back(inner("iner7", {ViewAction::hint(19)}));
  rows.push_back(inner("iner9", {ViewAction::hint(6)}));
  for (const char* v : {"iner2", "iner4", "iner5", "iner6", "iner8", "iner10", "iner11"}) rows.push_back(inner(v));
  return rows;
}

// "downbtn", "closeBtn", "clstn", "main" and "main1".."main4" are the framework's own.
std::vector<NavRow> navTable() {
  return {
      {"bzoom3", {}, std::nullopt, NavRow::Otherwise::Ignore, {}},
      {"bzoom1", {}, "zoom1", NavRow::Otherwise::Ignore, {}},
      {"bzoom32", {}, "zoom32", NavRow::Otherwise::Ignore, {}},
      {"bzoom9", {}, "zoom9", NavRow::Otherwise::Ignore, {}},
      {"bmain2", {}, "main2", NavRow::Otherwise::Ignore, {}},
      // The footbridge opens both ways past the creek.
      {"bmain3", {"i35_Hit"}, "main3", NavRow::Otherwise::Ignore, {}},
      {"zoom1", {"i35_Hit"}, "zoom1", NavRow::Otherwise::Ignore, {}},
      {"iner2", {}, "iner2", NavRow::Otherwise::Ignore, {}},
  };
}

std::vector<fw::InnerViewRow> innerViewTable() {
  return {{{6}, "iner1"},  {{12}, "iner2"}, {{13}, "iner3"}, {{14}, "iner4"},
          {{16}, "iner5"}, {{25}, "iner6"}, {{26}, "iner7"}, {{27}, "iner8"},
          {{28}, "iner9"}, {{42}, "iner10"}, {{32}, "iner11"}};
}

// An opener whose contents are all taken leaves the inventory, at the start of play and when its
// inner view closes. Boxes 6, 12 and 42 go with the locks that use them.
std::vector<fw::UsedUpRow> usedUpTable() {
  return {
      {{"symbol_taken4"}, {13}, true, {13}},
      {{"symbol_taken5"}, {14}, true, {14}},
      {{"nails_taken1"}, {16}, true, {16}},
      {{"coin_taken1", "coin_taken2", "coin_taken3", "coin_taken4"}, {25}, true, {25}},
      {{"key_taken4"}, {26}, true, {26}},
      {{"knife_taken2"}, {27}, true, {27}},
      {{"scroll_taken2"}, {28}, true, {28}},
      {{"key_taken5"}, {32}, true, {32}},
  };
}

std::vector<fw::HintRow> hintTable() {
  return {
      {1, "iner1", {"!Clue_saw1"}},
      {2, "zoom4", {"Clue_saw1", "!num1_Corrected"}},
      {3, "zoom14", {"!i17_Hit"}},
      {4, "zoom15", {"!i35_Hit"}},
      {5, "zoom19", {"!Clue_saw7"}},
      {6, "iner9", {"!i41_Hit1"}},
      {7, "zoom28", {"!i30_Hit"}},
      {8, "zoom31", {"!i33_Hit"}},
      {9, "zoom32", {"!i34_Hit"}},
      {10, "zoom34", {"!i41_Hit"}},
      {11, "zoom6", {"Clue_saw2", "!num2_Corrected"}},
      {12, "zoom8", {"Clue_saw4", "!num4_Corrected"}},
      {13, "zoom12", {"Clue_saw5", "!num5_Corrected"}},
      {14, "zoom13", {"!dinksolved1"}},
      {15, "zoom17", {"Clue_saw6", "!num6_Corrected"}},
      {16, "zoom20", {"Clue_saw7", "!num7_Corrected"}},
      {17, "zoom25", {"Clue_saw8", "!num8_Corrected"}},
      {18, "zoom30", {"Clue_saw9", "!num9_Corrected"}},
      {19, "iner7", {"!binksolved1"}},
      {20, "iner3", {"Clue_saw10", "!num10_Corrected"}},
  };
}

}  // namespace game38
