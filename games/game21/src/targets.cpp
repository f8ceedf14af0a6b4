// The drop targets (lever device, jewel box lid and its copy, key box, knob device), the exit
// door and the two state views of dial locks 5 and 10.
#include "content.hpp"

namespace game21 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

ClipRow member(KindConfig config, std::string symbol, std::string view) {
  ClipRow r;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  r.config = std::move(config);
  return r;
}

// A drop stage (frames 2 .. a2) and a click stage on its button child (a2 .. a3), whose done
// frame saves the clue flag.
struct Device {
  const char* symbol;
  const char* view;
  const char* zone;
  const char* ruleFlag;
  const char* button;
  const char* clickFlag;
  const char* clue;
  Go clickStart;
  std::vector<FX> effects;
};

ClipRow device(const Device& d) {
  ClipRow r = member(kind::DropTarget{}, d.symbol, d.view);
  auto& c = r.as<kind::DropTarget>();
  c.flag = d.ruleFlag;
  c.hitZone = d.zone;
  c.done = Go::stopAt("a2");
  c.stages = {{"a2", "", "", true}};
  c.click.opener = d.button;
  c.click.flag = d.clickFlag;
  c.click.sound = "click";
  c.click.delayMs = 200;
  c.click.start = d.clickStart;
  c.click.done = Go::stopAt("a3");
  c.doneAt = "a3";
  c.doneFlag = d.clue;
  r.effects = d.effects;
  return r;
}

}  // namespace

std::vector<ClipRow> targetRows() {
  std::vector<ClipRow> rows;
  // The lever device of zoom2: the fitted lever, clicked, turns the dials to 738.
  ClipRow lever = device({"LeverDeviceMc", "zoom2", "lhit", "lever_hitted", "lever", "lever_click", "clue_seen1",
                          Go::playOn(), {FX::lock("lock"), FX::unlock("unlock"), FX::unlock("turned"), FX::hideHint("turned", 1)}});
  rows.push_back(lever);
  // The knob device of zoom15: the fitted knob, clicked, shows 321.
  ClipRow knob = device({"KnobDeviceMc", "zoom15", "khit", "knob_hitted", "knob", "knob_click", "clue_seen10",
                         Go::playOn(), {FX::lock("lock"), FX::unlock("unlock"), FX::unlock("turned"), FX::hideHint("turned", 4)}});
  rows.push_back(knob);
  // The jewel box lid of iner4: the chain falls away, the cap opens the lid on 3421 at once.
  ClipRow lid = device({"JewelLidMc", "iner4", "chit", "chain_hitted", "cap", "cap_click", "clue_seen5",
                        Go::stopAt("a3"), {FX::lock("lock"), FX::hideHint("lock", 16), FX::unlock("unlock")}});
  rows.push_back(lid);
  // Its copy in the attic shares every flag and is no rule's target; the hint is not its own.
  ClipRow lidCopy = lid;
  lidCopy.symbol = "JewelLidTwin";
  lidCopy.view = "main4";
  lidCopy.acting = false;
  lidCopy.as<kind::DropTarget>().hitZone.clear();
  rows.push_back(lidCopy);

  // The key box of zoom11: opens on the box key and offers the clue paper.
  ClipRow box = member(kind::DropTarget{}, "KeyBoxMc", "zoom11");
  auto& boxCfg = box.as<kind::DropTarget>();
  boxCfg.flag = "key_hitted1";
  boxCfg.hitZone = "khit";
  boxCfg.done = Go::stopAt("a2");
  box.effects = {FX::lock("lock"), FX::sound("creak", "copen"), FX::unlock("unlock")};
  box.rewards = {{"pt9", 9, "paper_taken", {}, {}}};
  rows.push_back(box);

  // The exit door of zoom22; shown again after its rule fired, it stops at its end frame "a2".
  ClipRow door = member(kind::FinalAnim{}, "ExitDoorMc", "zoom22");
  auto& doorCfg = door.as<kind::FinalAnim>();
  doorCfg.flag = "finalkey_hitted";
  doorCfg.hitZone = "khit";
  doorCfg.done = Go::stopAt("a2");
  FX hideBg = FX::at("lock", FX::Kind::HideHostChild, "bg");
  door.effects = {FX::lock("lock"), hideBg, FX::sound("swing", "dooropen")};
  doorCfg.delayMs = 0;
  rows.push_back(door);

  // Dial locks 5 and 10 seen from across the room: the reward shows, but only the lock gives it.
  ClipRow lock5 = member(kind::StateView{}, "Lock5StateMc", "zoom20");
  auto& lock5Cfg = lock5.as<kind::StateView>();
  lock5Cfg.flag = "puzzlesolved5";
  lock5Cfg.done = Go::last();
  lock5.effects = {FX::showChild("open", "pt6", {"!cup_taken3"})};
  rows.push_back(lock5);
  ClipRow lock10 = member(kind::StateView{}, "Lock10StateMc", "zoom28");
  auto& lock10Cfg = lock10.as<kind::StateView>();
  lock10Cfg.flag = "puzzlesolved10";
  lock10Cfg.done = Go::last();
  lock10.effects = {FX::showChild("open", "pt13", {"!hand_taken"})};
  rows.push_back(lock10);
  return rows;
}

}  // namespace game21
