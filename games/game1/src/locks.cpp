// The six dial locks, the counter lock and the socket board with its copy.
#include "game1/game1.hpp"

namespace game1 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

struct DialLock {
  const char* symbol;
  const char* view;
  const char* solved;
  const char* clue;
  std::vector<int> targets;
  int removed;  // item removed as the lock starts to open; 0: none
  int unlock;
  int hint;
  RewardPickup reward;
};

ClipRow dialLock(const DialLock& l) {
  ClipRow r;
  r.kind = ClipKind::DialLock;
  r.symbol = l.symbol;
  r.view = l.view;
  r.flag = l.solved;
  r.gate = {l.clue};
  r.targets = l.targets;
  r.dialsNeedGateOnEntry = true;
  r.delayMs = 300;
  r.start = Go::playFrom(2);
  r.done = Go::last();
  r.effects = {FX::lock(2), FX::unlock(l.unlock), FX::hideHint(l.unlock, l.hint)};
  if (l.removed) r.effects.push_back(FX::removeItem(2, l.removed));
  r.rewards = {l.reward};
  return r;
}

ClipRow socket(int k, int unlock) {
  ClipRow r;
  r.kind = ClipKind::Slot;
  r.symbol = "SocketA" + std::to_string(k);
  r.view = "zoom37";
  r.flag = "a" + std::to_string(k) + "_hitted";
  r.done = Go::last();
  r.reportsToHolder = true;
  r.effects = {FX::lock(2), FX::unlock(unlock)};
  return r;
}

ClipRow board(std::string symbol, std::string view, bool acting) {
  ClipRow r;
  r.kind = ClipKind::SlotBoard;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  r.acting = acting;
  r.flag = "shellstar_hitted";
  // A single frame: the complete board stays where it is.
  r.done = Go{Go::Where::Here, 0, {}, false};
  r.slotFlags = {"a1_hitted", "a2_hitted", "a3_hitted", "a4_hitted"};
  r.hint = 25;
  r.followView = "zoom40";
  if (acting) r.hitZone = "shit";
  return r;
}

}  // namespace

std::vector<ClipRow> lockRows() {
  const std::vector<DialLock> locks{
      {"Lock1Mc", "iner2", "puzzlesolved1", "clue1_seen", {4, 2, 5, 6}, 2, 21, 26, {"pt4", 4, "rocket_taken", {}, {}}},
      {"Lock2Mc", "iner3", "puzzlesolved2", "clue2_seen", {3, 5, 2, 1, 4, 3}, 0, 24, 27,
       {"pt8", 8, "driedfish_taken", {}, {}}},
      // The cylinder's pick-up leads through the dive to the sea bed.
      {"Lock3Mc", "zoom26", "puzzlesolved3", "clue3_seen", {2, 4, 6}, 0, 23, 20,
       {"pt10", 10, "oxygen_taken", {}, "zoom12"}},
      {"Lock4Mc", "zoom18", "puzzlesolved4", "clue4_seen", {7, 6, 4, 5, 2}, 11, 24, 21,
       {"pt12", 12, "shell1_taken", {}, {}}},
      {"Lock5Mc", "zoom29", "puzzlesolved5", "clue5_seen", {3, 5, 6, 4, 6}, 0, 34, 22,
       {"pt13", 13, "key_taken", {}, {}}},
      {"Lock6Mc", "zoom33", "puzzlesolved6", "clue7_seen", {9, 8, 6, 5}, 0, 21, 23,
       {"pt18", 18, "star2_taken", {}, {}}},
  };
  std::vector<ClipRow> rows;
  for (const DialLock& l : locks) rows.push_back(dialLock(l));

  ClipRow counter;
  counter.kind = ClipKind::SequenceLock;
  counter.symbol = "CounterLockMc";
  counter.view = "zoom34";
  counter.form = SequenceForm::Counter;
  counter.flag = "puzzlesolved7";
  counter.gate = {"clue6_seen"};
  counter.buttons = {"a1", "a2"};
  counter.targets = {4, 5};
  counter.done = Go::last();
  counter.effects = {FX::lock(2), FX::unlock(24), FX::hideHint(24, 24)};
  counter.rewards = {{"pt19", 19, "piece1_taken", {}, {}}, {"pt20", 20, "piece2_taken", {}, {}}};
  rows.push_back(counter);

  rows.push_back(socket(1, 21));
  rows.push_back(socket(2, 19));
  rows.push_back(socket(3, 19));
  rows.push_back(socket(4, 20));
  rows.push_back(board("SmcMc", "zoom37", true));
  // main3's copy shows the filled sockets and never completes anything.
  rows.push_back(board("SmcTwin", "main3", false));
  return rows;
}

std::vector<ClipRow> clipRows() {
  std::vector<ClipRow> rows = sceneryRows();
  for (ClipRow& r : lockRows()) rows.push_back(std::move(r));
  return rows;
}

}  // namespace game1
