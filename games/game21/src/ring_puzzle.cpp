// The ring puzzle: every press turns one ring by one cell; the marked pairs glow white.
#include "game21/ring_puzzle.hpp"

#include <string>

#include "mv/stage/draw_list.hpp"

namespace game21 {

using namespace mv::framework::clips;
using mv::stage::Clip;
using mv::stage::EventType;
using FX = FrameEffect;

namespace {

constexpr int kRing1 = 12;  // i1..i12
constexpr int kRing2 = 8;   // i13..i20

// myGlow: inner, white, blur 20 by 20, the rest at the usual defaults.
const mv::stage::InnerGlow& myGlow() {
  static const mv::stage::InnerGlow glow{0xffffff00u, 20, 2};
  return glow;
}

}  // namespace

// Frame 2 is the mark and frame 1 a plain cell, so the marks start on i2 and i8 in the first ring
// and on i16 and i20 in the second.
const std::vector<std::vector<int>>& RingPuzzleMc::array() {
  static const std::vector<std::vector<int>> start{{1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 2}};
  return start;
}

Clip* RingPuzzleMc::cell(int k) const { return getChild<Clip>("i" + std::to_string(k)); }

// Collects the ring's cells in index order, which turn() relies on for its direction. A missing
// child is left out rather than returned as null, so callers need no null test.
std::vector<Clip*> RingPuzzleMc::ringCells(int ring) const {
  std::vector<Clip*> cells;
  const int first = ring == 0 ? 1 : kRing1 + 1;
  const int count = ring == 0 ? kRing1 : kRing2;
  for (int k = first; k < first + count; ++k) {
    if (Clip* c = cell(k)) cells.push_back(c);
  }
  return cells;
}

void RingPuzzleMc::build() {
  on(1, [this] {
    stop();
    // A ring solved earlier goes straight to its done picture, before the buttons are wired or the
    // cells reset.
    if (flag("clue_seen3")) {
      gotoAndStop("a2");
      return;
    }
    for (const char* b : {"n1", "n2"}) {
      if (auto* btn = getChild<Clip>(b)) {
        btn->stop();
        btn->setButtonMode(true);
        btn->addEventListener(EventType::Click, this, &RingPuzzleMc::rotateFun);
      }
    }
    getpos();
  });
  on("a2", [this] { stop(); });
}

void RingPuzzleMc::getpos() {
  // mainArray: both rings, each set to its start frames.
  for (int ring = 0; ring < 2; ++ring) {
    std::vector<Clip*> cells = ringCells(ring);
    const std::vector<int>& start = array()[static_cast<std::size_t>(ring)];
    for (std::size_t i = 0; i < cells.size() && i < start.size(); ++i) {
      cells[i]->gotoAndStop(start[i]);
      cells[i]->setGlow(std::nullopt);
    }
  }
}

void RingPuzzleMc::rotateFun(mv::stage::Event& press) {
  // solved_ keeps the ring still during the 300 ms between the solving press and the opening
  // animation.
  if (solved_ || !press.currentTarget) return;
  const std::string name = press.currentTarget->name();
  const int ring = name == "n1" ? 0 : name == "n2" ? 1 : -1;
  if (ring < 0) return;
  if (mv::framework::clips::ClipHost* h = host()) h->playsound("click");
  if (Clip* btn = press.currentTarget->asClip(); btn && btn->totalFrames() > 1) btn->gotoAndPlay(2);
  turn(ringCells(ring));
  checkfun();
}

// Each cell takes the frame of the cell before it; the first takes the last one's.
void RingPuzzleMc::turn(const std::vector<Clip*>& ring) {
  // With fewer than two cells there is nothing to turn, and both ring.back() and size() - 1 need a
  // non-empty list.
  if (ring.size() < 2) return;
  // Saved first because the loop overwrites the last cell. Going from the back, a cell reads its
  // neighbour before that one changes: frames 1, 2, 1 become 1, 1, 2.
  const int last = ring.back()->currentFrame();
  for (std::size_t i = ring.size() - 1; i >= 1; --i) ring[i]->gotoAndStop(ring[i - 1]->currentFrame());
  ring.front()->gotoAndStop(last);
}

// Both glows are worked out anew after a press, so a pair loses its glow when its ring moves on.
// The shortest solution from the start is five n1 presses (i2, i8 to i7, i1) and three n2 presses
// (i16, i20 to i19, i15).
void RingPuzzleMc::checkfun() {
  auto marked = [this](int k) {
    Clip* c = cell(k);
    return c && c->currentFrame() == 2;
  };
  auto glowPair = [this](int a, int b, bool on) {
    for (int k : {a, b}) {
      if (Clip* c = cell(k)) c->setGlow(on ? std::optional(myGlow()) : std::nullopt);
    }
  };
  const bool outer = marked(15) && marked(19);
  const bool inner = marked(1) && marked(7);
  glowPair(15, 19, outer);
  glowPair(1, 7, inner);
  if (!outer || !inner || solved_) return;
  solved_ = true;
  for (const char* b : {"n1", "n2"}) {
    if (auto* btn = getChildByName(b)) btn->removeEventListener(EventType::Click, this, &RingPuzzleMc::rotateFun);
  }
  // Saved before the delay, so the flag already stands if the player leaves before the animation
  // starts.
  save("clue_seen3");
  after(300, [this] { gotoAndPlay(2); });
}

ClipRow ringRow() {
  ClipRow r{.symbol = "RingPuzzleMc", .view = "iner2", .config = kind::GameClip{}};
  r.effects = {FX::lock("lock"), FX::sound("lock", "slide"), FX::hideHint("lock", 15), FX::unlock("unlock")};
  return r;
}

}  // namespace game21
