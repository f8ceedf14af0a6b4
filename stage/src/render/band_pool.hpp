#pragma once
// A few worker threads that run the bands of one frame in parallel: run(n, f) calls f(0..n-1),
// each index exactly once, and returns when all are done. The caller's thread takes part.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace mv::stage::render {

class BandPool {
 public:
  explicit BandPool(unsigned workers) {
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { loop(); });
  }
  ~BandPool() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

  void run(int count, const std::function<void(int)>& task) {
    if (threads_.empty() || count <= 1) {
      for (int i = 0; i < count; ++i) task(i);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      task_ = &task;
      count_ = count;
      next_.store(0);
      pending_ = count;
      ++generation_;
    }
    wake_.notify_all();
    work();
    std::unique_lock lock(mutex_);
    // No worker may still be inside work() when the next frame resets the counter.
    done_.wait(lock, [&] { return pending_ == 0 && active_ == 0; });
    task_ = nullptr;
  }

 private:
  void work() {
    int finished = 0;
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) {
      (*task_)(i);
      ++finished;
    }
    if (finished > 0) {
      std::lock_guard lock(mutex_);
      pending_ -= finished;
      if (pending_ == 0) done_.notify_all();
    }
  }

  void loop() {
    unsigned long seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
      if (quit_) return;
      seen = generation_;
      if (!task_) continue;
      ++active_;
      lock.unlock();
      work();
      lock.lock();
      if (--active_ == 0) done_.notify_all();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* task_ = nullptr;
  int count_ = 0;
  int pending_ = 0;
  int active_ = 0;
  std::atomic<int> next_{0};
  unsigned long generation_ = 0;
  bool quit_ = false;
};

}  // namespace mv::stage::render
