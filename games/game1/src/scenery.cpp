// The scene clips of game 1 other than the locks and the board: the contraption and its copy,
// the drop targets, the click-open props, the Box's pick-up, the launch picture, the reactions,
// the dive and the exit door.
#include "game1/game1.hpp"
#include "mv/framework/clips/scene_clip.hpp"

namespace game1 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

ClipRow member(ClipKind kind, std::string symbol, std::string view) {
  ClipRow r;
  r.kind = kind;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  return r;
}

FX stopHere(int frame) {
  FX e = FX::at(frame, FX::Kind::Call);
  e.run = [](SceneClip& c) { c.stop(); };
  return e;
}

// A drop target that plays from frame 2 when its rule fires and stands on `done` once the rule
// flag is set.
ClipRow target(std::string symbol, std::string view, std::string flag, Go done, std::vector<FX> effects) {
  ClipRow r = member(ClipKind::DropTarget, std::move(symbol), std::move(view));
  r.flag = std::move(flag);
  r.done = std::move(done);
  r.effects = std::move(effects);
  return r;
}

ClipRow clickOpen(std::string symbol, std::string view, std::string opener, std::string flag, int unlock,
                  RewardPickup reward) {
  ClipRow r = member(ClipKind::ClickOpen, std::move(symbol), std::move(view));
  r.click.opener = std::move(opener);
  r.click.flag = std::move(flag);
  r.click.delayMs = 200;
  r.click.start = Go::playFrom(2);
  r.click.done = Go::stopAt("a1");
  r.effects = {FX::lock(2), FX::unlock(unlock)};
  r.rewards = {std::move(reward)};
  return r;
}

// The contraption's stops: bottle in (a1), rocket in (a2), match box in (a3, the match wired).
std::vector<TargetStage> contraptionStages() {
  return {{"a1", "rocket_hitted", "a2", false}, {"a2", "matchbox_hitted", "a3", false}, {"a3", "", "", true}};
}

ClipRow contraption() {
  ClipRow r = target("BmcMc", "zoom5", "bottle_hitted", Go::stopAt("a1"),
                     {FX::lock(2), FX::unlock(8), FX::lock(10), FX::unlock(22), FX::lock(24), FX::unlock(31),
                      // The strike: the launch plays in main1.
                      FX::lock(33), FX::gotoView(33, "main1"), FX::at("a4", FX::Kind::HideHint, {}, 1)});
  r.hitZone = "bhit";
  r.stages = contraptionStages();
  r.click.opener = "mat";
  r.click.flag = "matchbox_click";
  r.click.delayMs = 200;
  r.click.start = Go::playOn();
  r.click.done = Go::stopAt("a4");
  r.doneFrame = 199;
  return r;
}

// main1's copy: the same stages and match, its own launch from "aa" to "a5".
ClipRow contraptionCopy() {
  ClipRow r = member(ClipKind::DropTarget, "BmcTwin", "main1");
  r.entry = {{{"blasted"}, Go::stopAt("a5")},
             {{"matchbox_click"}, Go::playFrom("aa")},
             {{"bottle_hitted"}, Go::stopAt("a1")}};
  r.stages = contraptionStages();
  r.click.opener = "mat";
  r.click.flag = "matchbox_click";
  r.click.delayMs = 200;
  r.click.start = Go::playOn();
  r.click.done = Go::stopAt("a5");
  FX toA5 = FX::at(179, FX::Kind::Call);
  // The launched state with its zoom6 hotspot follows at once, not only on the next visit.
  toA5.run = [](SceneClip& c) { c.gotoAndStop("a5"); };
  r.effects = {FX::lock(33), FX::unlock(136), stopHere(137), FX::unlock(178), stopHere(179),
               FX::saveFlag(179, "blasted"), toA5};
  r.doneFrame = 180;
  return r;
}

}  // namespace

std::vector<ClipRow> sceneryRows() {
  std::vector<ClipRow> rows;
  rows.push_back(contraption());
  rows.push_back(contraptionCopy());

  rows.push_back(target("CmcMc", "main2", "cylinder_hitted", Go::last(), {FX::hideHint(44, 29)}));
  ClipRow amc = target("AmcMc", "iner4", "brush_hitted", Go::stopAt("a1"),
                       {FX::lock(2), FX::unlock(45), FX::hideHint(45, 5)});
  amc.hitZone = "bhit";
  amc.doneFlag = "clue4_seen";
  rows.push_back(amc);
  ClipRow dmc = target("DmcMc", "zoom21", "key_hitted", Go::last(), {FX::lock(2), FX::unlock(44)});
  dmc.hitZone = "khit";
  dmc.rewards = {{"pt14", 14, "horn_taken", {}, {}}};
  rows.push_back(dmc);
  // The fed fish rests on 39 after its animation and on "a1" (129) when shown again.
  ClipRow fmc = target("FmcMc", "zoom20", "food_hitted", Go::stopAt("a1"),
                       {FX::lock(2), FX::unlock(38), FX::hideHint(129, 2)});
  fmc.hitZone = "fhit";
  fmc.doneFrame = 39;
  rows.push_back(fmc);
  ClipRow gmc = target("GmcMc", "zoom23", "horn_hitted", Go::last(),
                       {FX::lock(2), FX::unlock(58), FX::hideHint(58, 3)});
  gmc.hitZone = "hhit";
  gmc.rewards = {{"pt15", 15, "star1_taken", {}, {}}};
  rows.push_back(gmc);
  ClipRow mmc = target("MmcMc", "zoom32", "mirrorfish_hitted", Go::last(),
                       {FX::lock(2), FX::unlock(41), FX::hideHint(41, 4)});
  mmc.hitZone = "fhit";
  mmc.doneFlag = "clue7_seen";
  rows.push_back(mmc);

  // Copies of the fed fish: main2's holds the way to main3.
  for (const char* sym : {"FmcTwin", "FmcTwin2"}) {
    ClipRow c = member(ClipKind::StateView, sym, std::string(sym) == "FmcTwin" ? "main2" : "main3");
    c.acting = false;
    c.flag = "food_hitted";
    c.done = Go::stopAt("a1");
    rows.push_back(c);
  }

  rows.push_back(clickOpen("DoorMc", "zoom27", "door", "door_click1", 21, {"pt9", 9, "brush_taken", {}, {}}));
  rows.push_back(clickOpen("CaveMc", "zoom10", "cave", "cave_open", 22, {"pt1", 1, "ladder_taken", {}, {}}));
  rows.push_back(clickOpen("FishMc", "zoom19", "fish", "fish_click1", 34, {"pt16", 16, "shell2_taken", {}, {}}));
  rows.push_back(clickOpen("ShelfMc", "zoom1", "shelf", "shelf_open", 14, {"pt6", 6, "matchbox_taken", {}, {}}));

  ClipRow box = member(ClipKind::Pickup, "BoxPickupMc", "zoom11");
  box.rewards = {{"pt3", 3, "box_taken", {}, {}}};
  rows.push_back(box);

  ClipRow launch = member(ClipKind::StateView, "LaunchResultMc", "zoom11");
  launch.flag = "blasted";
  launch.done = Go::stopAt("a1");
  rows.push_back(launch);

  // The tower falls once the cylinder is out of its chest; it has no lock frame of its own.
  ClipRow tower = member(ClipKind::Reaction, "TowerMc", "zoom28");
  tower.flag = tower.doneFlag = "tower_fallen";
  tower.gate = {"oxygen_taken"};
  tower.effects = {FX::unlock(64)};
  rows.push_back(tower);

  ClipRow pieces = member(ClipKind::Reaction, "PiecesMc", "zoom40");
  pieces.flag = pieces.doneFlag = "anim_over";
  pieces.gate = {"piece1_taken", "piece2_taken"};
  pieces.effects = {FX::showChild(1, "c1", {"piece1_taken"}), FX::showChild(1, "c2", {"piece2_taken"}),
                    FX::lock(2), FX::unlock(25), FX::showChild(26, "c1", {"piece1_taken"}),
                    FX::showChild(26, "c2", {"piece2_taken"})};
  rows.push_back(pieces);

  ClipRow key = member(ClipKind::Reaction, "FinalKeyMc", "zoom40");
  key.flag = key.doneFlag = "anim_over1";
  key.gate = {"shellstar_hitted"};
  key.effects = {FX::lock(2), FX::removeItem(2, 19), FX::removeItem(2, 20), FX::unlock(29)};
  key.rewards = {{"pt21", 21, "finalkey_taken", {}, {}}};
  rows.push_back(key);
  ClipRow keyCopy = key;
  keyCopy.symbol = "FinalKeyTwin";
  keyCopy.view = "main3";
  keyCopy.acting = false;
  keyCopy.effects = {FX::lock(2), FX::unlock(29)};
  rows.push_back(keyCopy);

  ClipRow dive = member(ClipKind::Transition, "DiveMc", "zoom12");
  dive.stopsOnEntry = false;
  dive.effects = {FX::gotoView(33, "main2")};
  rows.push_back(dive);

  // The exit door; shown again while it was opening, it plays on from "aa" to the end.
  ClipRow door = member(ClipKind::FinalAnim, "FdoorMc", "zoom38");
  door.flag = "finalkey_hitted";
  door.hitZone = "fhit";
  door.entry = {{{"finalkey_hitted"}, Go::playFrom("aa")}};
  door.effects = {FX::lock(2), FX::lock(27)};
  door.delayMs = 0;
  rows.push_back(door);
  // main3's copy of the door always shows it closed.
  ClipRow doorCopy = member(ClipKind::StateView, "FdoorTwin", "main3");
  doorCopy.acting = false;
  rows.push_back(doorCopy);
  return rows;
}

}  // namespace game1
