// The eleven dial locks and the copy of lock 8. Game 21's dials are always live, click on every
// step, and the check removes the used clue items before it saves the solved flag.
#include "content.hpp"

namespace game21 {

using namespace mv::framework::clips;
using FX = FrameEffect;
using mv::framework::Condition;

namespace {

struct DialLock {
  int number;
  const char* view;
  std::vector<int> targets;
  Condition gate;
  std::vector<int> removed;
  const char* sound;
  int hint;
  const char* hintAt;  // the cue the hint goes on: "lock" as the door starts, or "unlock"
  std::vector<RewardPickup> rewards;
};

ClipRow dialLock(const DialLock& l) {
  ClipRow r;
  r.config = kind::DialLock{};
  auto& c = r.as<kind::DialLock>();
  r.symbol = "Lock" + std::to_string(l.number) + "Mc";
  r.view = l.view;
  c.flag = "puzzlesolved" + std::to_string(l.number);
  c.gate = l.gate;
  c.targets = l.targets;
  c.dialSound = "click";
  c.removeOnOpen = l.removed;
  c.saveBeforeRemoval = false;
  c.delayMs = 300;
  c.start = Go::playFrom(2);
  c.done = Go::last();
  r.effects = {FX::lock("lock"), FX::sound("lock", l.sound), FX::hideHint(l.hintAt, l.hint), FX::unlock("unlock")};
  r.rewards = l.rewards;
  return r;
}

const std::vector<DialLock>& locks() {
  static const std::vector<DialLock> table{
      {1, "zoom3", {7, 3, 8}, {"clue_seen1"}, {}, "dopen", 6, "lock", {{"pt2", 2, "pad_taken", {}, {}}}},
      {2, "zoom4", {9, 5, 4}, {"allclip_click"}, {2}, "dopen", 7, "lock", {{"pt16", 16, "puzzle_taken2", {}, {}}}},
      {3, "zoom5", {2, 3, 1, 4}, {"clue_seen3"}, {16}, "copen", 8, "lock", {{"pt3", 3, "cup_taken1", {}, {}}}},
      // Lock 4 hides its hint on its unlock frame and offers two rewards.
      {4, "zoom7", {6, 3, 8}, {"clue1", "clue2", "clue3"}, {}, "dopen", 2, "unlock",
       {{"pt4", 4, "chain_taken", {}, {}}, {"pt5", 5, "cup_taken2", {}, {}}}},
      {5, "zoom8", {3, 4, 2, 1}, {"clue_seen5"}, {17}, "copen", 9, "lock", {{"pt6", 6, "cup_taken3", {}, {}}}},
      {6, "zoom10", {2, 4, 1, 3}, {"cupset_click"}, {3, 5, 6, 7}, "slide", 10, "lock", {{"pt8", 8, "key_taken1", {}, {}}}},
      {7, "zoom13", {3, 1, 5, 2}, {"clue_seen7", "leaf1_click", "leaf4_click", "leaf5_click", "leaf6_click"}, {9}, "slide",
       11, "lock", {{"pt10", 10, "puzzle_taken1", {}, {}}}},
      // Lock 8 has no gate; only the iner11 copy hides hint 3, on its unlock frame.
      {8, "iner11", {5, 4, 3, 7}, {}, {}, "slide", 3, "unlock", {{"pt11", 11, "obj_taken", {}, {}}}},
      {9, "zoom14", {3, 4, 2, 1}, {"obj1_click", "obj2_click", "obj3_click", "obj4_click"}, {11}, "dopen", 12, "lock",
       {{"pt12", 12, "knob_taken", {}, {}}}},
      {10, "zoom16", {3, 2, 1}, {"clue_seen10"}, {}, "copen", 13, "lock", {{"pt13", 13, "hand_taken", {}, {}}}},
      {11, "zoom21", {1, 2, 1, 7, 1, 5, 4, 8, 3, 3}, {"clue_seen11"}, {14}, "slide", 14, "lock",
       {{"pt15", 15, "finalkey_taken", {}, {}}}},
  };
  return table;
}

}  // namespace

std::vector<ClipRow> lockRows() {
  std::vector<ClipRow> rows;
  for (const DialLock& l : locks()) rows.push_back(dialLock(l));
  // Lock 8's copy in zoom19 shares its flag and reward; the hint is not its own.
  ClipRow copy = rows[7];
  copy.symbol = "Lock8Twin";
  copy.view = "zoom19";
  copy.acting = false;
  rows.push_back(copy);
  return rows;
}

}  // namespace game21
