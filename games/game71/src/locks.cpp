// The dial puzzles: the four-dial lock, the tune board behind its cover, the dish dial and the
// three-wheel lock in its two variants (they share their flags).
#include "content.hpp"
#include "mv/framework/clips/scene_clip.hpp"

namespace game71 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using mv::framework::Condition;

namespace {

ClipRow dialLock(std::string symbol, std::string view, std::string solved, Condition gate, std::vector<int> targets,
                 std::vector<FX> effects) {
  ClipRow r;
  r.config = kind::DialLock{};
  auto& c = r.as<kind::DialLock>();
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  c.flag = std::move(solved);
  c.gate = std::move(gate);
  c.targets = std::move(targets);
  c.dialSound = "change";
  c.delayMs = 500;
  c.start = Go::playFrom(2);
  c.done = Go::last();
  r.effects = std::move(effects);
  return r;
}

ClipRow threeWheel(std::string symbol, std::string view, bool buttons) {
  std::vector<FX> fx{FX::lock("open"), FX::sound("open", "slide"), FX::unlock("unlock")};
  if (buttons) fx.push_back(FX::hideHint("open", 11));
  ClipRow r = dialLock(std::move(symbol), std::move(view), "num5_Corrected", {"Clue_saw5"}, {11, 4, 7}, fx);
  if (buttons) r.as<kind::DialLock>().buttons = {"s1", "s2", "s3"};
  r.rewards = {{"oc", 38, "scroll_taken1", {}, {}}};
  return r;
}

}  // namespace

std::vector<ClipRow> lockRows() {
  std::vector<ClipRow> rows;
  ClipRow four = dialLock("fdg_333", "zoom35", "num1_Corrected", {"Clue_saw1", "Clue_saw2", "Clue_saw3", "Clue_saw4"},
                          {3, 5, 2, 4}, {FX::lock("open"), FX::sound("open", "slide"), FX::hideHint("open", 7), FX::unlock("unlock")});
  four.rewards = {{"oc", 8, "circle_taken5", {}, {}}};
  rows.push_back(four);

  // The tune board: its cover's button opens it at "a"; solved, it plays from "b" and sends its
  // parent to "b", where the hidden panel holds the all-clues reveal.
  ClipRow tune = dialLock("cvcxb_412", "zoom44", "num6_Corrected", {"Clue_saw6"}, {2, 4, 4, 2, 4, 4}, {});
  auto& tuneCfg = tune.as<kind::DialLock>();
  tuneCfg.start = Go::playFrom("b");
  tuneCfg.click.opener = "btn1";
  tuneCfg.click.flag = "tuneboard_open";
  tuneCfg.click.delayMs = 0;
  tuneCfg.click.start = Go::playFrom(2);
  tuneCfg.click.done = Go::stopAt("a");
  FX parentToB = FX::at("b", FX::Kind::Call);
  parentToB.run = [](SceneClip& c) {
    if (auto* p = c.parent() ? c.parent()->asClip() : nullptr) p->gotoAndStop("b");
  };
  tune.effects = {parentToB};
  rows.push_back(tune);

  ClipRow wall;
  wall.config = kind::StateView{};
  auto& wallCfg = wall.as<kind::StateView>();
  wall.symbol = "TuneWallMc71";
  wall.view = "zoom44";
  wallCfg.flag = "num6_Corrected";
  wallCfg.done = Go::stopAt("b");
  rows.push_back(wall);

  ClipRow dish = dialLock("ghgfcopy4_83", "zoom38", "dish_click", {"aLLClue_saw1", "bad_signalcame1"}, {4},
                          {FX::lock("lock"), FX::unlock("unlock")});
  dish.as<kind::DialLock>().doneFlag = "dish_turned";
  rows.push_back(dish);

  rows.push_back(threeWheel("ThreeWheelDialMc71", "zoom48", false));
  rows.push_back(threeWheel("ThreeWheelButtonMc71", "zoom52", true));
  return rows;
}

}  // namespace game71
