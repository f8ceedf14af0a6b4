#pragma once
// The pictures kept decoded after their last holder let go: most recently requested first, within
// one byte budget for every library of the program together.
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

#include "mv/stage/image.hpp"

namespace mv::stage::detail {

class RetainedPictures {
 public:
  static RetainedPictures& instance();

  // Keeps `image` for `owner` as the most recent one (refreshing it when kept already). A picture
  // larger than the budget is not kept and evicts nothing.
  void touch(const void* owner, const ImagePtr& image);
  // Lets go of everything kept for `owner` (a library going away).
  void forget(const void* owner);

  void setBudget(std::size_t bytes);
  std::size_t budget() const;
  std::size_t bytes() const;

 private:
  struct Kept {
    const void* owner;
    ImagePtr image;
    std::size_t bytes;
  };
  void trim();

  mutable std::mutex mutex_;
  std::list<Kept> recent_;
  std::unordered_map<const Image*, std::list<Kept>::iterator> index_;
  std::size_t bytes_ = 0;
  std::size_t budget_;

  RetainedPictures();
};

// Calls task(0 .. count-1), each once, on a few threads; returns when all are done.
void decodeInParallel(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace mv::stage::detail
