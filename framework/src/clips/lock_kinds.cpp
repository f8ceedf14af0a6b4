// The lock kinds: dial locks, sequence locks and the stepper.
#include "mv/framework/clips/kinds.hpp"

#include "kind_support.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

using stage::EventType;

// ---- DialLockMc
stage::Clip* DialLockMc::dial(int k) const { return getChild<stage::Clip>("N" + std::to_string(k)); }

// The targets decide how many dials there are. Dial N1 is tested against targets[0], N2 against
// targets[1], and so on.
int DialLockMc::dialCount() const { return static_cast<int>(cfg().targets.size()); }

// A lock with an opener passes through two stages: frame 1 wires only the opener, and the dials
// come alive on the frame named by click.done. A lock without one activates its dials on frame 1.
// An opened lock skips both and goes to its done frame.
void DialLockMc::build() {
  const bool opener = !cfg().click.opener.empty();
  on(1, [this, opener] {
    stop();
    if (flag(cfg().flag)) {
      go(cfg().done);
      return;
    }
    for (int k = 1; k <= dialCount(); ++k) {
      if (stage::Clip* d = dial(k)) d->stop();
    }
    if (opener) {
      enterClickStage(cfg().click);
    } else {
      activate();
    }
  });
  // The dials of an opener lock stand on the frame its tap stage leads to.
  if (opener) {
    on(frameOf(cfg().click.done), [this] {
      stop();
      activate();
    });
  }
  on(doneFrameNumber(), [this] { showOutcome(); });
}

// Makes the lock live and wires one kind of control. With no buttons configured the dials
// themselves take the clicks; otherwise the buttons do and the dials only show their position.
void DialLockMc::activate() {
  if (cfg().dialsNeedGateOnEntry && !holds(cfg().gate)) return;  // dead until shown again
  live_ = true;
  for (int k = 1; k <= dialCount(); ++k) {
    stage::Clip* d = dial(k);
    if (!d) continue;
    d->stop();
    if (cfg().buttons.empty()) {
      d->setButtonMode(true);
      d->addEventListener(EventType::Click, this, &DialLockMc::onDial);
    }
  }
  for (const std::string& b : cfg().buttons) {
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
  // Buttons pair with dials by position: the button at index 0 steps N1, the one at index 2 steps
  // N3. An unknown name gives -1 and steps nothing.
  int k = indexOf(cfg().buttons, e.currentTarget->name());
  if (stage::Clip* d = k >= 0 ? dial(k + 1) : nullptr) step(*d);
}

void DialLockMc::step(stage::Clip& d) {
  // A dial on its last frame stays there and the click is ignored.
  if (d.currentFrame() >= d.totalFrames()) return;
  if (ClipHost* h = host(); h && !cfg().dialSound.empty()) h->playsound(cfg().dialSound);
  d.nextFrame();
  check();
}

// The lock opens when each dial stands on its target frame. With targets {3, 1, 4}, N1 must be on
// frame 3, N2 on 1 and N3 on 4. A missing dial keeps the lock shut. The gate is tested last, so
// right dials with an unmet gate stay as they are until the next step tests again.
void DialLockMc::check() {
  if (!live_) return;
  for (int k = 1; k <= dialCount(); ++k) {
    stage::Clip* d = dial(k);
    if (!d || d->currentFrame() != cfg().targets[static_cast<std::size_t>(k - 1)]) return;
  }
  if (!holds(cfg().gate)) return;
  open();
}

void DialLockMc::open() {
  // Cleared first, so clicks that arrive during the delay below neither turn a dial nor open the
  // lock a second time.
  live_ = false;
  ClipHost* h = host();
  if (!h) return;
  // The flag is saved either here or after the items are removed, as saveBeforeRemoval chooses,
  // and in both cases before the delay. A player who leaves during the delay therefore finds the
  // lock done on the next visit.
  if (cfg().saveBeforeRemoval) save(cfg().flag);
  for (int k = 1; k <= dialCount(); ++k) {
    if (stage::Clip* d = dial(k)) d->removeEventListener(EventType::Click, this, &DialLockMc::onDial);
  }
  for (const std::string& b : cfg().buttons) {
    if (auto* o = getChildByName(b)) o->removeEventListener(EventType::Click, this, &DialLockMc::onStep);
  }
  if (acting()) {
    for (int item : cfg().removeOnOpen) h->visiblefalse(item);
  }
  if (!cfg().saveBeforeRemoval) save(cfg().flag);
  after(cfg().delayMs, [this] { go(cfg().start); });
}

// ---- SequenceLockMc
void SequenceLockMc::build() {
  switch (cfg().form) {
    case SequenceForm::Counter:
      on(1, [this] {
        stop();
        if (flag(cfg().flag)) {
          go(cfg().done);
          return;
        }
        // The counters start from 0 each time this script gets here, so a half-entered sequence
        // does not survive a return to frame 1.
        count1_ = count2_ = 0;
        for (const std::string& b : cfg().buttons) {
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
        // Until the gate holds the clip rests on frame 1, where this form wires no button.
        if (holds(cfg().gate)) gotoAndStop(firstStepFrame());
      });
      const int n = static_cast<int>(cfg().buttons.size());
      // Step k lives on frame firstStepFrame() + k - 1. With a first step on frame 2 and three
      // buttons, the steps occupy frames 2, 3 and 4.
      for (int k = 1; k <= n; ++k) on(firstStepFrame() + k - 1, [this, k] { enterStep(k); });
      break;
    }
    case SequenceForm::PressSet:
      on(1, [this] {
        ClipHost* h = host();
        if (!h) return;
        const int n = static_cast<int>(cfg().buttons.size());
        bool all = n > 0;
        for (const std::string& f : cfg().buttonFlags) all = all && flag(f);
        // Either proof of completion is enough: each listed flag set, or a saved count that has
        // reached the number of buttons.
        if (all || parseCount(h->getValue(cfg().valueKey)) >= n) {
          go(cfg().done);
          return;
        }
        stop();
        for (int k = 0; k < n; ++k) {
          auto* b = getChild<stage::Clip>(cfg().buttons[static_cast<std::size_t>(k)]);
          if (!b) continue;
          bool pressed = k < static_cast<int>(cfg().buttonFlags.size()) &&
                         flag(cfg().buttonFlags[static_cast<std::size_t>(k)]);
          b->gotoAndStop(pressed ? 2 : 1);
          // A button pressed on an earlier visit shows frame 2 and gets no listener, so it cannot
          // be counted again.
          if (pressed) continue;
          b->setButtonMode(true);
          b->addEventListener(EventType::Click, this, &SequenceLockMc::onSetPress);
        }
      });
      break;
  }
  on(doneFrameNumber(), [this] { showOutcome(); });
}

// Falls back to frame 2 when no first step is named or the name matches no frame, which keeps step
// frames clear of the entry script on frame 1.
int SequenceLockMc::firstStepFrame() const {
  int f = cfg().firstStep.empty() ? 2 : frameOf(cfg().firstStep);
  return f > 0 ? f : 2;
}

// With targets {3, 2}, one press of the first button blocks the second until the first has three.
// The second then needs two, and its first press blocks the first button in turn. Counters are
// compared by equality, so a fourth press of the first button overshoots and blocks the second.
void SequenceLockMc::onPress(stage::Event& e) {
  if (!e.currentTarget || cfg().buttons.size() < 2 || cfg().targets.size() < 2) return;
  const int t1 = cfg().targets[0], t2 = cfg().targets[1];
  const std::string& name = e.currentTarget->name();
  // A press counts only while the other counter is untouched or complete.
  if (name == cfg().buttons[0]) {
    if (count2_ == 0 || count2_ == t2) ++count1_;
  } else if (name == cfg().buttons[1]) {
    if (count1_ == 0 || count1_ == t1) ++count2_;
  }
  checkcount();
}

// Relies on onPress having made sure that two targets exist. The opened_ latch keeps later presses
// from playing and saving again. If only the gate fails, the counts stay and the next press
// repeats the test.
void SequenceLockMc::checkcount() {
  if (opened_ || count1_ != cfg().targets[0] || count2_ != cfg().targets[1] || !holds(cfg().gate)) return;
  opened_ = true;
  play();
  save(cfg().flag);
}

// Step k counts from 1 and its flag and button from 0. A step already done moves on to the next
// frame, whose own script makes the same test, so saved steps are skipped one by one. A step with
// no flag in the list has to be pressed on each visit.
void SequenceLockMc::enterStep(int k) {
  stop();
  const std::size_t i = static_cast<std::size_t>(k - 1);
  if (i < cfg().buttonFlags.size() && flag(cfg().buttonFlags[i])) {
    gotoAndStop(firstStepFrame() + k);
    return;
  }
  if (auto* b = dynamic_cast<stage::InteractiveObject*>(getChildByName(cfg().buttons[i]))) {
    b->setButtonMode(true);
    b->addEventListener(EventType::Click, this, &SequenceLockMc::onStepPress);
  }
}

void SequenceLockMc::onStepPress(stage::Event& e) {
  if (!e.currentTarget) return;
  int i = indexOf(cfg().buttons, e.currentTarget->name());
  ClipHost* h = host();
  if (i < 0 || !h) return;
  if (!cfg().click.sound.empty()) h->playsound(cfg().click.sound);
  if (static_cast<std::size_t>(i) < cfg().buttonFlags.size()) save(cfg().buttonFlags[static_cast<std::size_t>(i)]);
  // Unwired at once, so a second click during the delay cannot repeat the sound or start another
  // timer.
  e.currentTarget->removeEventListener(EventType::Click, this, &SequenceLockMc::onStepPress);
  // The index is zero-based: with a first step on frame 2, the button at index 1 sits on frame 3
  // and leads to frame 4. This is the same frame enterStep picks when it skips that step.
  const int next = firstStepFrame() + i + 1;
  after(cfg().click.delayMs, [this, next] { gotoAndStop(next); });
}

// Presses count in whatever order they come. The total is read back from the host, not held in the
// clip: with "2" saved and three buttons, this press writes "3" and starts the opening after the
// delay. A button without a flag in the list is ignored, since nothing could record its press.
void SequenceLockMc::onSetPress(stage::Event& e) {
  ClipHost* h = host();
  stage::Clip* b = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!h || !b) return;
  int i = indexOf(cfg().buttons, b->name());
  if (i < 0 || static_cast<std::size_t>(i) >= cfg().buttonFlags.size()) return;
  const std::string& f = cfg().buttonFlags[static_cast<std::size_t>(i)];
  if (flag(f)) return;
  int n = parseCount(h->getValue(cfg().valueKey)) + 1;
  h->saveValue(cfg().valueKey, std::to_string(n));
  save(f);
  b->gotoAndStop(2);
  b->removeEventListener(EventType::Click, this, &SequenceLockMc::onSetPress);
  if (n >= static_cast<int>(cfg().buttons.size())) after(cfg().click.delayMs, [this] { go(cfg().start); });
}

// ---- StepperMc
void StepperMc::build() {
  on(1, [this] {
    stop();
    ClipHost* h = host();
    if (!h) return;
    if (auto* p = getChildByName("plat")) p->addEventListener(EventType::Click, this, &StepperMc::plat_fun);
    // The stepper returns to the label saved at its last rest, or to the default when none is
    // saved. It jumps only if that label differs from the one it already shows.
    std::string label = h->getValue(cfg().valueKey);
    if (label.empty()) label = cfg().valueDefault;
    if (!label.empty() && label != currentLabel()) gotoAndStop(label);
  });
  for (int f : framesOfCue(cfg().rests)) {
    // The done frame is left out because its own script takes the plate's listener away, while
    // rest() would add it again.
    if (f != doneFrameNumber()) on(f, [this] { rest(); });
  }
  on(doneFrameNumber(), [this] {
    stop();
    // The plate stays on its done frame: no more taps, no wrap to frame 1.
    if (auto* p = getChildByName("plat")) p->removeEventListener(EventType::Click, this, &StepperMc::plat_fun);
    if (ClipHost* h = host()) h->saveValue(cfg().valueKey, std::string(currentLabel()));
    showOutcome();
  });
}

// Ends one move: the plate can be tapped again, and the label is saved so that the next visit's
// frame 1 script can come back here.
void StepperMc::rest() {
  stop();
  if (auto* p = getChildByName("plat")) p->addEventListener(EventType::Click, this, &StepperMc::plat_fun);
  if (ClipHost* h = host()) h->saveValue(cfg().valueKey, std::string(currentLabel()));
}

void StepperMc::plat_fun(stage::Event& e) {
  // Taps count only while the clip stands still before its done frame. The listener goes away for
  // the length of the move, and the script of the next rest frame puts it back.
  if (currentFrame() >= doneFrameNumber() || isPlaying()) return;
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &StepperMc::plat_fun);
  play();
}

}  // namespace mv::framework::clips
