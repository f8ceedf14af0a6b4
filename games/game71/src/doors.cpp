// The tools and doors of the first chain: the hammer assembly, the door lock and the glass (the
// Hammer's two uses) and the stair door.
#include "content.hpp"
#include "mv/framework/clips/scene_clip.hpp"
#include "rows.hpp"

namespace game71 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using rows::target;

namespace {

// The end of either Hammer animation: the Hammer goes back to its kept slot until both uses are done.
FX hammerBack() {
  FX e = FX::at("unlock", FX::Kind::Call);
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
      target("dfgfdfgd_597", "iner1", "i2_Hit", {FX::lock("lock"), FX::hideHint("lock", 13), FX::unlock("unlock")},
             {{"oc", 39, "hammer_taken1", {}, {}}}),
      target("dfghdg_22", "zoom6", "i39_Hit1",
             {FX::lock("lock"), FX::hideHint("lock", 1), FX::sound("blow", "hammer lock"), FX::sound("open", "dooropen"),
              FX::unlock("unlock"), hammerBack()}),
      target("ghgfvb_385", "zoom7", "i39_Hit2",
             {FX::lock("lock"), FX::hideHint("lock", 2), FX::sound("blow", "hammer glass"), FX::unlock("unlock"),
              hammerBack()},
             {{"oc", 3, "key_taken1", {}, {}}}),
      target("KeyDoorMc71", "zoom8", "i3_Hit",
             {FX::lock("lock"), FX::sound("turn", "keyinsert"), FX::sound("open", "dooropen"), FX::unlock("unlock")}),
  };
}

}  // namespace game71
