// The views: their scripts (ViewTable), the hotspot rules (NavTable), the inner views of the
// items, the used-up removals and the charged hints.
#include "content.hpp"

namespace game1 {

namespace fw = mv::framework;
using fw::NavRow;
using fw::ViewAction;
using fw::ViewRow;

namespace {

// A room or zoom view: records its label and sets the back label.
ViewRow zoom(std::string label, std::string back, std::vector<ViewAction> onEntry = {}) {
  return {std::move(label), true, std::move(back), std::move(onEntry)};
}

ViewRow inner(std::string label, std::vector<ViewAction> onEntry) {
  return {std::move(label), false, std::nullopt, std::move(onEntry)};
}

}  // namespace

std::vector<ViewRow> viewTable() {
  return {
      // The beach (F22) and its close-ups.
      zoom("main1", "main1",
           {ViewAction::show("ladder", "ladder_hitted"), ViewAction::hide("pt5", "bottle_taken"),
            ViewAction::hide("pt7", "box2_taken"), ViewAction::hide("pt2", "cup_taken"),
            ViewAction::hide("vi", "oxygen_taken"), ViewAction::hide("vi1", "oxygen_taken"),
            ViewAction::stopAt("bg", "oxygen_taken", 2)}),
      zoom("zoom1", "main1"),                                                     // F23
      zoom("zoom30", "main1", {ViewAction::show("ladder", "ladder_hitted"), ViewAction::hint(28)}),  // F24
      zoom("zoom3", "main1", {ViewAction::pickup("pt2", 2, "cup_taken")}),        // F25
      zoom("zoom10", "main1"),                                                    // F26
      zoom("zoom4", "main1", {ViewAction::pickup("pt5", 5, "bottle_taken")}),     // F27
      zoom("zoom11", "main1"),                                                    // F28
      zoom("zoom5", "main1", {ViewAction::hint(1)}),                              // F29
      zoom("zoom7", "main1", {ViewAction::clue("clue2_seen")}),                   // F30
      zoom("zoom9", "main1", {ViewAction::pickup("pt7", 7, "box2_taken")}),       // F31
      zoom("zoom27", "main1"),                                                    // F33
      zoom("zoom6", "main1", {ViewAction::clue("clue3_seen")}),                   // F34
      zoom("zoom26", "main1", {ViewAction::hint(20)}),                            // F35
      zoom("zoom28", "main1"),                                                    // F39
      // The dive between the beach and the sea bed (F56) keeps the back label.
      {"zoom12", true, std::nullopt, {}},
      // The sea bed (F37) and its close-ups.
      zoom("main2", "main2", {ViewAction::hint(29)}),
      zoom("zoom16", "main2", {ViewAction::pickup("pt11", 11, "anchor_taken")}),  // F40
      zoom("zoom18", "main2", {ViewAction::hint(21)}),                            // F41
      zoom("zoom19", "main2", {ViewAction::clue("clue5_seen")}),                  // F42
      zoom("zoom20", "main2", {ViewAction::hint(2)}),                             // F43
      zoom("zoom21", "main2"),                                                    // F44
      zoom("zoom23", "main2", {ViewAction::hint(3)}),                             // F46
      zoom("zoom24", "main2", {ViewAction::clue("clue6_seen")}),                  // F47
      // The grotto (F32) and its close-ups.
      zoom("main3", "main3"),
      zoom("zoom38", "main3"),                                                    // F36
      zoom("zoom29", "main3", {ViewAction::hint(22)}),                            // F50
      zoom("zoom31", "main3", {ViewAction::pickup("pt17", 17, "mirrorfish_taken")}),  // F52
      zoom("zoom32", "main3", {ViewAction::hint(4)}),                             // F53
      zoom("zoom33", "main3", {ViewAction::hint(23)}),                            // F54
      zoom("zoom34", "main3", {ViewAction::hint(24)}),                            // F55
      zoom("zoom40", "main3", {ViewAction::stopAt("zoom37", "shellstar_hitted", 2)}),  // F57
      zoom("zoom37", "zoom40", {ViewAction::hint(25)}),                           // F58
      // Inner views of the items.
      inner("iner1", {ViewAction::clue("clue1_seen")}),
      inner("iner2", {ViewAction::hint(26)}),
      inner("iner3", {ViewAction::hint(27)}),
      inner("iner4", {ViewAction::hint(5)}),
      inner("iner5", {ViewAction::clue("clue8_seen")}),
  };
}

std::vector<NavRow> navTable() {
  std::vector<NavRow> rows{
      {"zoom1", {"ladder_hitted"}, "zoom1", NavRow::Otherwise::Ignore, {}},
      {"zoom11", {"oxygen_taken"}, "main2", NavRow::Otherwise::FallThrough, {}},
  };
  // The sea bed's close-ups open once the cylinder is placed.
  for (const char* z : {"zoom16", "zoom18", "zoom19", "zoom20", "zoom21", "zoom23", "zoom24"}) {
    rows.push_back({z, {"cylinder_hitted"}, z, NavRow::Otherwise::Ignore, {}});
  }
  return rows;
}

std::vector<fw::InnerViewRow> innerViewTable() {
  return {{{2}, "iner1"}, {{3}, "iner2"}, {{7}, "iner3"}, {{11}, "iner4"}, {{19, 20}, "iner5"}};
}

std::vector<fw::UsedUpRow> usedUpTable() {
  return {
      {{"puzzlesolved1"}, {2}, true, {2}},
      {{"rocket_taken"}, {3}, true, {3}},
      {{"driedfish_taken"}, {7}, true, {7}},
  };
}

std::vector<fw::HintRow> hintTable() {
  return {
      {1, "zoom5", {"!matchbox_click"}},
      {2, "zoom20", {"!food_hitted"}},
      {3, "zoom23", {"!horn_hitted"}},
      {4, "zoom32", {"!mirrorfish_hitted"}},
      {5, "iner4", {"!brush_hitted"}},
      {20, "zoom26", {"!puzzlesolved3", "clue3_seen"}},
      {21, "zoom18", {"!puzzlesolved4", "clue4_seen"}},
      {22, "zoom29", {"!puzzlesolved5", "clue5_seen"}},
      {23, "zoom33", {"!puzzlesolved6", "clue7_seen"}},
      {24, "zoom34", {"!puzzlesolved7", "clue6_seen"}},
      {25, "zoom37", {"!shellstar_hitted"}},
      {26, "iner2", {"!puzzlesolved1", "clue1_seen"}},
      {27, "iner3", {"!puzzlesolved2", "clue2_seen"}},
      {28, "zoom30", {"!ladder_hitted"}},
      {29, "main2", {"!cylinder_hitted"}},
  };
}

}  // namespace game1
