#pragma once
// Tweens of x, y, scaleX and scaleY, stepped on frame ticks from the virtual clock. A tween
// ends on exactly its end values, then calls its completion. It dies silently with its target
// or its owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "mv/stage/owner.hpp"

namespace mv::stage {

class DisplayObject;

// Out: quadratic ease-out, f(t) = t(2 - t), the default of timeline tools.
// ExpoOut: exponential ease-out, f(t) = 1 - 2^(-10t), exactly 1 at the end.
enum class Ease { Out, ExpoOut, Linear };
double easeValue(Ease ease, double t);  // t in 0..1

struct TweenTo {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{};
};

using TweenId = std::uint64_t;  // 0 = none

class Tweens {
 public:
  // Starts at `now`; the target's current values are the start values. `owner` null: the target.
  TweenId start(DisplayObject& target, TweenTo to, std::int64_t durationMs, Ease ease,
                std::function<void()> onComplete, std::int64_t now, const Owner* owner = nullptr);
  void stop(TweenId id);  // no completion
  void cancelAll(const Owner& owner);
  bool active(TweenId id) const;
  bool empty() const;
  std::size_t size() const { return tweens_.size(); }
  // Sets every live tween to its value at `now`; completes the finished ones in start order.
  void step(std::int64_t now);

 private:
  struct Tween {
    TweenId id;
    DisplayObject* target;
    std::weak_ptr<const void> targetLife;
    const Owner* owner;
    std::weak_ptr<const void> ownerLife;
    TweenTo from, to;
    std::int64_t start, duration;
    Ease ease;
    std::function<void()> onComplete;
    bool done = false;
  };
  std::vector<Tween> tweens_;
  TweenId lastId_ = 0;
  int stepping_ = 0;
};

}  // namespace mv::stage
