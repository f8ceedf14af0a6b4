/*
 * Drives the display tree through time. advance runs due timers and frame ticks in time order up
 * to its target; a tick steps the tweens, notifies EnterFrame listeners and then moves the playing
 * clips on. nextDeadline gives the time of the next timer or needed tick, so a caller can sleep
 * until then.
 */
#include "mv/stage/stage.hpp"

#include <algorithm>

#include "runtime.hpp"

namespace mv::stage {

Stage::Stage() : sound_(registry_), root_(std::make_unique<Container>()) {
  root_->setName("root");
  root_->setStageRecursive(this);
}

Stage::~Stage() {
  // The tree goes first: its clips hold the sources of the registry.
  root_.reset();
  detail::collectRemoved();
}

void Stage::collectRemoved() {
  if (detail::CallScope::outermost()) detail::collectRemoved();
}

void Stage::cancelAll(const Owner& owner) {
  clock_.cancelAll(owner);
  tweens_.cancelAll(owner);
}

TweenId Stage::tween(DisplayObject& target, TweenTo to, std::int64_t durationMs, Ease ease,
                     std::function<void()> onComplete, const Owner* owner) {
  return tweens_.start(target, to, durationMs, ease, std::move(onComplete), clock_.now(), owner);
}

void Stage::setTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer) {
  rasterizer_ = std::move(rasterizer);
  touch();
}

namespace {

template <class F>
void preorder(DisplayObject& node, F&& f) {
  f(node);
  if (Container* c = node.asContainer())
    for (int i = 0; i < c->numChildren(); ++i) preorder(*c->childAt(i), f);
}

// Whether any object in the subtree wants frame ticks.
bool wantsTicks(const DisplayObject& node) {
  if (node.hasListener(EventType::EnterFrame)) return true;
  if (const Clip* clip = node.asClip())
    if (clip->isPlaying() && clip->totalFrames() > 1) return true;
  if (const Container* c = node.asContainer())
    for (int i = 0; i < c->numChildren(); ++i)
      if (wantsTicks(*c->childAt(i))) return true;
  return false;
}

}  // namespace

bool Stage::needsTicks() const { return !tweens_.empty() || wantsTicks(*root_); }

std::optional<std::int64_t> Stage::nextDeadline() const {
  std::optional<std::int64_t> due = clock_.nextDue();
  if (needsTicks()) {
    std::int64_t tick = tickTime(nextTick_);
    if (!due || tick < *due) due = tick;
  }
  return due;
}

void Stage::advance(std::int64_t ms) {
  detail::CallScope scope;
  // A negative step counts as 0, so the clock does not run backwards here.
  const std::int64_t target = clock_.now() + std::max<std::int64_t>(ms, 0);
  while (true) {
    std::optional<std::int64_t> due = clock_.nextDue();
    std::int64_t tick = tickTime(nextTick_);
    // A timer due at the same time as a tick runs before it.
    if (due && *due <= target && *due <= tick) {
      clock_.runNext(target);
    } else if (tick <= target) {
      if (!needsTicks()) {
        // Nothing moves until the next timer: skip the idle ticks before it.
        if (due && *due <= target) {
          while (tickTime(nextTick_) < *due) ++nextTick_;
          // The next tick now lies at or after the timer, so the next turn runs that timer. With
          // ticks every 40 ms and a timer at 100, those at 40 and 80 are skipped and 120 stays.
          continue;
        }
        while (tickTime(nextTick_) <= target) ++nextTick_;
        break;
      }
      clock_.setNow(tick);
      // Counted before any handler runs, so a nested advance or nextDeadline sees the following
      // tick, not this one again.
      ++nextTick_;
      frameTick();
    } else {
      break;
    }
    // Frees what this step removed without waiting for the end of the advance, unless an outer
    // call scope is still open.
    collectRemoved();
  }
  clock_.setNow(target);
}

void Stage::frameTick() {
  tweens_.step(clock_.now());

  // Both lists are gathered before listeners run, since these may reshape the tree. Weak handles
  // give null for objects destroyed meanwhile.
  std::vector<Weak<DisplayObject>> listeners;
  std::vector<std::pair<Weak<Clip>, std::uint64_t>> playing;
  preorder(*root_, [&](DisplayObject& o) {
    if (o.hasListener(EventType::EnterFrame)) listeners.emplace_back(&o);
    if (Clip* c = o.asClip(); c && c->isPlaying() && c->totalFrames() > 1)
      playing.emplace_back(c, detail::TimelineAccess::epoch(*c));
  });

  for (auto& w : listeners) {
    DisplayObject* o = w.get();
    // An earlier listener in this tick may have destroyed this object or taken it off the stage.
    if (!o || o->stage() != this) continue;
    Event e;
    e.type = EventType::EnterFrame;
    e.target = o;
    e.stagePoint = pointer_;
    o->notify(e);
  }
  // Clips that moved during this tick (by a script or a listener) already had their frame.
  for (auto& [w, epoch] : playing) {
    Clip* c = w.get();
    if (!c || c->stage() != this || detail::TimelineAccess::epoch(*c) != epoch) continue;
    detail::TimelineAccess::tick(*c);
  }
}

void Stage::removeAllListeners(const Owner* owner) {
  if (!owner) return;
  preorder(*root_, [owner](DisplayObject& o) { o.removeAllListeners(owner); });
}

}  // namespace mv::stage
