// The board kinds: slot boards, their slots and check holders.
#include "mv/framework/clips/kinds.hpp"

#include "kind_support.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

using stage::EventType;

// ---- SlotBoardMc
void SlotBoardMc::build() {
  on(1, [this] {
    stop();
    checkZone(*this, cfg().hitZone);
    if (cfg().slotsShownWhenFilled) {
      for (int k = 1; k <= cfg().count; ++k) {
        if (auto* s = getChildByName("i" + std::to_string(k))) s->setVisible(flag(cfg().prefix + std::to_string(k)));
      }
    }
    // An entry rule that moves the clip ends the script here, so the jump to the done frame below
    // cannot override it.
    if (entryRules(*this, cfg().entry)) return;
    if (flag(cfg().flag)) go(cfg().done);
  });
  // When the done frame is 1, the entry script above already owns that frame and no outcome is
  // registered.
  if (doneFrameNumber() > 1) on(doneFrameNumber(), [this] { showOutcome(); });
}

// Completes the board once each name in slotFlags is set. SlotMc::showOutcome calls it after a
// slot finishes. The completed_ latch is set before the save and the view change, so a further
// report does nothing.
void SlotBoardMc::checkhitfun() {
  if (!acting() || completed_) return;
  for (const std::string& f : cfg().slotFlags) {
    if (!flag(f)) return;
  }
  ClipHost* h = host();
  if (!h) return;
  completed_ = true;
  save(cfg().flag);
  if (cfg().hint > 0) h->hideHint(cfg().hint);
  if (!cfg().followView.empty()) h->gotoView(cfg().followView);
}

// ---- SlotMc
void SlotMc::build() {
  on(1, [this] {
    stop();
    if (flag(cfg().flag)) go(cfg().done);
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

// The base outcome runs first, so a flag it saves is already set when the board tests its slots.
void SlotMc::showOutcome() {
  SceneClip::showOutcome();
  if (!cfg().reportsToHolder || !acting()) return;
  if (auto* board = dynamic_cast<SlotBoardMc*>(parent())) board->checkhitfun();
}

// ---- CheckHolderMc
void CheckHolderMc::build() {
  on(1, [this] {
    stop();
    if (flag(cfg().flag)) {
      go(cfg().done);
      return;
    }
    check();
  });
  if (!cfg().click.opener.empty()) {
    on(frameOf(cfg().done), [this] {
      stop();
      enterClickStage(cfg().click);
    });
  }
  if (doneFrameNumber() > 1) on(doneFrameNumber(), [this] { showOutcome(); });
}

// Runs on entry to frame 1 while the holder's own flag is unset. The visit that finds the slots
// filled takes moveOn; later visits find the flag set and go to done instead.
void CheckHolderMc::check() {
  if (flag(cfg().flag)) return;
  for (const std::string& f : cfg().slotFlags) {
    if (!flag(f)) return;
  }
  save(cfg().flag);
  go(cfg().moveOn);
}

}  // namespace mv::framework::clips
