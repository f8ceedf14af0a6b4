/*
 * Keeps recently requested pictures decoded under one shared byte budget, and runs decode tasks on
 * a shared pool. A list holds them newest first, an index finds them by address, and bytes_ is the
 * sum over the list, so the three change together under mutex_.
 */
#include "retained_pictures.hpp"

#include <algorithm>
#include <memory>
#include <thread>

#include "../render/band_pool.hpp"
#include "mv/stage/library.hpp"

namespace mv::stage::detail {

RetainedPictures& RetainedPictures::instance() {
  // Never destroyed: libraries held by other statics let go of their pictures during exit.
  static RetainedPictures* r = new RetainedPictures;
  return *r;
}

RetainedPictures::RetainedPictures() : budget_(Library::kDefaultRetainBudget) {}

namespace {
std::size_t bytesOf(const Image& img) { return img.pixels.size() * sizeof(std::uint32_t); }
}  // namespace

// Budget 100, kept 60 (oldest) and 30: adding 50 makes 140, so trim() drops the 60 and leaves 80.
// The newcomer survives because it fits the budget alone.
void RetainedPictures::touch(const void* owner, const ImagePtr& image) {
  if (!image) return;
  std::lock_guard lock(mutex_);
  if (auto it = index_.find(image.get()); it != index_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second);
    return;
  }
  const std::size_t n = bytesOf(*image);
  if (n > budget_) return;
  recent_.push_front({owner, image, n});
  index_.emplace(image.get(), recent_.begin());
  bytes_ += n;
  trim();
}

void RetainedPictures::forget(const void* owner) {
  std::list<Kept> gone;  // released outside the lock
  {
    std::lock_guard lock(mutex_);
    for (auto it = recent_.begin(); it != recent_.end();) {
      // Taken before the splice, which moves the node into `gone`; stepping from it afterwards
      // would walk the wrong list.
      auto next = std::next(it);
      if (it->owner == owner) {
        bytes_ -= it->bytes;
        index_.erase(it->image.get());
        gone.splice(gone.end(), recent_, it);
      }
      it = next;
    }
  }
}

// The caller must hold mutex_.
void RetainedPictures::trim() {
  while (bytes_ > budget_ && !recent_.empty()) {
    bytes_ -= recent_.back().bytes;
    index_.erase(recent_.back().image.get());
    recent_.pop_back();
  }
}

void RetainedPictures::setBudget(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  budget_ = bytes;
  trim();
}

std::size_t RetainedPictures::budget() const {
  std::lock_guard lock(mutex_);
  return budget_;
}

std::size_t RetainedPictures::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

void decodeInParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
  static std::mutex m;
  static std::unique_ptr<render::BandPool> pool;
  if (count <= 1) {
    if (count == 1) task(0);
    return;
  }
  std::lock_guard lock(m);
  // hardware_concurrency() may return 0, hence the lower clamp; 8 cores give 7. The lock spans the
  // run, so a task must not call decodeInParallel() with several items itself.
  if (!pool) pool = std::make_unique<render::BandPool>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1);
  pool->run(static_cast<int>(count), [&](int i) { task(static_cast<std::size_t>(i)); });
}

}  // namespace mv::stage::detail
