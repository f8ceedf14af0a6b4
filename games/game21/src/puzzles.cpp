// The button sequence in its three copies, the cup set and the clip holder.
#include "game21/game21.hpp"

namespace game21 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using mv::framework::Condition;

namespace {

ClipRow member(ClipKind kind, std::string symbol, std::string view) {
  ClipRow r;
  r.kind = kind;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  return r;
}

// One copy of the four-button panel: frame 1 waits for the ready hand, frames 2-5 take mc1..mc4
// in turn, frame 6 shows the Clip. The copies share every flag.
ClipRow sequence(std::string symbol, std::string view, std::string sound, bool givesClip, int hint) {
  ClipRow r = member(ClipKind::SequenceLock, std::move(symbol), std::move(view));
  r.form = SequenceForm::Steps;
  r.gate = {"hand_hitted"};
  r.buttons = {"mc1", "mc2", "mc3", "mc4"};
  r.buttonFlags = {"mc1_click", "mc2_click", "mc3_click", "mc4_click"};
  r.firstStepFrame = 2;
  r.click.sound = std::move(sound);
  r.click.delayMs = 200;
  r.done = Go::last();
  if (hint > 0) r.effects.push_back(FX::hideHint(2, hint));
  if (givesClip) {
    r.rewards = {{"pt14", 14, "clip_taken", {}, {}}};
  } else {
    r.effects.push_back(FX::showChild(6, "pt14", {"!clip_taken"}));
  }
  return r;
}

// A cup of the cup set or a clip of the clip holder: tapped once, it animates and then asks its
// holder whether every item is done.
ClipRow checkItem(std::string symbol, std::string view, std::string opener, std::string flag, Condition gate,
                  int unlock) {
  ClipRow r = member(ClipKind::ClickOpen, std::move(symbol), std::move(view));
  r.click.opener = std::move(opener);
  r.click.flag = std::move(flag);
  r.click.gate = std::move(gate);
  r.click.sound = "click";
  r.click.delayMs = 200;
  r.click.start = Go::playOn();
  r.click.done = Go::stopAt("a2");
  r.reportsToHolder = true;
  r.effects = {FX::lock(2), FX::unlock(unlock)};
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
  ClipRow set = member(ClipKind::CheckHolder, "CupSetMc", "iner5");
  set.flag = "allcup_click";
  set.slotFlags = {"cup1_click", "cup2_click", "cup3_click", "cup4_click"};
  set.done = Go::stopAt(2);
  set.moveOn = Go::stopAt(2);
  set.click.opener = "cupset";
  set.click.flag = "cupset_click";
  set.click.sound = "click";
  set.click.delayMs = 200;
  set.click.start = Go::stopAt("a3");
  set.click.done = Go::stopAt("a3");
  set.doneFrame = 0;
  for (int k = 1; k <= 4; ++k) {
    set.effects.push_back(FX::showChild(1, "c" + std::to_string(k), {"cup_taken" + std::to_string(k)}));
  }
  rows.push_back(set);
  for (int k = 1; k <= 4; ++k) {
    rows.push_back(checkItem("CupMc" + std::to_string(k), "iner5", "cup" + std::to_string(k),
                             "cup" + std::to_string(k) + "_click", allCups, k == 4 ? 11 : 12));
  }

  // The clip holder of iner1: both clips tapped, the holder opens on 954.
  ClipRow holder = member(ClipKind::CheckHolder, "ClipHolderMc", "iner1");
  holder.flag = "allclip_click";
  holder.slotFlags = {"clip_click", "clipa_click"};
  holder.done = Go::stopAt("a2");
  holder.moveOn = Go::playFrom(2);
  holder.effects = {FX::lock(2), FX::unlock(11)};
  rows.push_back(holder);
  rows.push_back(checkItem("ClipMc1", "iner1", "clip", "clip_click", {}, 11));
  rows.push_back(checkItem("ClipMc2", "iner1", "clipa", "clipa_click", {}, 11));
  return rows;
}

}  // namespace game21
