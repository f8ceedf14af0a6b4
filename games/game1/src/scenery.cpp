// The scene clips of game 1 other than the locks and the board: the contraption and its copy,
// the drop targets, the click-open props, the Box's pick-up, the launch picture, the reactions,
// the dive and the exit door. Frames are the cues and labels of their timelines (tools/make_clips.py).
#include "content.hpp"
#include "mv/framework/clips/scene_clip.hpp"

namespace game1 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

FX stopHere(const char* cue) {
  return FX::call(cue, [](SceneClip& c) { c.stop(); });
}

// The usual window of an animation: input locked from its "lock" cue to its "unlock" cue.
std::vector<FX> lockWindow(std::vector<FX> more = {}) {
  std::vector<FX> e{FX::lock("lock"), FX::unlock("unlock")};
  e.insert(e.end(), more.begin(), more.end());
  return e;
}

// A drop target that plays from frame 2 when its rule fires and stands on `done` once the rule
// flag is set.
ClipRow target(std::string symbol, std::string view, kind::DropTarget config, std::vector<FX> effects,
               std::vector<RewardPickup> rewards = {}) {
  return ClipRow{.symbol = std::move(symbol), .view = std::move(view), .config = std::move(config),
                 .rewards = std::move(rewards), .effects = std::move(effects)};
}

ClipRow clickOpen(std::string symbol, std::string view, std::string opener, std::string flag, RewardPickup reward) {
  kind::ClickOpen open;
  open.click.opener = std::move(opener);
  open.click.flag = std::move(flag);
  open.click.delayMs = 200;
  open.click.start = Go::playFrom(2);
  open.click.done = Go::stopAt("a1");
  return ClipRow{.symbol = std::move(symbol), .view = std::move(view), .config = std::move(open),
                 .rewards = {std::move(reward)}, .effects = lockWindow()};
}

// The contraption's stops: bottle in (a1), rocket in (a2), match box in (a3, the match wired).
std::vector<TargetStage> contraptionStages() {
  return {{"a1", "rocket_hitted", "a2", false}, {"a2", "matchbox_hitted", "a3", false}, {"a3", "", "", true}};
}

ClickStage matchStage(Go done) {
  ClickStage s;
  s.opener = "mat";
  s.flag = "matchbox_click";
  s.delayMs = 200;
  s.start = Go::playOn();
  s.done = std::move(done);
  return s;
}

ClipRow contraption() {
  kind::DropTarget t{.flag = "bottle_hitted", .done = Go::stopAt("a1"), .doneAt = "a4"};
  t.hitZone = "bhit";
  t.stages = contraptionStages();
  t.click = matchStage(Go::stopAt("a4"));
  // The strike: the launch plays in main1.
  return target("BmcMc", "zoom5", std::move(t),
                lockWindow({FX::lock("strike"), FX::gotoView("strike", "main1"), FX::hideHint("a4", 1)}));
}

// main1's copy: the same stages and match, its own launch from "aa" to "a5".
ClipRow contraptionCopy() {
  kind::DropTarget t;
  t.entry = {{{"blasted"}, Go::stopAt("a5")},
             {{"matchbox_click"}, Go::playFrom("aa")},
             {{"bottle_hitted"}, Go::stopAt("a1")}};
  t.stages = contraptionStages();
  t.click = matchStage(Go::stopAt("a5"));
  t.doneAt = "a5";
  // The launched state with its zoom6 hotspot follows at once, not only on the next visit.
  FX toA5 = FX::call("landed", [](SceneClip& c) { c.gotoAndStop("a5"); });
  return target("BmcTwin", "main1", std::move(t),
                {FX::lock("strike"), FX::unlock("unlock"), stopHere("rest"), stopHere("landed"),
                 FX::saveFlag("landed", "blasted"), toA5});
}

ClipRow copyOf(ClipRow row, std::string symbol, std::string view) {
  row.symbol = std::move(symbol);
  row.view = std::move(view);
  row.acting = false;
  return row;
}

}  // namespace

std::vector<ClipRow> sceneryRows() {
  std::vector<ClipRow> rows;
  rows.push_back(contraption());
  rows.push_back(contraptionCopy());

  rows.push_back(target("CmcMc", "main2", {.flag = "cylinder_hitted"}, {FX::hideHint("hint", 29)}));
  rows.push_back(target("AmcMc", "iner4",
                        {.flag = "brush_hitted", .done = Go::stopAt("a1"), .doneFlag = "clue4_seen", .hitZone = "bhit"},
                        lockWindow({FX::hideHint("unlock", 5)})));
  rows.push_back(target("DmcMc", "zoom21", {.flag = "key_hitted", .hitZone = "khit"}, lockWindow(),
                        {{"pt14", 14, "horn_taken", {}, {}}}));
  // The fed fish rests on "fed" after its animation and on "a1" when shown again.
  rows.push_back(target("FmcMc", "zoom20",
                        {.flag = "food_hitted", .done = Go::stopAt("a1"), .doneAt = "fed", .hitZone = "fhit"},
                        lockWindow({FX::hideHint("a1", 2)})));
  rows.push_back(target("GmcMc", "zoom23", {.flag = "horn_hitted", .hitZone = "hhit"},
                        lockWindow({FX::hideHint("unlock", 3)}), {{"pt15", 15, "star1_taken", {}, {}}}));
  rows.push_back(target("MmcMc", "zoom32", {.flag = "mirrorfish_hitted", .doneFlag = "clue7_seen", .hitZone = "fhit"},
                        lockWindow({FX::hideHint("unlock", 4)})));

  // Copies of the fed fish: main2's holds the way to main3.
  for (auto [sym, view] : {std::pair{"FmcTwin", "main2"}, std::pair{"FmcTwin2", "main3"}})
    rows.push_back(ClipRow{.symbol = sym, .view = view,
                           .config = kind::StateView{.flag = "food_hitted", .done = Go::stopAt("a1")},
                           .acting = false});

  rows.push_back(clickOpen("DoorMc", "zoom27", "door", "door_click1", {"pt9", 9, "brush_taken", {}, {}}));
  rows.push_back(clickOpen("CaveMc", "zoom10", "cave", "cave_open", {"pt1", 1, "ladder_taken", {}, {}}));
  rows.push_back(clickOpen("FishMc", "zoom19", "fish", "fish_click1", {"pt16", 16, "shell2_taken", {}, {}}));
  rows.push_back(clickOpen("ShelfMc", "zoom1", "shelf", "shelf_open", {"pt6", 6, "matchbox_taken", {}, {}}));

  rows.push_back(ClipRow{.symbol = "BoxPickupMc", .view = "zoom11", .config = kind::Pickup{},
                         .rewards = {{"pt3", 3, "box_taken", {}, {}}}});
  rows.push_back(ClipRow{.symbol = "LaunchResultMc", .view = "zoom11",
                         .config = kind::StateView{.flag = "blasted", .done = Go::stopAt("a1")}});

  // The tower falls once the cylinder is out of its chest; it has no lock frame of its own.
  rows.push_back(ClipRow{.symbol = "TowerMc", .view = "zoom28",
                         .config = kind::Reaction{.flag = "tower_fallen", .gate = {"oxygen_taken"},
                                                  .doneFlag = "tower_fallen"},
                         .effects = {FX::unlock("unlock")}});

  rows.push_back(ClipRow{
      .symbol = "PiecesMc", .view = "zoom40",
      .config = kind::Reaction{.flag = "anim_over", .gate = {"piece1_taken", "piece2_taken"}, .doneFlag = "anim_over"},
      .effects = {FX::showChild(1, "c1", {"piece1_taken"}), FX::showChild(1, "c2", {"piece2_taken"}), FX::lock("lock"),
                  FX::unlock("unlock"), FX::showChild("rest", "c1", {"piece1_taken"}),
                  FX::showChild("rest", "c2", {"piece2_taken"})}});

  ClipRow key{.symbol = "FinalKeyMc", .view = "zoom40",
              .config = kind::Reaction{.flag = "anim_over1", .gate = {"shellstar_hitted"}, .doneFlag = "anim_over1"},
              .rewards = {{"pt21", 21, "finalkey_taken", {}, {}}},
              .effects = {FX::lock("lock"), FX::removeItem("lock", 19), FX::removeItem("lock", 20), FX::unlock("unlock")}};
  rows.push_back(key);
  ClipRow keyCopy = copyOf(key, "FinalKeyTwin", "main3");
  keyCopy.effects = lockWindow();
  rows.push_back(keyCopy);

  rows.push_back(ClipRow{.symbol = "DiveMc", .view = "zoom12", .config = kind::Transition{},
                         .effects = {FX::gotoView("leave", "main2")}});

  // The exit door; shown again while it was opening, it plays on from "aa" to the end.
  rows.push_back(ClipRow{.symbol = "FdoorMc", .view = "zoom38",
                         .config = kind::FinalAnim{.flag = "finalkey_hitted",
                                                   .entry = {{{"finalkey_hitted"}, Go::playFrom("aa")}},
                                                   .hitZone = "fhit"},
                         .effects = {FX::lock("lock"), FX::lock("aa")}});
  // main3's copy of the door always shows it closed.
  rows.push_back(ClipRow{.symbol = "FdoorTwin", .view = "main3", .config = kind::StateView{}, .acting = false});
  return rows;
}

}  // namespace game1
