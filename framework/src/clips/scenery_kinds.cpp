// The scenery kinds: pick-ups, taken markers, click-opens, reactions, state views, transitions, the
// final animation, pass-through overlays and drop targets.
#include "mv/framework/clips/kinds.hpp"

#include "mv/stage/picture.hpp"
#include "kind_support.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

using stage::EventType;

// ---- PickupMc
void PickupMc::build() {
  on(1, [this] {
    stop();
    for (const RewardPickup& r : row().rewards) wireReward(r);
  });
}

// ---- TakenMarkerMc
void TakenMarkerMc::build() {
  on(1, [this] {
    if (flag(cfg().flag)) setVisible(false);
  });
}

// ---- ClickOpenMc
void ClickOpenMc::build() {
  on(1, [this] {
    stop();
    if (entryRules(*this, cfg().entry)) return;
    enterClickStage(cfg().click);
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void ClickOpenMc::showOutcome() {
  SceneClip::showOutcome();
  if (!cfg().reportsToHolder || !acting()) return;
  if (auto* holder = dynamic_cast<CheckHolderMc*>(parent()); holder && !holder->flag(holder->cfg().flag)) {
    holder->check();
  }
}

// ---- ReactionMc
void ReactionMc::build() {
  on(1, [this] {
    if (flag(cfg().flag)) {
      go(cfg().done);
      return;
    }
    if (entryRules(*this, cfg().entry)) return;
    if (!cfg().stopsOnEntry) return;  // plays as soon as it is shown
    stop();
    if (holds(cfg().gate)) play();
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

// ---- StateViewMc
void StateViewMc::build() {
  on(1, [this] {
    stop();
    if (entryRules(*this, cfg().entry)) return;
    if (flag(cfg().flag)) go(cfg().done);
  });
  if (doneFrameNumber() > 1) on(doneFrameNumber(), [this] { showOutcome(); });
}

// ---- FinalAnimMc
void FinalAnimMc::build() {
  on(1, [this] {
    if (!cfg().stopsOnEntry) return;  // plays whenever its view is shown
    stop();
    if (entryRules(*this, cfg().entry)) return;
    if (flag(cfg().flag)) go(cfg().done);
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void FinalAnimMc::showOutcome() {
  stop();
  // Input stays locked through the end delay, so nothing can be tapped before "cong".
  after(cfg().delayMs, [this] {
    ClipHost* h = host();
    if (!h) return;
    h->enabletrue();
    h->removel();
    if (cfg().clearsRecord) h->clean();
    h->gotoView("cong");
  });
}

// ---- PassThroughMc
namespace {

// Nothing in the subtree takes part in pointer hit tests, so hits fall through to what lies
// beneath; switching input off on the clip alone would still let its shapes catch taps.
void passThrough(stage::DisplayObject& o) {
  if (auto* pic = dynamic_cast<stage::Picture*>(&o)) pic->setHitEnabled(false);
  if (auto* io = dynamic_cast<stage::InteractiveObject*>(&o)) io->setMouseEnabled(false);
  if (auto* c = o.asContainer()) {
    c->setMouseChildren(false);
    for (int i = 0; i < c->numChildren(); ++i) passThrough(*c->childAt(i));
  }
}

}  // namespace

void PassThroughMc::build() {
  // Children a later frame creates are made transparent when the playhead arrives there.
  for (int f = 1; f <= totalFrames(); ++f) {
    on(f, [this, f] {
      passThrough(*this);
      if (f == 1 && cfg().stopsOnEntry) stop();
    });
  }
}

// ---- DropTargetMc
void DropTargetMc::build() {
  on(1, [this] {
    stop();
    checkZone(*this, cfg().hitZone);
    if (entryRules(*this, cfg().entry)) return;
    if (flag(cfg().flag)) go(cfg().done);
  });
  for (const TargetStage& st : cfg().stages) {
    const TargetStage* s = &st;
    on(st.label, [this, s] {
      stop();
      if (s->opener) {
        enterClickStage(cfg().click);
      } else if (!s->nextFlag.empty() && flag(s->nextFlag)) {
        gotoAndStop(s->next);
      }
    });
  }
  on(doneFrameNumber(), [this] { showOutcome(); });
}

}  // namespace mv::framework::clips
