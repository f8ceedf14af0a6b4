// The views: their scripts (ViewTable), the inner views of the items, the used-up removals and
// the free hints. Game 21 has no NavTable rows.
#include "content.hpp"

namespace game21 {

namespace fw = mv::framework;
using fw::ViewAction;
using fw::ViewRow;

namespace {

// Rooms record themselves and leave the back label as the last close-up set it.
ViewRow room(std::string label, std::vector<ViewAction> onEntry = {}) {
  return {std::move(label), true, std::nullopt, std::move(onEntry)};
}

ViewRow zoom(std::string label, std::string back, std::vector<ViewAction> onEntry = {}) {
  return {std::move(label), true, std::move(back), std::move(onEntry)};
}

ViewRow inner(std::string label, std::vector<ViewAction> onEntry = {}) {
  return {std::move(label), false, std::nullopt, std::move(onEntry)};
}

}  // namespace

std::vector<ViewRow> viewTable() {
  return {
      room("main1", {ViewAction::hide("pt1", "lever_taken")}),            // F22 the study
      room("main2", {ViewAction::pickup("pt17", 17, "jewelbox_taken")}),  // F23 the kitchen
      room("main3", {ViewAction::hide("pt7", "cup_taken4")}),             // F24 the workshop
      room("main4"),                                                      // F25 the attic
      zoom("zoom1", "main1", {ViewAction::pickup("pt1", 1, "lever_taken")}),
      zoom("zoom2", "main2", {ViewAction::hint(1)}),
      zoom("zoom3", "main1", {ViewAction::hint(6)}),
      zoom("zoom4", "main2", {ViewAction::hint(7)}),
      zoom("zoom5", "main1", {ViewAction::hint(8)}),
      zoom("zoom6", "main2"),
      zoom("zoom7", "main2", {ViewAction::hint(2)}),
      zoom("zoom8", "main3", {ViewAction::hint(9)}),
      zoom("zoom9", "main3", {ViewAction::pickup("pt7", 7, "cup_taken4")}),
      zoom("zoom10", "main1", {ViewAction::hint(10)}),
      zoom("zoom11", "main2"),
      zoom("zoom12", "main3"),
      zoom("zoom13", "main2", {ViewAction::hint(11)}),
      zoom("zoom14", "main3", {ViewAction::hint(12)}),
      zoom("zoom15", "main2", {ViewAction::hint(4)}),
      zoom("zoom16", "main3", {ViewAction::hint(13)}),
      zoom("zoom17", "main3", {ViewAction::hint(5)}),
      zoom("zoom18", "zoom17"),
      zoom("zoom19", "main2"),  // F45: lock 8's copy
      zoom("zoom20", "main3"),  // F46: lock 5 seen from across the workshop
      zoom("zoom21", "main2", {ViewAction::hint(14)}),
      zoom("zoom22", "main1"),
      zoom("zoom23", "main1"),  // F49: drawers 1-3
      zoom("zoom24", "main2"),  // F50: leaves 1-4
      zoom("zoom25", "main1"),  // F51: stickers 1-2
      zoom("zoom26", "main2"),  // F52: leaves 5-7
      zoom("zoom27", "main3"),  // F53: objects 1-4
      zoom("zoom28", "main2"),  // F54: lock 10 seen from across the kitchen
      inner("iner1"),
      inner("iner2", {ViewAction::hint(15)}),
      inner("iner4", {ViewAction::hint(16)}),
      inner("iner5"),
      inner("iner6"),
      inner("iner7"),
      inner("iner8"),
      inner("iner10", {ViewAction::clue("clue_seen7")}),
      inner("iner11", {ViewAction::hint(3)}),
  };
}

// Tested in the order of the rows: 2, 17, 3, 5, 6, 7, 9, 10, 11, 14, 16, 13.
std::vector<fw::InnerViewRow> innerViewTable() {
  return {{{2}, "iner1"},  {{17}, "iner4"}, {{3, 5, 6, 7}, "iner5"}, {{9}, "iner10"}, {{10}, "iner11"},
          {{11}, "iner6"}, {{14}, "iner8"}, {{16}, "iner2"},        {{13}, "iner7"}};
}

std::vector<fw::UsedUpRow> usedUpTable() {
  return {
      {{"puzzlesolved2"}, {2}, true, {2}},
      {{"puzzlesolved5"}, {17}, true, {}},
      {{"puzzlesolved6"}, {3, 5, 6, 7}, true, {3, 5, 6, 7}},
      {{"puzzlesolved7"}, {9}, true, {9}},
      {{"obj_taken"}, {10}, true, {10}},
      {{"puzzlesolved9"}, {11}, true, {11}},
      {{"puzzlesolved11"}, {14}, true, {14}},
      {{"puzzlesolved3"}, {16}, true, {}},
      {{"readyhand_taken"}, {13}, true, {13}},
  };
}

std::vector<fw::HintRow> hintTable() {
  return {
      {1, "zoom2", {"!lever_click"}},
      {2, "zoom7", {"!puzzlesolved4", "clue1", "clue2", "clue3"}},
      {3, "iner11", {"!puzzlesolved8"}},
      {4, "zoom15", {"!knob_click"}},
      {5, "zoom17", {"!mc4_click"}},
      {6, "zoom3", {"!puzzlesolved1", "clue_seen1"}},
      {7, "zoom4", {"!puzzlesolved2", "allclip_click"}},
      {8, "zoom5", {"!puzzlesolved3", "clue_seen3"}},
      {9, "zoom8", {"!puzzlesolved5", "clue_seen5"}},
      {10, "zoom10", {"!puzzlesolved6", "cupset_click"}},
      {11, "zoom13", {"!puzzlesolved7", "clue_seen7", "leaf1_click", "leaf4_click", "leaf6_click", "leaf5_click"}},
      {12, "zoom14", {"!puzzlesolved9", "obj1_click", "obj2_click", "obj3_click", "obj4_click"}},
      {13, "zoom16", {"!puzzlesolved10", "clue_seen10"}},
      {14, "zoom21", {"!puzzlesolved11", "clue_seen11"}},
      {15, "iner2", {"!clue_seen3"}},
      {16, "iner4", {"!chain_hitted"}},
  };
}

}  // namespace game21
