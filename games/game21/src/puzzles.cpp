// The button sequence in its three copies, the cup set and the clip holder.
#include "content.hpp"

namespace game21 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using mv::framework::Condition;

namespace {

ClipRow member(KindConfig config, std::string symbol, std::string view) {
  ClipRow r;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  r.config = std::move(config);
  return r;
}

// One copy of the four-button panel: frame 1 waits for the ready hand, frames 2-5 take mc1..mc4
// in turn, frame 6 shows the Clip. The copies share every flag.
ClipRow sequence(std::string symbol, std::string view, std::string sound, bool givesClip, int hint) {
  ClipRow r = member(kind::SequenceLock{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::SequenceLock>();
  c.form = SequenceForm::Steps;
  c.gate = {"hand_hitted"};
  c.buttons = {"mc1", "mc2", "mc3", "mc4"};
  c.buttonFlags = {"mc1_click", "mc2_click", "mc3_click", "mc4_click"};
  c.click.sound = std::move(sound);
  c.click.delayMs = 200;
  c.done = Go::last();
  if (hint > 0) r.effects.push_back(FX::hideHint("ready", hint));
  if (givesClip) {
    r.rewards = {{"pt14", 14, "clip_taken", {}, {}}};
  } else {
    r.effects.push_back(FX::showChild("open", "pt14", {"!clip_taken"}));
  }
  return r;
}

// A cup of the cup set or a clip of the clip holder: tapped once, it animates and then asks its
// holder whether every item is done.
ClipRow checkItem(std::string symbol, std::string view, std::string opener, std::string flag, Condition gate) {
  ClipRow r = member(kind::ClickOpen{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::ClickOpen>();
  c.click.opener = std::move(opener);
  c.click.flag = std::move(flag);
  c.click.gate = std::move(gate);
  c.click.sound = "click";
  c.click.delayMs = 200;
  c.click.start = Go::playOn();
  c.click.done = Go::stopAt("a2");
  c.reportsToHolder = true;
  r.effects = {FX::lock("lock"), FX::unlock("unlock")};
  return r;
}

}  // namespace

std::vector<ClipRow> puzzleRows() {
  std::vector<ClipRow> rows;
  rows.push_back(sequence("SequencePanelMc", "zoom17", "click", false, 5));
  rows.push_back(sequence("SequenceCloseMc", "zoom18", "", true, 0));
  rows.push_back(sequence("SequenceTwinMc", "main1", "click", false, 0));

  // The cup set of iner5: the cups taken so far show; all four tapped, its button shows 2413.
  const Condition allCups{"cup_taken1", "cup_taken2", "cup_taken3", "cup_taken4"};
  ClipRow set = member(kind::CheckHolder{}, "CupSetMc", "iner5");
  auto& setCfg = set.as<kind::CheckHolder>();
  setCfg.flag = "allcup_click";
  setCfg.slotFlags = {"cup1_click", "cup2_click", "cup3_click", "cup4_click"};
  setCfg.done = Go::stopAt(2);
  setCfg.moveOn = Go::stopAt(2);
  setCfg.click.opener = "cupset";
  setCfg.click.flag = "cupset_click";
  setCfg.click.sound = "click";
  setCfg.click.delayMs = 200;
  setCfg.click.start = Go::stopAt("a3");
  setCfg.click.done = Go::stopAt("a3");
  for (int k = 1; k <= 4; ++k) {
    set.effects.push_back(FX::showChild(1, "c" + std::to_string(k), {"cup_taken" + std::to_string(k)}));
  }
  rows.push_back(set);
  for (int k = 1; k <= 4; ++k) {
    rows.push_back(checkItem("CupMc" + std::to_string(k), "iner5", "cup" + std::to_string(k),
                             "cup" + std::to_string(k) + "_click", allCups));
  }

  // The clip holder of iner1: both clips tapped, the holder opens on 954.
  ClipRow holder = member(kind::CheckHolder{}, "ClipHolderMc", "iner1");
  auto& holderCfg = holder.as<kind::CheckHolder>();
  holderCfg.flag = "allclip_click";
  holderCfg.slotFlags = {"clip_click", "clipa_click"};
  holderCfg.done = Go::stopAt("a2");
  holderCfg.moveOn = Go::playFrom(2);
  holder.effects = {FX::lock("lock"), FX::unlock("unlock")};
  rows.push_back(holder);
  rows.push_back(checkItem("ClipMc1", "iner1", "clip", "clip_click", {}));
  rows.push_back(checkItem("ClipMc2", "iner1", "clipa", "clipa_click", {}));
  return rows;
}

}  // namespace game21
