// The eighteen click-to-reveal props: seven leaves, three drawers, four objects, two stickers,
// the hand clip of iner7 and the clip prop of iner8.
#include "content.hpp"

namespace game21 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

// Tapped, the prop clicks, saves its flag and 200 ms later plays on or jumps to "a2".
ClipRow prop(std::string symbol, std::string view, std::string opener, std::string flag, bool jump) {
  ClipRow r;
  r.config = kind::ClickOpen{};
  auto& c = r.as<kind::ClickOpen>();
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  c.click.opener = std::move(opener);
  c.click.flag = std::move(flag);
  c.click.sound = "click";
  c.click.delayMs = 200;
  c.click.start = jump ? Go::stopAt("a2") : Go::playOn();
  c.click.done = Go::stopAt("a2");
  return r;
}

std::string numbered(const char* stem, int k) { return stem + std::to_string(k); }

}  // namespace

std::vector<ClipRow> propRows() {
  std::vector<ClipRow> rows;
  for (int k = 1; k <= 7; ++k) {
    rows.push_back(prop(numbered("Leaf", k) + "Mc", k <= 4 ? "zoom24" : "zoom26", numbered("leaf", k),
                        numbered("leaf", k) + "_click", false));
  }
  for (int k = 1; k <= 3; ++k) {
    ClipRow d = prop(numbered("Drawer", k) + "Mc", "zoom23", numbered("dr", k), numbered("dr", k) + "_click", true);
    d.as<kind::ClickOpen>().doneFlag = numbered("clue", k);
    rows.push_back(d);
  }
  for (int k = 1; k <= 4; ++k) {
    rows.push_back(prop(numbered("Object", k) + "Mc", "zoom27", numbered("obj", k), numbered("obj", k) + "_click", false));
  }
  // The stickers peel off in fifteen locked frames and save their flag only when done.
  for (int k = 1; k <= 2; ++k) {
    ClipRow s = prop(numbered("Sticker", k) + "Mc", "zoom25", numbered("sticker", k), numbered("sticker", k) + "_click",
                     false);
    s.as<kind::ClickOpen>().click.saveOnDone = true;
    s.effects = {FX::lock("lock"), FX::unlock("unlock")};
    rows.push_back(s);
  }
  // The hand clip: opened, it holds the ready hand, given only once both stickers are off.
  ClipRow hand = prop("HandClipMc", "iner7", "hand", "hand_click", true);
  hand.rewards = {{"pt18", 18, "readyhand_taken", {"sticker1_click", "sticker2_click"}, {}}};
  rows.push_back(hand);
  ClipRow clip = prop("ClipPropMc", "iner8", "clip", "clip_click1", true);
  clip.as<kind::ClickOpen>().doneFlag = "clue_seen11";
  rows.push_back(clip);
  return rows;
}

}  // namespace game21
