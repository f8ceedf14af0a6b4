#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace mv::amf {

// Pointers are aligned, so their low bits say little; mix them before masking.
struct PointerHash {
  std::size_t operator()(const void* p) const noexcept {
    auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// The writer's reference tables: a number for each key, kept from the first time it is seen.
// Insert-only open addressing, one allocation per growth, no node per key.
template <class Key, class Hash = std::hash<Key>>
class IndexTable {
 public:
  static constexpr std::uint32_t kAdded = 0xFFFFFFFFu;

  // The key's number when it was added before; otherwise adds it with `number` and
  // returns kAdded.
  std::uint32_t findOrAdd(const Key& key, std::uint32_t number) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const std::size_t hash = Hash{}(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.index == kAdded) {
        slot = Slot{key, hash, number};
        ++count_;
        return kAdded;
      }
      if (slot.hash == hash && slot.key == key) return slot.index;
    }
  }

  std::uint32_t size() const noexcept { return count_; }

 private:
  struct Slot {
    Key key{};
    std::size_t hash = 0;
    std::uint32_t index = kAdded;
  };

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
      if (slot.index == kAdded) continue;
      std::size_t at = slot.hash & mask;
      while (slots_[at].index != kAdded) at = (at + 1) & mask;
      slots_[at] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  std::uint32_t count_ = 0;
};

}  // namespace mv::amf
