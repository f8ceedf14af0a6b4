/*
 * Builds the symbols and clip rows that the hint tests run on. The controller symbol has one
 * labelled frame per view, and its stops keep it on the view it was sent to. The clip rows tie the
 * two shelf symbols to one flag, so both copies can reach their last frame while only one may act
 * on the hints.
 */
#include "hints_fixture.hpp"

namespace mv::framework::hints_testing {

using stage::testing::place;
using stage::testing::placeHit;

void buildSymbols(TestSource& lib) {
  stage::SymbolDef& badge = lib.add("Badge", 2);
  badge.labels = {{1, "price"}, {2, "free"}};
  badge.stops = {1, 2};
  stage::SymbolDef& b = lib.add("HintButtonMc", 2);
  b.stops = {1, 2};
  placeHit(b, "face", {0, 0, 40, 40}, 1, 2);
  place(b, "reduced", "Badge", 1, 2);

  stage::SymbolDef& c = lib.add("ctl", 3);
  c.labels = {{1, "zoom5"}, {2, "main2"}, {3, "iner4"}};
  c.stops = {1, 2, 3};
  auto at = [](stage::PlacementDef& p, double x, double y) {
    p.keys.front().x = x;
    p.keys.front().y = y;
  };
  // The 40-wide faces of hint1 and hint20 lie 200 apart, so a tap in the middle of one cannot hit
  // the other. hint5 may reuse a position because it exists only on frame 3.
  at(place(c, "hint1", "HintButtonMc", 1, 1), 100, 100);
  at(place(c, "hint20", "HintButtonMc", 1, 1), 300, 100);
  at(place(c, "hint5", "HintButtonMc", 3, 3), 100, 100);
  place(c, "shelf", "ShelfMc", 1, 1);
  place(c, "shelfTwin", "ShelfTwinMc", 3, 3);
  lib.add("ShelfMc", 3);
  lib.add("ShelfTwinMc", 3);
}

std::vector<clips::ClipRow> clipRows() {
  clips::ClipRow shelf{.symbol = "ShelfMc", .view = "zoom5", .config = clips::kind::StateView{.flag = "shelf_open"}};
  shelf.effects = {clips::FrameEffect::hideHint(3, 1)};
  clips::ClipRow twin = shelf;
  twin.symbol = "ShelfTwinMc";
  twin.view = "iner4";
  // The twin still carries an effect, on hint 5, so a test can see that a copy that does not act
  // skips it.
  twin.acting = false;
  twin.effects = {clips::FrameEffect::hideHint(3, 5)};
  return {shelf, twin};
}

}  // namespace mv::framework::hints_testing
