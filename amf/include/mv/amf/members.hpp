#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mv/amf/value.hpp"

namespace mv::amf {

struct Member {
  std::string name;
  Value value;
};

// Named values in insertion order with typed access. Lookups stay cheap for the
// hundreds of keys of a save object: past a few members a hash index is kept.
class Members {
 public:
  using const_iterator = std::vector<Member>::const_iterator;

  Members() = default;
  Members(std::initializer_list<Member> members);

  std::size_t size() const noexcept { return items_.size(); }
  bool empty() const noexcept { return items_.empty(); }
  const_iterator begin() const noexcept { return items_.begin(); }
  const_iterator end() const noexcept { return items_.end(); }
  const Member& memberAt(std::size_t index) const { return items_.at(index); }
  // Room for this many members without moving the ones already there.
  void reserve(std::size_t count);

  // Present with any value, null and undefined included.
  bool contains(std::string_view name) const noexcept { return indexOf(name) != kNone; }
  // Present with a value other than null or undefined.
  bool has(std::string_view name) const noexcept;
  const Value* find(std::string_view name) const noexcept;
  // The member's value, or undefined when it is missing.
  const Value& get(std::string_view name) const noexcept;

  bool getBool(std::string_view name, bool fallback = false) const noexcept;
  std::int32_t getInt(std::string_view name, std::int32_t fallback = 0) const noexcept;
  double getDouble(std::string_view name, double fallback = 0.0) const noexcept;
  std::string getString(std::string_view name, std::string_view fallback = {}) const;
  ObjectPtr getObject(std::string_view name) const noexcept;
  ArrayPtr getArray(std::string_view name) const noexcept;

  // Replaces the value in place (the member keeps its position) or appends a new member.
  // An empty name is refused (it would end the member list in the encoding): returns false.
  bool set(std::string_view name, Value value);
  // Appends a new member, undefined, and returns its value for filling in place; null when
  // the name is already taken. For builders. Unlike set, an empty name is not refused here;
  // such a member is left out of the encoding.
  Value* insert(std::string_view name);
  void setAt(std::size_t index, Value value) { items_.at(index).value = std::move(value); }
  // Removes the member; a sealed member (a field of an object's class) stays, undefined.
  bool remove(std::string_view name);
  // Drops every member that can be dropped; pinned members become undefined.
  void clear();

 protected:
  // The first members belong to a class definition (sealed): they cannot be removed.
  std::size_t pinnedCount() const noexcept { return pinned_; }
  void pinFirst(std::size_t count) noexcept { pinned_ = count; }
  // A new member, undefined, at the end; the name must not be present yet.
  Value& append(std::string_view name);

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr std::size_t kIndexFrom = 8;

  // A slot of the hash index: the name's hash (so growing never rehashes) and its item.
  struct Slot {
    std::size_t hash = 0;
    std::uint32_t item = kNone;
  };

  static std::size_t hashOf(std::string_view name) noexcept;
  Value& append(std::string_view name, std::size_t hash, std::size_t freeSlot);
  std::uint32_t indexOf(std::string_view name) const noexcept;
  std::size_t findSlot(std::string_view name, std::size_t hash) const noexcept;
  void rebuildIndex(std::size_t capacity);
  void resizeIndex(std::size_t capacity);

  std::vector<Member> items_;
  // Open addressing over items_, a power of two in size; empty below kIndexFrom items.
  std::vector<Slot> slots_;
  std::size_t pinned_ = 0;
};

}  // namespace mv::amf
