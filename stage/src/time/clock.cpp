/*
 * Runs callbacks in order of due time. A map holds each timer's callback and owner, while a heap
 * holds when it is next due. Cancelling touches only the map; dropDead later discards heap entries
 * whose timer is gone or whose owner has died, which is why nextDue and runNext call it before
 * trusting the front.
 */
#include "mv/stage/clock.hpp"

#include <algorithm>
#include <functional>

namespace mv::stage {

TimerId Clock::add(const Owner& owner, std::int64_t delay, std::int64_t interval, std::function<void()> fn) {
  if (!fn) return 0;
  TimerId id = ++lastId_;
  timers_.emplace(id, Timer{&owner, owner.lifetime(), interval, std::move(fn)});
  heap_.push_back({now_ + std::max<std::int64_t>(delay, 0), ++seq_, id});
  std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
  return id;
}

TimerId Clock::setTimeout(const Owner& owner, std::int64_t ms, std::function<void()> fn) {
  return add(owner, ms, 0, std::move(fn));
}

TimerId Clock::setInterval(const Owner& owner, std::int64_t ms, std::function<void()> fn) {
  // At least 1, because runNext takes an interval of 0 to mean a one-shot timer.
  std::int64_t every = std::max<std::int64_t>(ms, 1);
  return add(owner, every, every, std::move(fn));
}

void Clock::clearTimer(TimerId id) { timers_.erase(id); }

void Clock::cancelAll(const Owner& owner) {
  std::erase_if(timers_, [&](auto& kv) { return kv.second.owner == &owner; });
}

void Clock::dropDead() const {
  auto& timers = timers_;
  while (!heap_.empty()) {
    auto it = timers.find(heap_.front().id);
    if (it != timers.end() && !it->second.life.expired()) return;
    if (it != timers.end()) timers.erase(it);
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
    heap_.pop_back();
  }
}

std::optional<std::int64_t> Clock::nextDue() const {
  dropDead();
  if (heap_.empty()) return std::nullopt;
  return heap_.front().at;
}

bool Clock::runNext(std::int64_t limit) {
  dropDead();
  if (heap_.empty() || heap_.front().at > limit) return false;
  Due due = heap_.front();
  std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
  heap_.pop_back();
  setNow(due.at);
  auto it = timers_.find(due.id);
  std::function<void()> fn = std::move(it->second.fn);  // the callback may clear its own timer
  const std::int64_t interval = it->second.interval;
  if (interval == 0) {
    timers_.erase(it);
    fn();
    return true;
  }
  fn();
  // Searched again because the callback may have cleared this timer, added others or destroyed the
  // owner, so the earlier iterator cannot be reused.
  auto again = timers_.find(due.id);
  if (again != timers_.end() && !again->second.life.expired()) {
    again->second.fn = std::move(fn);
    // Counted from the due time, so the period does not drift: due at 100 with interval 30 gives
    // 130.
    heap_.push_back({due.at + interval, ++seq_, due.id});
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
  }
  return true;
}

}  // namespace mv::stage
