#pragma once
// The virtual millisecond clock and its one-shot and repeating timers. Nothing here reads the
// wall clock; time moves only through Stage::advance. Timers fire in (due time, creation) order;
// a timer whose owner is gone is dropped unseen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "mv/stage/owner.hpp"

namespace mv::stage {

using TimerId = std::uint64_t;  // 0 = no timer

class Clock {
 public:
  std::int64_t now() const { return now_; }

  // `ms` below 0 counts as 0; intervals repeat every max(ms, 1).
  TimerId setTimeout(const Owner& owner, std::int64_t ms, std::function<void()> fn);
  TimerId setInterval(const Owner& owner, std::int64_t ms, std::function<void()> fn);
  void clearTimer(TimerId id);
  void cancelAll(const Owner& owner);
  bool active(TimerId id) const { return timers_.count(id) != 0; }
  std::size_t size() const { return timers_.size(); }

  // Due time of the earliest live timer.
  std::optional<std::int64_t> nextDue() const;
  // Runs the earliest timer due at or before `limit`, first moving the clock to its due time.
  // False when none is due.
  bool runNext(std::int64_t limit);
  // Moves the clock forward (never back).
  void setNow(std::int64_t t) { if (t > now_) now_ = t; }

 private:
  struct Timer {
    const Owner* owner;
    std::weak_ptr<const void> life;
    std::int64_t interval;  // 0 = once
    std::function<void()> fn;
  };
  struct Due {
    std::int64_t at;
    std::uint64_t seq;
    TimerId id;
    bool operator>(const Due& o) const { return at != o.at ? at > o.at : seq > o.seq; }
  };
  TimerId add(const Owner& owner, std::int64_t delay, std::int64_t interval, std::function<void()> fn);
  void dropDead() const;

  std::int64_t now_ = 0;
  std::uint64_t seq_ = 0;
  TimerId lastId_ = 0;
  mutable std::unordered_map<TimerId, Timer> timers_;  // mutable: dead owners are pruned lazily
  mutable std::vector<Due> heap_;  // min-heap; entries of cleared timers are skipped
};

}  // namespace mv::stage
