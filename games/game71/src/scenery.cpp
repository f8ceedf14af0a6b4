// The scene reactions and the three boards: the Stone scale and its twin, the Bowl target with the
// wheel reveal, the Broom target, the power reaction, the all-clues reveal, the ladder spot, the
// magnet spot, the receiver, the ivory board and its twin, the wheel panel and the rope view.
#include "content.hpp"
#include "mv/framework/clips/scene_clip.hpp"
#include "rows.hpp"

namespace game71 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using rows::row;
using rows::target;

namespace {

// The Stone scale: either Stone (rests at "a"), the other (rests at "b"), the Empty Bowl ("c").
ClipRow stoneScale(std::string symbol, std::string view, bool acting, std::vector<FX> effects) {
  ClipRow r = target(std::move(symbol), std::move(view), "i13_Hit", std::move(effects));
  auto& c = r.as<kind::DropTarget>();
  r.acting = acting;
  c.done = Go::stopAt("a");
  c.doneAt = "c";
  c.stages = {{"a", "i14_Hit", "b", false}, {"b", "i12_Hit", "c", false}};
  return r;
}

ClipRow socket(std::string symbol, std::string flag) {
  ClipRow r = row(kind::Slot{}, std::move(symbol), "");
  auto& c = r.as<kind::Slot>();
  c.flag = std::move(flag);
  c.done = Go::last();
  return r;
}

FX call(std::string where, std::function<void(SceneClip&)> fn) {
  FX e = FX::at(std::move(where), FX::Kind::Call);
  e.run = std::move(fn);
  return e;
}

}  // namespace

std::vector<ClipRow> sceneryRows() {
  std::vector<ClipRow> rows;
  rows.push_back(stoneScale("Symbol22_500", "zoom14", true,
                            {FX::lock("lock"), FX::unlock("unlock"), FX::hideHint("b1", 3)}));
  rows.push_back(stoneScale("Symbol22copy3_211", "main2", false,
                            {FX::lock("lock"), FX::unlock("unlock")}));

  ClipRow bowl = target("yuyt_247", "zoom15", "i15_Hit", {FX::lock("lock"), FX::hideHint("lock", 4), FX::unlock("unlock")});
  rows.push_back(bowl);
  // The wheel reveal stands only on the Bowl target's done frame, so it never offers its Wheel
  // before the Bowl has been used.
  ClipRow reveal = row(kind::Reaction{}, "Symbol12copy2_258", "zoom15");
  auto& revealCfg = reveal.as<kind::Reaction>();
  revealCfg.entry = {{{"i15_Hit"}, Go::last()}};
  revealCfg.stopsOnEntry = false;
  reveal.rewards = {{"oc", 6, "circle_taken3", {}, {}}};
  rows.push_back(reveal);

  rows.push_back(target("fdghdfhgdh_285", "zoom30", "i16_Hit", {FX::lock("lock"), FX::hideHint("lock", 6), FX::unlock("unlock")},
                        {{"oc", 7, "circle_taken4", {}, {}}}));

  ClipRow power = row(kind::Reaction{}, "dafdsf_456", "zoom3");
  auto& powerCfg = power.as<kind::Reaction>();
  powerCfg.flag = "circle_rotate";
  powerCfg.gate = {"circle_rotate"};
  powerCfg.doneFlag = "power_came1";
  rows.push_back(power);

  ClipRow allClues = row(kind::Reaction{}, "z1410xcx_617", "zoom44");
  auto& allCluesCfg = allClues.as<kind::Reaction>();
  allCluesCfg.flag = allCluesCfg.doneFlag = "aLLClue_saw1";
  allCluesCfg.stopsOnEntry = false;
  allClues.effects = {FX::lock("lock"), FX::unlock("unlock")};
  rows.push_back(allClues);

  ClipRow ladder = target("LadderSpotMc71", "zoom29", "i40_Hit", {FX::lock("lock"), FX::hideHint("lock", 5), FX::unlock("unlock")});
  rows.push_back(ladder);

  rows.push_back(target("fgfdgxcvx_353", "zoom49", "i36_Hit", {FX::lock("lock"), FX::hideHint("lock", 10), FX::unlock("unlock")},
                        {{"oc", 37, "magnetkey_taken1", {}, {}}}));

  // The receiver: open at "a" with the bad signal; the good one plays on the first showing after
  // the dish has turned and rests on 44 from then on.
  ClipRow receiver = target("ghgfhghf_453", "zoom50", "i37_Hit",
                            {FX::lock("lock"), FX::sound("turn", "keyinsert"), FX::sound("slide", "slide"),
                             FX::unlock("unlock"), FX::saveFlag("a", "bad_signalcame1"),
                             call("a",
                                  [](SceneClip& c) {
                                    if (!c.flag("dish_turned")) return;
                                    if (c.flag("good_signalcame1")) {
                                      c.gotoAndStop(c.frameOf("heard"));
                                    } else {
                                      c.gotoAndPlay("a1");
                                    }
                                  }),
                             });
  auto& receiverCfg = receiver.as<kind::DropTarget>();
  receiverCfg.done = Go::stopAt("a");
  receiverCfg.doneAt = "heard";
  receiverCfg.doneFlag = "good_signalcame1";
  rows.push_back(receiver);

  // The ivory board and its twin on the lighthouse floor share the sockets and flags.
  for (bool acting : {true, false}) {
    ClipRow board = row(kind::SlotBoard{}, acting ? "yuytucopy_577" : "yuytu_35", acting ? "zoom47" : "zoom2");
    auto& boardCfg = board.as<kind::SlotBoard>();
    board.acting = acting;
    boardCfg.flag = "dinksolved1";
    boardCfg.done = Go::last();
    boardCfg.doneFlag = "Clue_saw6";
    board.effects = {FX::hideHint("solved", 9)};
    rows.push_back(board);
  }
  const char* ivorySockets[] = {"fdgdfcopy19_42", "fdgdfcopy20_43", "fdgdfcopy18_41",
                                "fdgdfcopy11_39", "fdgdfcopy10_36", "fdgdfcopy17_40"};
  for (int k = 1; k <= 6; ++k) rows.push_back(socket(ivorySockets[k - 1], "dinkhit" + std::to_string(k)));

  // The wheel panel: opened by the Screwdriver (rests at "a"), turned once all eight Wheels are in.
  ClipRow panel = target("ghgfhghf_431", "zoom40", "i29_Hit",
                         {FX::lock("lock"), FX::unlock("unlock"), FX::hideHint("a1", 8),
                          FX::saveFlag("turned", "circle_rotate"), FX::gotoView("turned", "zoom3", {"!power_came1"})});
  auto& panelCfg = panel.as<kind::DropTarget>();
  panelCfg.done = Go::stopAt("a");
  panelCfg.doneAt = "turned";
  panelCfg.stages = {{"a", "sinksolved1", "turned", false}};
  rows.push_back(panel);
  const char* wheelSockets[] = {"hgfcopy6_440",  "ghgfcopy10_446", "ghgfcopy11_447", "ghgfcopy8_445",
                                "ghgfcopy7_444", "hgfcopy5_441",   "hgfcopy4_442",   "hgfcopy7_443"};
  for (int k = 1; k <= 8; ++k) rows.push_back(socket(wheelSockets[k - 1], "sinkhit" + std::to_string(k)));

  // The rope view: the rope comes down once (rests at "a"), the second Rope makes the rack ("b"),
  // ten Sticks finish the Ladder ("b1").
  ClipRow rope = target("hg_601", "iner2", "", {FX::lock("lock"), FX::unlock("unlock"), FX::saveFlag("a", "rope_came"),
                                                FX::hideHint("b1", 14)},
                        {{"oc", 40, "ladder_taken1", {}, {}}});
  auto& ropeCfg = rope.as<kind::DropTarget>();
  ropeCfg.entry = {{{"rope_came"}, Go::stopAt("a")}, {{}, Go::playOn()}};
  ropeCfg.stages = {{"a", "i18_Hit", "b", false}, {"b", "winksolved1", "b1", false}};
  for (int k = 1; k <= 10; ++k) {
    const std::string n = std::to_string(k);
    rope.effects.push_back(FX::showChild("b", "i" + n, {"winkhit" + n}));
  }
  rows.push_back(rope);

  // The escape: the helicopter lifts off; 500 ms after its last frame the game ends.
  ClipRow escape = row(kind::FinalAnim{.stopsOnEntry = false, .delayMs = 500, .clearsRecord = true}, "Symbol18_590",
                       "zoom55");
  escape.effects = {FX::lock("lock"), FX::sound("rotor", "helicopter")};
  rows.push_back(escape);
  return rows;
}

}  // namespace game71
