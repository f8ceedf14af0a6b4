/*
 * Moves display objects toward target values over time. start records the current values, and each
 * step writes interpolated ones and calls onComplete at the end. A tween dies silently, without
 * that call, when its target or owner expires. Callbacks may start or stop tweens during a step,
 * so removal is by a done flag and erasing waits until no step is running.
 */
#include "mv/stage/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "mv/stage/display_object.hpp"

namespace mv::stage {

double easeValue(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case Ease::Out:
      return t * (2 - t);
    case Ease::ExpoOut:
      // The formula only reaches 1 - 2^-10, about 0.999, at t = 1, so the end is set by hand.
      return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::Linear:
      return t;
  }
  return t;
}

TweenId Tweens::start(DisplayObject& target, TweenTo to, std::int64_t durationMs, Ease ease,
                      std::function<void()> onComplete, std::int64_t now, const Owner* owner) {
  Tween tw;
  tw.id = ++lastId_;
  tw.target = &target;
  tw.targetLife = target.lifetime();
  tw.owner = owner ? owner : &target;
  tw.ownerLife = tw.owner->lifetime();
  tw.to = to;
  // Only the properties being animated get a start value; step reads from only where to is set.
  if (to.x) tw.from.x = target.x();
  if (to.y) tw.from.y = target.y();
  if (to.scaleX) tw.from.scaleX = target.scaleX();
  if (to.scaleY) tw.from.scaleY = target.scaleY();
  tw.start = now;
  tw.duration = std::max<std::int64_t>(durationMs, 0);
  tw.ease = ease;
  tw.onComplete = std::move(onComplete);
  tweens_.push_back(std::move(tw));
  return tweens_.back().id;
}

void Tweens::stop(TweenId id) {
  for (auto& tw : tweens_)
    if (tw.id == id) tw.done = true;
  // Erasing during a step would shift elements under its index loop, so the outermost step does it
  // instead.
  if (stepping_ == 0) std::erase_if(tweens_, [](auto& tw) { return tw.done; });
}

void Tweens::cancelAll(const Owner& owner) {
  for (auto& tw : tweens_)
    if (tw.owner == &owner) tw.done = true;
  if (stepping_ == 0) std::erase_if(tweens_, [](auto& tw) { return tw.done; });
}

bool Tweens::active(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](auto& tw) {
    return tw.id == id && !tw.done && !tw.targetLife.expired() && !tw.ownerLife.expired();
  });
}

bool Tweens::empty() const {
  return std::none_of(tweens_.begin(), tweens_.end(), [](auto& tw) {
    return !tw.done && !tw.targetLife.expired() && !tw.ownerLife.expired();
  });
}

void Tweens::step(std::int64_t now) {
  ++stepping_;
  // Fixed up front: tweens started by a callback wait for the next step.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& tw = tweens_[i];
    if (tw.done) continue;
    if (tw.targetLife.expired() || tw.ownerLife.expired()) {
      tw.done = true;
      continue;
    }
    // A zero duration finishes at once and avoids dividing by zero.
    double t = tw.duration > 0 ? static_cast<double>(now - tw.start) / static_cast<double>(tw.duration) : 1;
    bool finished = t >= 1;
    double k = finished ? 1 : easeValue(tw.ease, t);
    auto at = [&](const std::optional<double>& from, const std::optional<double>& to) {
      // The last step writes the exact target, free of rounding. Midway, from 10 to 30 with
      // Ease::Out at t = 0.25, k is 0.4375 and the value 18.75.
      return finished ? *to : *from + (*to - *from) * k;
    };
    DisplayObject& d = *tw.target;
    if (tw.to.x) d.setX(at(tw.from.x, tw.to.x));
    if (tw.to.y) d.setY(at(tw.from.y, tw.to.y));
    if (tw.to.scaleX) d.setScaleX(at(tw.from.scaleX, tw.to.scaleX));
    if (tw.to.scaleY) d.setScaleY(at(tw.from.scaleY, tw.to.scaleY));
    if (finished) {
      // Marked before the callback runs, so active already answers false inside it.
      tw.done = true;
      auto done = std::move(tw.onComplete);  // tweens_ may grow inside the callback
      if (done) done();
    }
  }
  if (--stepping_ == 0) std::erase_if(tweens_, [](auto& tw) { return tw.done; });
}

}  // namespace mv::stage
