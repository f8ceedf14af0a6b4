// The six dial locks, the counter lock and the socket board with its copy. Frames are the cues of
// their timelines (tools/make_clips.py): "lock" where the opening starts, "unlock" where it ends.
#include "content.hpp"

namespace game1 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

struct DialLockMember {
  const char* symbol;
  const char* view;
  const char* solved;
  const char* clue;
  std::vector<int> targets;
  int removed;  // item removed as the lock starts to open; 0: none
  int hint;
  RewardPickup reward;
};

ClipRow dialLock(const DialLockMember& l) {
  kind::DialLock lock{.flag = l.solved, .gate = {l.clue}, .targets = l.targets};
  lock.dialsNeedGateOnEntry = true;
  lock.delayMs = 300;
  ClipRow r{.symbol = l.symbol, .view = l.view, .config = std::move(lock), .rewards = {l.reward},
            .effects = {FX::lock("lock"), FX::unlock("unlock"), FX::hideHint("unlock", l.hint)}};
  if (l.removed) r.effects.push_back(FX::removeItem("lock", l.removed));
  return r;
}

ClipRow socket(int k) {
  const std::string n = std::to_string(k);
  return ClipRow{.symbol = "SocketA" + n, .view = "zoom37",
                 .config = kind::Slot{.flag = "a" + n + "_hitted", .reportsToHolder = true},
                 .effects = {FX::lock("lock"), FX::unlock("unlock")}};
}

ClipRow board(std::string symbol, std::string view, bool acting) {
  kind::SlotBoard b;
  b.flag = "shellstar_hitted";
  // A single frame: the complete board stays where it is.
  b.done = Go{Go::Where::Here, 0, {}, false};
  b.slotFlags = {"a1_hitted", "a2_hitted", "a3_hitted", "a4_hitted"};
  b.hint = 25;
  b.followView = "zoom40";
  if (acting) b.hitZone = "shit";
  return ClipRow{.symbol = std::move(symbol), .view = std::move(view), .config = std::move(b), .acting = acting};
}

}  // namespace

std::vector<ClipRow> lockRows() {
  const std::vector<DialLockMember> locks{
      {"Lock1Mc", "iner2", "puzzlesolved1", "clue1_seen", {4, 2, 5, 6}, 2, 26, {"pt4", 4, "rocket_taken", {}, {}}},
      {"Lock2Mc", "iner3", "puzzlesolved2", "clue2_seen", {3, 5, 2, 1, 4, 3}, 0, 27,
       {"pt8", 8, "driedfish_taken", {}, {}}},
      // The cylinder's pick-up leads through the dive to the sea bed.
      {"Lock3Mc", "zoom26", "puzzlesolved3", "clue3_seen", {2, 4, 6}, 0, 20, {"pt10", 10, "oxygen_taken", {}, "zoom12"}},
      {"Lock4Mc", "zoom18", "puzzlesolved4", "clue4_seen", {7, 6, 4, 5, 2}, 11, 21, {"pt12", 12, "shell1_taken", {}, {}}},
      {"Lock5Mc", "zoom29", "puzzlesolved5", "clue5_seen", {3, 5, 6, 4, 6}, 0, 22, {"pt13", 13, "key_taken", {}, {}}},
      {"Lock6Mc", "zoom33", "puzzlesolved6", "clue7_seen", {9, 8, 6, 5}, 0, 23, {"pt18", 18, "star2_taken", {}, {}}},
  };
  std::vector<ClipRow> rows;
  for (const DialLockMember& l : locks) rows.push_back(dialLock(l));

  kind::SequenceLock counter{.form = SequenceForm::Counter, .flag = "puzzlesolved7", .gate = {"clue6_seen"},
                             .targets = {4, 5}, .buttons = {"a1", "a2"}};
  rows.push_back(ClipRow{.symbol = "CounterLockMc", .view = "zoom34", .config = std::move(counter),
                         .rewards = {{"pt19", 19, "piece1_taken", {}, {}}, {"pt20", 20, "piece2_taken", {}, {}}},
                         .effects = {FX::lock("lock"), FX::unlock("unlock"), FX::hideHint("unlock", 24)}});

  for (int k = 1; k <= 4; ++k) rows.push_back(socket(k));
  rows.push_back(board("SmcMc", "zoom37", true));
  // main3's copy shows the filled sockets and never completes anything.
  rows.push_back(board("SmcTwin", "main3", false));
  return rows;
}

}  // namespace game1
