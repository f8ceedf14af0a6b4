// The loose items: one pick-up clip per item (its picture `oc`) and, for thirty of them, a second
// picture in another view that hides once the item is taken.
#include "content.hpp"

namespace game71 {

using namespace mv::framework::clips;

namespace {

// One loose item: the symbol of its pick-up clip and, where it has one, the symbol of its second
// picture.
struct Loose {
  // Item number as in items(), counted from 1.
  int item;
  const char* pickup;
  const char* marker;  // nullptr: none
};

// Items 3, 6, 7, 8 and 37 to 40 are absent because they are handed out as rewards by the door,
// scenery and lock rows. Listing one here as well would give it a second pick-up.
const std::vector<Loose>& looseItems() {
  static const std::vector<Loose> table{
      {1, "Symbol2_465", "Symbol78_260"},     {2, "Symbol23_467", "Symbol115_203"},
      {4, "Symbol24_487", "Symbol85_398"},    {5, "Symbol25_489", "Symbol86_315"},
      {9, "Symbol27_557", "Symbol102_208"},   {10, "Symbol28_559", "hjgj_265"},
      {11, "fghgfj_278", "Symbol103_277"},    {12, "Symbol29_492", "Symbol87_356"},
      {13, "Symbol31_494", "Symbol88_267"},   {14, "Symbol33_497", "Symbol124_596"},
      {15, "gfhgfcopy15_222", nullptr},       {16, "Symbol35_523", "Symbol90_360"},
      {17, "Symbol36_525", "Symbol91_327"},   {18, "Symbol37_527", "Symbol92_400"},
      {19, "Symbol38_529", "Symbol93_588"},   {20, "Symbol39_531", "Symbol94_587"},
      {21, "Symbol40copy_535", "Symbol95_205"}, {22, "Symbol41_537", "Symbol84_200"},
      {23, "Symbol42_539", "Symbol96_262"},   {24, "Symbol43_541", "Symbol97_363"},
      {25, "Symbol44_543", "Symbol98_310"},   {26, "Symbol46_546", "Symbol99_391"},
      {27, "Symbol48_549", "Symbol100_383"},  {28, "Symbol49_551", "Symbol101_461"},
      {29, "fgfdg_331", nullptr},             {30, "Symbol50_562", "Symbol104_283"},
      {31, "Symbol51_564", "Symbol105_273"},  {32, "Symbol53_566", "Symbol106_324"},
      {33, "Symbol54_569", "Symbol107_401"},  {34, "Symbol55_572", "Symbol108_402"},
      {35, "Symbol56_574", "Symbol109_463"},  {36, "Symbol58_579", "Symbol110_300"},
  };
  return table;
}

}  // namespace

std::vector<ClipRow> pickupRows() {
  std::vector<ClipRow> rows;
  for (const Loose& l : looseItems()) {
    // Item numbers start at 1 and vector positions at 0, so item 9 reads position 8 and gets
    // "circle_taken6". The index is not range-checked, so each number in the list must exist in
    // items(). The reference stays valid because that table is static.
    const std::string& flag = items()[static_cast<std::size_t>(l.item - 1)].takenFlag;
    ClipRow p;
    p.config = kind::Pickup{};
    p.symbol = l.pickup;
    p.rewards = {{"oc", l.item, flag, {}, {}}};
    rows.push_back(p);
    // Items 15 and 29 have no second picture and add a single row; the others add two, the marker
    // right after its pick-up. Both rows use the same flag, so taking the item is what hides the
    // marker.
    if (!l.marker) continue;
    ClipRow m;
    m.config = kind::TakenMarker{};
    auto& mCfg = m.as<kind::TakenMarker>();
    m.symbol = l.marker;
    mCfg.flag = flag;
    rows.push_back(m);
  }
  return rows;
}

}  // namespace game71
