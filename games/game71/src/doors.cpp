// The tools and doors of the first chain: the hammer assembly, the door lock and the glass (the
// Hammer's two uses) and the stair door.
#include "game71/game71.hpp"
#include "mv/framework/clips/scene_clip.hpp"
#include "rows.hpp"

namespace game71 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using rows::target;

namespace {

// The end of either Hammer animation: the Hammer goes back to its kept slot until both uses are done.
FX hammerBack(int frame) {
  FX e = FX::at(frame, FX::Kind::Call);
  e.run = [](SceneClip& c) {
    ClipHost* h = c.host();
    if (!h) return;
    if (h->getFlag("i39_Hit1") && h->getFlag("i39_Hit2")) {
      h->visiblefalse(39);
    } else {
      h->visibletrue(39);
    }
  };
  return e;
}

}  // namespace

std::vector<ClipRow> doorRows() {
  return {
      target("dfgfdfgd_597", "iner1", "i2_Hit", {FX::lock(2), FX::hideHint(2, 13), FX::unlock(10)},
             {{"oc", 39, "hammer_taken1", {}, {}}}),
      target("dfghdg_22", "zoom6", "i39_Hit1",
             {FX::lock(2), FX::hideHint(2, 1), FX::sound(17, "hammer lock"), FX::sound(44, "dooropen"),
              FX::unlock(71), hammerBack(71)}),
      target("ghgfvb_385", "zoom7", "i39_Hit2",
             {FX::lock(2), FX::hideHint(2, 2), FX::sound(15, "hammer glass"), FX::unlock(39), hammerBack(39)},
             {{"oc", 3, "key_taken1", {}, {}}}),
      target("KeyDoorMc71", "zoom8", "i3_Hit",
             {FX::lock(2), FX::sound(14, "keyinsert"), FX::sound(22, "dooropen"), FX::unlock(36)}),
  };
}

}  // namespace game71
