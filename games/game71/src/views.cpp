// The views: their scripts (ViewTable), the hotspot rules (NavTable), the inner views of the
// items, the used-up removals and the charged hints.
#include <map>

#include "content.hpp"

namespace game71 {

namespace fw = mv::framework;
using fw::NavRow;
using fw::ViewAction;
using fw::ViewRow;

namespace {

// The back label of every room and close-up but main1, which sets none.
const std::map<std::string, std::vector<std::string>>& backGroups() {
  static const std::map<std::string, std::vector<std::string>> groups{
      {"main1", {"main2", "main3", "zoom1", "zoom6", "zoom13", "zoom19", "zoom20", "zoom53", "zoom55"}},
      {"main2", {"zoom5", "zoom14", "zoom21", "zoom22", "zoom36"}},
      {"main3", {"main4", "zoom4", "zoom12", "zoom15", "zoom23", "zoom29", "zoom37"}},
      {"main4", {"zoom30", "zoom31", "zoom33", "zoom38", "zoom41", "zoom42", "zoom48", "zoom52"}},
      {"zoom1",
       {"zoom10", "zoom11", "zoom16", "zoom17", "zoom24", "zoom25", "zoom35", "zoom39", "zoom43", "zoom49",
        "zoom51"}},
      {"zoom2",
       {"zoom3", "zoom7", "zoom8", "zoom9", "zoom18", "zoom26", "zoom27", "zoom32", "zoom44", "zoom45",
        "zoom47"}},
      {"zoom3", {"zoom28", "zoom34", "zoom40", "zoom46", "zoom50", "zoom54"}},
      {"zoom6", {"zoom2"}},
  };
  return groups;
}

// Searches the groups for the one that lists the label and returns that group's key: "zoom40"
// gives "zoom3", whose own back label is "zoom2". A label should stand in one group only, since
// the first match in key order wins.
std::string backOf(const std::string& label) {
  for (const auto& [back, views] : backGroups()) {
    for (const std::string& v : views) {
      if (v == label) return back;
    }
  }
  // An unlisted label yields an empty string, which room() would still store as a back label. A
  // new room therefore needs an entry in a group.
  return {};
}

// What a view does on entry besides recording itself: its hint and its clue.
const std::map<std::string, std::vector<ViewAction>>& entryActions() {
  static const std::map<std::string, std::vector<ViewAction>> actions{
      {"zoom6", {ViewAction::hint(1)}},
      {"zoom7", {ViewAction::hint(2)}},
      {"zoom14", {ViewAction::hint(3)}},
      {"zoom15", {ViewAction::hint(4)}},
      {"zoom29", {ViewAction::hint(5)}},
      {"zoom30", {ViewAction::hint(6)}},
      {"zoom31", {ViewAction::clue("Clue_saw1")}},
      {"zoom32", {ViewAction::clue("Clue_saw2")}},
      {"zoom33", {ViewAction::clue("Clue_saw3")}},
      {"zoom34", {ViewAction::clue("Clue_saw4")}},
      {"zoom35", {ViewAction::hint(7)}},
      {"zoom40", {ViewAction::hint(8)}},
      {"zoom41", {ViewAction::show("dishTurned", "dish_turned"), ViewAction::hide("dishIdle", "dish_turned")}},
      {"zoom47", {ViewAction::hint(9)}},
      {"zoom49", {ViewAction::hint(10)}},
      {"zoom51", {ViewAction::clue("Clue_saw5")}},
      {"zoom52", {ViewAction::hint(11)}},
      {"zoom54", {ViewAction::hint(12)}},
  };
  return actions;
}

// Joins the two lookup tables into one row. A label without entry actions keeps an empty list,
// which is normal for many rooms.
ViewRow room(const std::string& label) {
  ViewRow row{label, true, std::nullopt, {}};
  // Leaving main1 at nullopt keeps "no back label set" distinct from an empty label.
  if (label != "main1") row.backLabel = backOf(label);
  if (auto it = entryActions().find(label); it != entryActions().end()) row.onEntry = it->second;
  return row;
}

// Inner views leave the back label unset and differ from rooms in the row's second field, which is
// false here.
ViewRow inner(std::string label, std::vector<ViewAction> onEntry) {
  return {std::move(label), false, std::nullopt, std::move(onEntry)};
}

}  // namespace

std::vector<ViewRow> viewTable() {
  std::vector<ViewRow> rows;
  for (int k = 1; k <= 4; ++k) rows.push_back(room("main" + std::to_string(k)));
  // Only labels generated by these two loops are looked up, so a back group or entry action for a
  // zoom56 would have no effect until this bound is raised.
  for (int k = 1; k <= 55; ++k) rows.push_back(room("zoom" + std::to_string(k)));
  rows.push_back(inner("iner1", {ViewAction::hint(13)}));
  // Entered by its link, the rope view offers `clstn` (no opener slot to show again); opened by
  // the Rope, `closeBtn`.
  rows.push_back(inner("iner2", {ViewAction::hint(14), ViewAction::custom([](fw::GameController& c) {
                                   // An empty lastobj means the view was reached by its link and
                                   // not from an inventory item. Exactly one of the two buttons is
                                   // meant to show, so their visibility is always set to opposite
                                   // values. Each object is checked for null before use.
                                   const bool byLink = c.lastobj.empty();
                                   if (auto* o = c.viewObject("closeBtn")) o->setVisible(!byLink);
                                   if (auto* o = c.viewObject("clstn")) o->setVisible(byLink);
                                 })}));
  // The Clue Paper's view does nothing on entry.
  rows.push_back(inner("iner3", {}));
  return rows;
}

// The first row depends on a flag: bzoom3 leads to zoom4 once i2_Hit is set, that is after the
// Hammer has been put together, and to zoom3 until then. The others carry no condition.
std::vector<NavRow> navTable() {
  // With an empty condition list there is nothing to fail, so the Ignore value and the empty
  // second destination merely fill the row.
  auto always = [](std::string name, std::string to) {
    return NavRow{std::move(name), {}, std::move(to), NavRow::Otherwise::Ignore, {}};
  };
  std::vector<NavRow> rows{
      {"bzoom3", {"i2_Hit"}, "zoom4", NavRow::Otherwise::Goto, "zoom3"},
      always("bzoom1", "zoom1"),
      always("bzoom32", "zoom32"),
      always("bzoom9", "zoom9"),
      always("bmain2", "main2"),
      always("bzoom27", "zoom27"),
  };
  // Hotspot and destination share the name "iner2". This is the link into the rope view, and the
  // only row here that records where to return.
  NavRow rope = always("iner2", "iner2");
  rope.recordsReturn = true;
  rows.push_back(rope);
  return rows;
}

// Pairs item numbers with the view each opens: the Hammer Head, the first Rope and the Clue Paper.
std::vector<fw::InnerViewRow> innerViewTable() { return {{{1}, "iner1"}, {{17}, "iner2"}, {{38}, "iner3"}}; }

// Each row ties a taken flag to the item it makes obsolete: having the Hammer uses up the Hammer
// Head (1), and having the Ladder uses up the first Rope (17). These are also the items that open
// iner1 and iner2.
std::vector<fw::UsedUpRow> usedUpTable() {
  return {
      {{"hammer_taken1"}, {1}, true, {1}},
      {{"ladder_taken1"}, {17}, true, {17}},
  };
}

// Each row holds a hint number, its view and its conditions, where "!" asks for a flag that is not
// set. Number and view must agree with the hint action in entryActions() or viewTable(), and the
// clips' hideHint effects use the same numbers. Hint 7 also requires the four clue flags that gate
// the dial lock in zoom35, so it is not offered while that lock cannot be solved yet. Hint 3 waits
// for i12_Hit, the last of the scale's three steps, and so lasts through both Stones.
std::vector<fw::HintRow> hintTable() {
  return {
      {1, "zoom6", {"!i39_Hit1"}},
      {2, "zoom7", {"!i39_Hit2"}},
      {3, "zoom14", {"!i12_Hit"}},
      {4, "zoom15", {"!i15_Hit"}},
      {5, "zoom29", {"!i40_Hit"}},
      {6, "zoom30", {"!i16_Hit"}},
      {7, "zoom35", {"!num1_Corrected", "Clue_saw1", "Clue_saw2", "Clue_saw3", "Clue_saw4"}},
      {8, "zoom40", {"!sinksolved1"}},
      {9, "zoom47", {"!dinksolved1"}},
      {10, "zoom49", {"!i36_Hit"}},
      {11, "zoom52", {"!num5_Corrected", "Clue_saw5"}},
      {12, "zoom54", {"!All_done", "aLLClue_saw1", "Clue_saw6"}},
      {13, "iner1", {"!i2_Hit"}},
      {14, "iner2", {"!winksolved1"}},
  };
}

}  // namespace game71
