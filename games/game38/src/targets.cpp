// The drop targets: net, net with fish (and its twin), rod rack, the footbridge (and its room
// copy), the three-symbol socket in its holder, the ornament and the cellar door.
#include "content.hpp"

#include "mv/framework/clips/scene_clip.hpp"
#include "rows.hpp"

namespace game38 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

ClipRow target(std::string symbol, std::string view, std::string flag, std::vector<FX> effects) {
  ClipRow r = member(kind::DropTarget{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::DropTarget>();
  c.flag = std::move(flag);
  c.done = Go::last();
  c.hitZone = "f";
  r.effects = std::move(effects);
  return r;
}

// The footbridge's rest frames: each goes on to the next stage reached.
std::vector<TargetStage> bridgeStages() {
  return {{"a", "i19_Hit", "b", false}, {"b", "i20_Hit", "c", false}, {"c", "i21_Hit", "d", false},
          {"d", "i22_Hit", "e", false}, {"e", "i15_Hit", "f", false}, {"f", "i35_Hit", "done", false}};
}

ClipRow bridge(std::string symbol, std::string view, bool acting) {
  ClipRow r = target(std::move(symbol), std::move(view), "i18_Hit", {});
  auto& c = r.as<kind::DropTarget>();
  r.acting = acting;
  c.done = Go::stopAt("a");
  c.doneAt = "done";
  c.stages = bridgeStages();
  if (acting) {
    // Each plank's run holds the input from "lay" to "laid", the nails' run from "nail" to "built".
    r.effects = {FX::lock("lay"), FX::unlock("laid"), FX::lock("nail"), FX::unlock("built"), FX::hideHint("built", 4)};
  } else {
    c.hitZone.clear();  // the room copy takes no drops
  }
  return r;
}

}  // namespace

std::vector<ClipRow> targetRows() {
  std::vector<ClipRow> rows;
  ClipRow net = target("fsdfds_181", "zoom31", "i33_Hit", {FX::lock("cast"), FX::unlock("caught"), FX::hideHint("caught", 8)});
  net.rewards = {{"oc", 34, "net_taken2", {}, {}}};
  rows.push_back(net);
  // Shown again before the bear has come out, it sends the player on to the bear.
  rows.push_back(target("fsdfdscopy3_300", "zoom32", "i34_Hit",
                        {FX::lock("lay"), FX::unlock("laid"), FX::hideHint("laid", 9), FX::gotoView("end", "zoom33", {"!bear_out"})}));
  ClipRow netTwin = member(kind::StateView{}, "fsdfdscopy4_245", "zoom1");
  auto& netTwinCfg = netTwin.as<kind::StateView>();
  netTwin.acting = false;
  netTwinCfg.flag = "i34_Hit";
  netTwinCfg.done = Go::last();
  rows.push_back(netTwin);
  rows.push_back(target("hjfcopy_114", "zoom14", "i17_Hit", {FX::lock("hang"), FX::unlock("hung"), FX::hideHint("hung", 3)}));
  rows.push_back(bridge("hjf_274", "zoom15", true));
  rows.push_back(bridge("hjfcopy2_172", "main3", false));

  // The holder opens on its frame 2 with the Chain once the socket holds all three symbols.
  ClipRow holder = member(kind::StateView{}, "рисмпрап_209", "zoom28");
  auto& holderCfg = holder.as<kind::StateView>();
  holderCfg.flag = "i30_Hit";
  holderCfg.done = Go::stopAt(2);
  holder.rewards = {{"oc", 32, "chain_taken1", {}, {}}};
  rows.push_back(holder);
  ClipRow sa = target("jhjhc_210", "zoom28", "i29_Hit",
                      {FX::lock("set"), FX::unlock("rest"), FX::unlock("full"), FX::hideHint("full", 7)});
  auto& saCfg = sa.as<kind::DropTarget>();
  saCfg.done = Go::stopAt("a");
  saCfg.doneAt = "done";
  saCfg.stages = {{"a", "i31_Hit", "b", false}, {"b", "i30_Hit", "done", false}};
  FX openHolder = FX::at("done", FX::Kind::Call);
  openHolder.run = [](SceneClip& c) {
    auto* h = c.parent() ? c.parent()->asClip() : nullptr;
    if (h && h->currentFrame() != 2) h->gotoAndStop(2);
  };
  sa.effects.push_back(openHolder);
  rows.push_back(sa);

  ClipRow ornament = target("оопрcopy_359", "iner9", "i41_Hit1",
                            {FX::lock("cut"), FX::unlock("open"), FX::hideHint("open", 6), FX::showItem("open", 41)});
  ornament.rewards = {{"oc", 42, "scroll_taken2", {}, {}}};
  rows.push_back(ornament);
  rows.push_back(target("рв_279", "zoom18", "i23_Hit", {FX::lock("turn"), FX::unlock("open")}));
  return rows;
}

}  // namespace game38
