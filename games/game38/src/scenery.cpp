// The click-open clips, the bear, the jetty's scene picture and the final clip on the boat.
#include "content.hpp"
#include "rows.hpp"

namespace game38 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

// Builds the scenery rows from small helpers that take a row by value and hand it back, so they
// can be nested. clickOpen() makes the base row, and withReward() or withClue() adds what the
// opened clip yields. The bear, the jetty scene and the ending are set up by hand and hang
// together with other tables through flags such as bear_out and i41_Hit.
ClipRow clickOpen(std::string symbol, std::string view, std::string flag, std::vector<FX> effects) {
  ClipRow r = member(kind::ClickOpen{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::ClickOpen>();
  c.click.opener = "mc";
  c.click.flag = std::move(flag);
  c.click.delayMs = 0;  // opens at once, silently
  c.click.start = Go::playFrom(2);
  c.click.done = Go::last();
  r.effects = std::move(effects);
  return r;
}

// Replaces the row's whole reward list, so a second call would drop the first item.
ClipRow withReward(ClipRow r, int item, std::string taken) {
  r.rewards = {{"oc", item, std::move(taken), {}, {}}};
  return r;
}

ClipRow withClue(ClipRow r, std::string clue) {
  // Needs a row whose config is a ClickOpen. This flag comes later than the click's own: in zoom24
  // puzzle_solvd8 is set at the tap, Clue_saw8 only once the clip has run, and lock 8 stays shut
  // until then.
  r.as<kind::ClickOpen>().doneFlag = std::move(clue);
  return r;
}

}  // namespace

std::vector<ClipRow> sceneryRows() {
  // Lock and unlock cues go in pairs, holding the input from the first to the second. Taking 43,
  // 41 or 35 also lets usedUpTable() remove the opener, 32, 27 or 16.
  std::vector<ClipRow> rows{
      withReward(clickOpen("hgfg_367", "iner11", "puzzle_solvd9", {}), 43, "key_taken5"),
      withClue(clickOpen("jhjhgf_150", "zoom10", "puzzle_solvd1", {}), "Clue_saw5"),
      clickOpen("мивапв_336", "zoom27", "puzzle_solvd6", {FX::lock("lift"), FX::unlock("off")}),
      withReward(clickOpen("піф_355", "iner8", "puzzle_solvd7", {FX::lock("pull"), FX::unlock("out")}), 41, "knife_taken2"),
      withClue(clickOpen("рапва0_364", "zoom24", "puzzle_solvd8", {FX::lock("lift"), FX::unlock("open")}), "Clue_saw8"),
      withClue(clickOpen("рврпв_316", "zoom7", "puzzle_solvd4", {}), "Clue_saw4"),
      withReward(clickOpen("рпар_333", "iner5", "puzzle_solvd5", {}), 35, "nails_taken1"),
      withReward(clickOpen("рпара_220", "zoom26", "puzzle_solvd2", {}), 30, "circle_taken2"),
  };

  ClipRow bear = member(kind::Reaction{}, "jh_303", "zoom33");
  auto& bearCfg = bear.as<kind::Reaction>();
  // The jetty scene below and the jump from zoom32 to zoom33 test this same flag.
  bearCfg.flag = bearCfg.doneFlag = "bear_out";
  bearCfg.stopsOnEntry = false;
  bear.effects = {FX::lock("out"), FX::unlock("sits")};
  rows.push_back(bear);

  ClipRow scene = member(kind::StateView{}, "Symbol6copy_249", "zoom1");
  auto& sceneCfg = scene.as<kind::StateView>();
  sceneCfg.flag = "bear_out";
  sceneCfg.done = Go::stopAt(2);
  rows.push_back(scene);

  ClipRow ending = member(kind::FinalAnim{}, "іаів_246", "zoom34");
  auto& endingCfg = ending.as<kind::FinalAnim>();
  // Set by the drop rule for knife 41 in zoom34; the ornament's cut uses i41_Hit1 instead.
  endingCfg.flag = "i41_Hit";
  endingCfg.delayMs = 200;
  ending.effects = {FX::lock("cut"), FX::unlock("free"), FX::hideHint("free", 10)};
  rows.push_back(ending);
  return rows;
}

}  // namespace game38
