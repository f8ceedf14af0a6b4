// The scene-clip kinds and their registration by member rows.
#include "mv/framework/clips/kinds.hpp"

#include <charconv>

#include "mv/stage/picture.hpp"
#include "mv/stage/registry.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

using stage::EventType;

namespace {

int parseCount(const std::string& text) {
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  (void)p;
  return ec == std::errc() && v > 0 ? static_cast<int>(v) : 0;
}

int indexOf(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// First entry rule whose condition holds; true when one moved the clip.
void checkZone(SceneClip& c) {
  if (!c.row().hitZone.empty() && !c.findByPath(c.row().hitZone))
    stage::trace("clips: " + c.symbolName() + " has no hit zone " + c.row().hitZone);
}

bool entryRules(SceneClip& c) {
  for (const EntryRule& r : c.row().entry) {
    if (c.holds(r.when)) {
      c.go(r.go);
      return true;
    }
  }
  return false;
}

}  // namespace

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
    if (flag(row().flag)) setVisible(false);
  });
}

// ---- ClickOpenMc
void ClickOpenMc::build() {
  on(1, [this] {
    stop();
    if (entryRules(*this)) return;
    enterClickStage(row().click);
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void ClickOpenMc::showOutcome() {
  SceneClip::showOutcome();
  if (!row().reportsToHolder || !acting()) return;
  if (auto* holder = dynamic_cast<CheckHolderMc*>(parent()); holder && !holder->flag(holder->row().flag)) {
    holder->check();
  }
}

// ---- ReactionMc
void ReactionMc::build() {
  on(1, [this] {
    if (flag(row().flag)) {
      go(row().done);
      return;
    }
    if (entryRules(*this)) return;
    if (!row().stopsOnEntry) return;  // plays as soon as it is shown
    stop();
    if (holds(row().gate)) play();
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

// ---- StateViewMc
void StateViewMc::build() {
  on(1, [this] {
    stop();
    if (entryRules(*this)) return;
    if (flag(row().flag)) go(row().done);
  });
  if (doneFrameNumber() > 1) on(doneFrameNumber(), [this] { showOutcome(); });
}

// ---- FinalAnimMc
void FinalAnimMc::build() {
  on(1, [this] {
    if (!row().stopsOnEntry) return;  // plays whenever its view is shown
    stop();
    if (entryRules(*this)) return;
    if (flag(row().flag)) go(row().done);
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void FinalAnimMc::showOutcome() {
  stop();
  // Input stays locked through the end delay, so nothing can be tapped before "cong".
  after(row().delayMs, [this] {
    ClipHost* h = host();
    if (!h) return;
    h->enabletrue();
    h->removel();
    if (row().clearsRecord) h->clean();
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
      if (f == 1 && row().stopsOnEntry) stop();
    });
  }
}

// ---- DialLockMc
stage::Clip* DialLockMc::dial(int k) const { return getChild<stage::Clip>("N" + std::to_string(k)); }

int DialLockMc::dialCount() const { return static_cast<int>(row().targets.size()); }

void DialLockMc::build() {
  const bool opener = !row().click.opener.empty();
  on(1, [this, opener] {
    stop();
    if (flag(row().flag)) {
      go(row().done);
      return;
    }
    for (int k = 1; k <= dialCount(); ++k) {
      if (stage::Clip* d = dial(k)) d->stop();
    }
    if (opener) {
      enterClickStage(row().click);
    } else {
      activate();
    }
  });
  // The dials of an opener lock stand on the frame its tap stage leads to.
  if (opener) {
    on(frameOf(row().click.done), [this] {
      stop();
      activate();
    });
  }
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void DialLockMc::activate() {
  if (row().dialsNeedGateOnEntry && !holds(row().gate)) return;  // dead until shown again
  live_ = true;
  for (int k = 1; k <= dialCount(); ++k) {
    stage::Clip* d = dial(k);
    if (!d) continue;
    d->stop();
    if (row().buttons.empty()) {
      d->setButtonMode(true);
      d->addEventListener(EventType::Click, this, &DialLockMc::onDial);
    }
  }
  for (const std::string& b : row().buttons) {
    if (auto* o = dynamic_cast<stage::InteractiveObject*>(getChildByName(b))) {
      o->setButtonMode(true);
      o->addEventListener(EventType::Click, this, &DialLockMc::onStep);
    }
  }
}

void DialLockMc::onDial(stage::Event& e) {
  if (!live_ || !e.currentTarget) return;
  if (stage::Clip* d = e.currentTarget->asClip()) step(*d);
}

void DialLockMc::onStep(stage::Event& e) {
  if (!live_ || !e.currentTarget) return;
  int k = indexOf(row().buttons, e.currentTarget->name());
  if (stage::Clip* d = k >= 0 ? dial(k + 1) : nullptr) step(*d);
}

void DialLockMc::step(stage::Clip& d) {
  // A dial on its last frame stays there and the click is ignored.
  if (d.currentFrame() >= d.totalFrames()) return;
  if (ClipHost* h = host(); h && !row().dialSound.empty()) h->playsound(row().dialSound);
  d.nextFrame();
  check();
}

void DialLockMc::check() {
  if (!live_) return;
  for (int k = 1; k <= dialCount(); ++k) {
    stage::Clip* d = dial(k);
    if (!d || d->currentFrame() != row().targets[static_cast<std::size_t>(k - 1)]) return;
  }
  if (!holds(row().gate)) return;
  open();
}

void DialLockMc::open() {
  live_ = false;
  ClipHost* h = host();
  if (!h) return;
  if (row().saveBeforeRemoval) save(row().flag);
  for (int k = 1; k <= dialCount(); ++k) {
    if (stage::Clip* d = dial(k)) d->removeEventListener(EventType::Click, this, &DialLockMc::onDial);
  }
  for (const std::string& b : row().buttons) {
    if (auto* o = getChildByName(b)) o->removeEventListener(EventType::Click, this, &DialLockMc::onStep);
  }
  if (acting()) {
    for (int item : row().removeOnOpen) h->visiblefalse(item);
  }
  if (!row().saveBeforeRemoval) save(row().flag);
  after(row().delayMs, [this] { go(row().start); });
}

// ---- SequenceLockMc
void SequenceLockMc::build() {
  switch (row().form) {
    case SequenceForm::Counter:
      on(1, [this] {
        stop();
        if (flag(row().flag)) {
          go(row().done);
          return;
        }
        count1_ = count2_ = 0;
        for (const std::string& b : row().buttons) {
          if (auto* o = dynamic_cast<stage::InteractiveObject*>(getChildByName(b))) {
            o->setButtonMode(true);
            o->addEventListener(EventType::Click, this, &SequenceLockMc::onPress);
          }
        }
      });
      break;
    case SequenceForm::Steps: {
      on(1, [this] {
        stop();
        if (holds(row().gate)) gotoAndStop(row().firstStepFrame);
      });
      const int n = static_cast<int>(row().buttons.size());
      for (int k = 1; k <= n; ++k) on(row().firstStepFrame + k - 1, [this, k] { enterStep(k); });
      break;
    }
    case SequenceForm::PressSet:
      on(1, [this] {
        ClipHost* h = host();
        if (!h) return;
        const int n = static_cast<int>(row().buttons.size());
        bool all = n > 0;
        for (const std::string& f : row().buttonFlags) all = all && flag(f);
        if (all || parseCount(h->getValue(row().valueKey)) >= n) {
          go(row().done);
          return;
        }
        stop();
        for (int k = 0; k < n; ++k) {
          auto* b = getChild<stage::Clip>(row().buttons[static_cast<std::size_t>(k)]);
          if (!b) continue;
          bool pressed = k < static_cast<int>(row().buttonFlags.size()) &&
                         flag(row().buttonFlags[static_cast<std::size_t>(k)]);
          b->gotoAndStop(pressed ? 2 : 1);
          if (pressed) continue;
          b->setButtonMode(true);
          b->addEventListener(EventType::Click, this, &SequenceLockMc::onSetPress);
        }
      });
      break;
  }
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void SequenceLockMc::onPress(stage::Event& e) {
  if (!e.currentTarget || row().buttons.size() < 2 || row().targets.size() < 2) return;
  const int t1 = row().targets[0], t2 = row().targets[1];
  const std::string& name = e.currentTarget->name();
  // A press counts only while the other counter is untouched or complete.
  if (name == row().buttons[0]) {
    if (count2_ == 0 || count2_ == t2) ++count1_;
  } else if (name == row().buttons[1]) {
    if (count1_ == 0 || count1_ == t1) ++count2_;
  }
  checkcount();
}

void SequenceLockMc::checkcount() {
  if (opened_ || count1_ != row().targets[0] || count2_ != row().targets[1] || !holds(row().gate)) return;
  opened_ = true;
  play();
  save(row().flag);
}

void SequenceLockMc::enterStep(int k) {
  stop();
  const std::size_t i = static_cast<std::size_t>(k - 1);
  if (i < row().buttonFlags.size() && flag(row().buttonFlags[i])) {
    gotoAndStop(row().firstStepFrame + k);
    return;
  }
  if (auto* b = dynamic_cast<stage::InteractiveObject*>(getChildByName(row().buttons[i]))) {
    b->setButtonMode(true);
    b->addEventListener(EventType::Click, this, &SequenceLockMc::onStepPress);
  }
}

void SequenceLockMc::onStepPress(stage::Event& e) {
  if (!e.currentTarget) return;
  int i = indexOf(row().buttons, e.currentTarget->name());
  ClipHost* h = host();
  if (i < 0 || !h) return;
  if (!row().click.sound.empty()) h->playsound(row().click.sound);
  if (static_cast<std::size_t>(i) < row().buttonFlags.size()) save(row().buttonFlags[static_cast<std::size_t>(i)]);
  e.currentTarget->removeEventListener(EventType::Click, this, &SequenceLockMc::onStepPress);
  const int next = row().firstStepFrame + i + 1;
  after(row().click.delayMs, [this, next] { gotoAndStop(next); });
}

void SequenceLockMc::onSetPress(stage::Event& e) {
  ClipHost* h = host();
  stage::Clip* b = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!h || !b) return;
  int i = indexOf(row().buttons, b->name());
  if (i < 0 || static_cast<std::size_t>(i) >= row().buttonFlags.size()) return;
  const std::string& f = row().buttonFlags[static_cast<std::size_t>(i)];
  if (flag(f)) return;
  int n = parseCount(h->getValue(row().valueKey)) + 1;
  h->saveValue(row().valueKey, std::to_string(n));
  save(f);
  b->gotoAndStop(2);
  b->removeEventListener(EventType::Click, this, &SequenceLockMc::onSetPress);
  if (n >= static_cast<int>(row().buttons.size())) after(row().click.delayMs, [this] { go(row().start); });
}

// ---- StepperMc
void StepperMc::build() {
  on(1, [this] {
    stop();
    ClipHost* h = host();
    if (!h) return;
    if (auto* p = getChildByName("plat")) p->addEventListener(EventType::Click, this, &StepperMc::plat_fun);
    std::string label = h->getValue(row().valueKey);
    if (label.empty()) label = row().valueDefault;
    if (!label.empty() && label != currentLabel()) gotoAndStop(label);
  });
  for (int f : row().stops) {
    if (f != doneFrameNumber()) on(f, [this] { rest(); });
  }
  on(doneFrameNumber(), [this] {
    stop();
    // The plate stays on its done frame: no more taps, no wrap to frame 1.
    if (auto* p = getChildByName("plat")) p->removeEventListener(EventType::Click, this, &StepperMc::plat_fun);
    if (ClipHost* h = host()) h->saveValue(row().valueKey, std::string(currentLabel()));
    showOutcome();
  });
}

void StepperMc::rest() {
  stop();
  if (auto* p = getChildByName("plat")) p->addEventListener(EventType::Click, this, &StepperMc::plat_fun);
  if (ClipHost* h = host()) h->saveValue(row().valueKey, std::string(currentLabel()));
}

void StepperMc::plat_fun(stage::Event& e) {
  if (currentFrame() >= doneFrameNumber() || isPlaying()) return;
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &StepperMc::plat_fun);
  play();
}

// ---- SlotBoardMc
void SlotBoardMc::build() {
  on(1, [this] {
    stop();
    checkZone(*this);
    if (row().slotsShownWhenFilled) {
      for (int k = 1; k <= row().count; ++k) {
        if (auto* s = getChildByName("i" + std::to_string(k))) s->setVisible(flag(row().prefix + std::to_string(k)));
      }
    }
    if (entryRules(*this)) return;
    if (flag(row().flag)) go(row().done);
  });
  if (doneFrameNumber() > 1) on(doneFrameNumber(), [this] { showOutcome(); });
}

void SlotBoardMc::checkhitfun() {
  if (!acting() || completed_) return;
  for (const std::string& f : row().slotFlags) {
    if (!flag(f)) return;
  }
  ClipHost* h = host();
  if (!h) return;
  completed_ = true;
  save(row().flag);
  if (row().hint > 0) h->hideHint(row().hint);
  if (!row().followView.empty()) h->gotoView(row().followView);
}

// ---- SlotMc
void SlotMc::build() {
  on(1, [this] {
    stop();
    if (flag(row().flag)) go(row().done);
  });
  on(doneFrameNumber(), [this] { showOutcome(); });
}

void SlotMc::showOutcome() {
  SceneClip::showOutcome();
  if (!row().reportsToHolder || !acting()) return;
  if (auto* board = dynamic_cast<SlotBoardMc*>(parent())) board->checkhitfun();
}

// ---- CheckHolderMc
void CheckHolderMc::build() {
  on(1, [this] {
    stop();
    if (flag(row().flag)) {
      go(row().done);
      return;
    }
    check();
  });
  if (!row().click.opener.empty()) {
    on(frameOf(row().done), [this] {
      stop();
      enterClickStage(row().click);
    });
  }
  if (doneFrameNumber() > 1) on(doneFrameNumber(), [this] { showOutcome(); });
}

void CheckHolderMc::check() {
  if (flag(row().flag)) return;
  for (const std::string& f : row().slotFlags) {
    if (!flag(f)) return;
  }
  save(row().flag);
  go(row().moveOn);
}

// ---- DropTargetMc
void DropTargetMc::build() {
  on(1, [this] {
    stop();
    checkZone(*this);
    if (entryRules(*this)) return;
    if (flag(row().flag)) go(row().done);
  });
  for (const TargetStage& st : row().stages) {
    const TargetStage* s = &st;
    on(st.label, [this, s] {
      stop();
      if (s->opener) {
        enterClickStage(row().click);
      } else if (!s->nextFlag.empty() && flag(s->nextFlag)) {
        gotoAndStop(s->next);
      }
    });
  }
  on(doneFrameNumber(), [this] { showOutcome(); });
}

// ---- Registration
std::unique_ptr<stage::Clip> makeClip(std::shared_ptr<const ClipRow> row) {
  switch (row->kind) {
    case ClipKind::Pickup:
      return std::make_unique<PickupMc>(std::move(row));
    case ClipKind::TakenMarker:
      return std::make_unique<TakenMarkerMc>(std::move(row));
    case ClipKind::ClickOpen:
      return std::make_unique<ClickOpenMc>(std::move(row));
    case ClipKind::Reaction:
      return std::make_unique<ReactionMc>(std::move(row));
    case ClipKind::StateView:
      return std::make_unique<StateViewMc>(std::move(row));
    case ClipKind::Transition:
      return std::make_unique<TransitionMc>(std::move(row));
    case ClipKind::FinalAnim:
      return std::make_unique<FinalAnimMc>(std::move(row));
    case ClipKind::PassThrough:
      return std::make_unique<PassThroughMc>(std::move(row));
    case ClipKind::DialLock:
      return std::make_unique<DialLockMc>(std::move(row));
    case ClipKind::SequenceLock:
      return std::make_unique<SequenceLockMc>(std::move(row));
    case ClipKind::Stepper:
      return std::make_unique<StepperMc>(std::move(row));
    case ClipKind::SlotBoard:
      return std::make_unique<SlotBoardMc>(std::move(row));
    case ClipKind::Slot:
      return std::make_unique<SlotMc>(std::move(row));
    case ClipKind::CheckHolder:
      return std::make_unique<CheckHolderMc>(std::move(row));
    case ClipKind::DropTarget:
      return std::make_unique<DropTargetMc>(std::move(row));
  }
  return nullptr;
}

void registerClips(stage::Registry& registry, const std::vector<ClipRow>& rows, stage::Registry::Scope scope) {
  for (const ClipRow& r : rows) {
    auto row = std::make_shared<const ClipRow>(r);
    registry.registerClass(r.symbol, [row] { return makeClip(row); }, scope);
  }
}

}  // namespace mv::framework::clips
