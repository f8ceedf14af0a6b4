// The four slot boards with their sockets: symbols (and the room copy), keys with drawers, the
// clay box with its lid, and the coins.
#include "content.hpp"
#include "rows.hpp"

#include "mv/framework/clips/scene_clip.hpp"

namespace game38 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

// A socket (or a drawer) that stands filled (open) on its last frame once its flag is set.
ClipRow socket(std::string symbol, std::string view, std::string flag, std::vector<FX> effects) {
  ClipRow r = member(kind::Slot{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::Slot>();
  c.flag = std::move(flag);
  c.done = Go::last();
  r.effects = std::move(effects);
  return r;
}

ClipRow board(std::string symbol, std::string view, std::string solved) {
  ClipRow r = member(kind::SlotBoard{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::SlotBoard>();
  c.flag = std::move(solved);
  c.done = Go::last();
  return r;
}

}  // namespace

std::vector<ClipRow> boardRows() {
  std::vector<ClipRow> rows;
  // Symbol board: nine-frame sockets with no lock and no sound.
  const std::vector<const char*> symbolSockets{"ор_137", "рсва_139", "орса_135", "тим_141", "орп_133"};
  for (std::size_t k = 0; k < symbolSockets.size(); ++k)
    rows.push_back(socket(symbolSockets[k], "zoom13", "dinkhit" + std::to_string(k + 1), {}));
  ClipRow symbols = board("jfgcopy_266", "zoom13", "dinksolved1");
  symbols.effects = {FX::hideHint("done", 14)};
  rows.push_back(symbols);
  ClipRow symbolsCopy = board("jfg_132", "main2", "dinksolved1");
  symbolsCopy.acting = false;
  rows.push_back(symbolsCopy);

  // Key board: a filled socket opens its drawer on its frame 7.
  const std::vector<std::pair<const char*, const char*>> keySockets{
      {"ьоп_232", "фаі_224"}, {"оо_229", "рапв_226"}, {"ло_230", "івпав_228"}};
  for (std::size_t k = 0; k < keySockets.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    rows.push_back(socket(keySockets[k].first, "zoom29", "kinkhit" + n,
                          {FX::unlock("turned"), FX::at("turned", FX::Kind::PlaySibling, "b" + n)}));
    rows.push_back(socket(keySockets[k].second, "zoom29", "kinkhit" + n, {FX::sound("slide", "slide"), FX::unlock("out")}));
  }
  ClipRow keys = board("ороп_223", "zoom29", "kinksolved1");
  keys.as<kind::SlotBoard>().doneFlag = "Clue_saw9";
  rows.push_back(keys);

  // Clay box: the lid opens once to "a"; five clay sockets; complete, it shows lock 1's code.
  const std::vector<const char*> claySockets{"hfhf_310", "hfhfcopy_308", "hfhfcopy2_312", "hfhfcopy3_311",
                                             "hfhfcopy4_313"};
  for (std::size_t k = 0; k < claySockets.size(); ++k)
    rows.push_back(socket(claySockets[k], "iner1", "cinkhit" + std::to_string(k + 1), {FX::lock("press"), FX::unlock("pressed")}));
  ClipRow clay = member(kind::ClickOpen{}, "uiyu_306", "iner1");
  auto& clayCfg = clay.as<kind::ClickOpen>();
  clayCfg.click.opener = "mc";
  clayCfg.click.flag = "puzzle_solvd3";
  clayCfg.click.delayMs = 0;
  clayCfg.click.start = Go::playFrom(2);
  clayCfg.click.done = Go::stopAt("a");
  clayCfg.doneAt = "done";
  clayCfg.doneFlag = "Clue_saw1";
  FX open = FX::at("a", FX::Kind::Call);
  // The open box rests on "a" until its five sockets are full.
  open.run = [](SceneClip& c) {
    c.stop();
    if (c.flag("cinksolved1")) c.gotoAndStop(c.frameOf("done"));
  };
  clay.effects = {open, FX::lock("a1"), FX::unlock("full"), FX::hideHint("full", 1)};
  rows.push_back(clay);

  // Coin board: each coin's picture shows once placed; complete, the drawer holds Key 40.
  ClipRow coins = board("оора_352", "iner7", "binksolved1");
  auto& coinsCfg = coins.as<kind::SlotBoard>();
  coinsCfg.slotsShownWhenFilled = true;
  coinsCfg.prefix = "binkhit";
  coinsCfg.count = 4;
  coins.effects = {FX::hideHint("done", 19)};
  coins.rewards = {{"oc", 40, "key_taken4", {}, {}}};
  rows.push_back(coins);
  return rows;
}

}  // namespace game38
