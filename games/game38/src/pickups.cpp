// The 25 pick-ups, the 8 markers that vanish once their item is taken and the 2 overlays.
#include "content.hpp"
#include "rows.hpp"

namespace game38 {

using namespace mv::framework::clips;

// Turns two local tables into clip rows, in table order, and ends with two rows that only pass
// through. A pick-up and its marker are tied by nothing but a flag name: the pick-up carries it in
// its reward, the marker in its config, so both strings must be spelled alike. Other tables read
// the same names, as usedUpTable() does with the four coin flags.
std::vector<ClipRow> pickupRows() {
  struct Pickup {
    const char* symbol;
    const char* view;
    int item;
    const char* flag;
  };
  // Item is an index into inventoryNames(), and the drop rules count on it: coins 36 to 39 go into
  // sockets 1 to 4 as 35 + s.
  const std::vector<Pickup> pickups{
      {"Symbol1_157", "zoom3", 1, "clay_taken1"},       {"Symbol8_159", "zoom10", 2, "clay_taken2"},
      {"Symbol9_161", "zoom31", 3, "clay_taken3"},      {"Symbol10_163", "zoom23", 4, "clay_taken4"},
      {"Symbol11_165", "zoom23", 5, "clay_taken5"},     {"Symbol12_251", "zoom3", 6, "box_taken1"},
      {"Symbol16copy_258", "zoom11", 12, "book_taken1"}, {"Symbol19_261", "zoom11", 14, "bowl_taken2"},
      {"Symbol21copy_143", "zoom2", 15, "hammer_taken1"}, {"Symbol22_146", "zoom31", 16, "potr_taken1"},
      {"Symbol23_148", "zoom23", 17, "mcrowbar_taken1"}, {"Symbol26_130", "main1", 18, "crowbar_taken1"},
      {"Symbol28_128", "zoom2", 19, "crowbar_taken2"},  {"Symbol29_126", "zoom7", 20, "crowbar_taken3"},
      {"Symbol30_124", "zoom31", 21, "crowbar_taken4"}, {"Symbol31_122", "zoom14", 22, "crowbar_taken5"},
      {"Symbol32_284", "zoom22", 25, "kuduvai_taken1"}, {"Symbol34_286", "zoom22", 26, "kuduvai_taken2"},
      {"Symbol37_288", "zoom21", 27, "knifepouch_taken1"}, {"Symbol38_290", "zoom21", 28, "knifepouch_taken2"},
      {"Symbol41_294", "zoom26", 31, "circle_taken3"},  {"Symbol49_344", "iner6", 36, "coin_taken1"},
      {"Symbol48_348", "iner6", 37, "coin_taken2"},     {"Symbol50_350", "iner6", 38, "coin_taken3"},
      {"Symbol51_346", "iner6", 39, "coin_taken4"},
  };
  std::vector<ClipRow> rows;
  for (const Pickup& p : pickups) {
    ClipRow r = member(kind::Pickup{}, p.symbol, p.view);
    // Symbol12_251 in zoom3, for example, hands over item 6 and is recorded as box_taken1, the
    // flag Symbol71_167 waits for.
    r.rewards = {{"oc", p.item, p.flag, {}, {}}};
    rows.push_back(std::move(r));
  }
  const std::vector<std::pair<const char*, const char*>> markers{
      {"Symbol71_167", "box_taken1"},     {"Symbol72_169", "book_taken1"},     {"Symbol73_152", "bowl_taken2"},
      {"Symbol74_208", "kuduvai_taken1"}, {"Symbol75_238", "kuduvai_taken2"},  {"Symbol76_243", "knifepouch_taken1"},
      {"Symbol77_205", "knifepouch_taken2"}, {"Symbol78_244", "circle_taken3"},
  };
  for (const auto& [symbol, flag] : markers) {
    ClipRow r = member(kind::TakenMarker{}, symbol, "");
    // A reference into the row itself, so the flag must be set before the row is moved into the
    // list.
    auto& c = r.as<kind::TakenMarker>();
    c.flag = flag;
    rows.push_back(std::move(r));
  }
  // The river's shimmer plays on; the shed's mist stands still.
  ClipRow river = member(kind::PassThrough{}, "Symbol85_187", "main1");
  auto& riverCfg = river.as<kind::PassThrough>();
  riverCfg.stopsOnEntry = false;
  rows.push_back(std::move(river));
  // Keeps the kind's default for stopsOnEntry, unlike the river above.
  rows.push_back(member(kind::PassThrough{}, "sprite1023copy2_386", "main3"));
  return rows;
}

}  // namespace game38
