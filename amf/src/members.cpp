#include <cstring>

#include "mv/amf/members.hpp"

namespace mv::amf {

namespace {

const Value& undefinedValue() noexcept {
  static const Value undefined;
  return undefined;
}

}  // namespace

Members::Members(std::initializer_list<Member> members) {
  for (const Member& m : members) set(m.name, m.value);
}

namespace {

__extension__ using Wide = unsigned __int128;

// Both halves of the 128-bit product: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) noexcept {
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t load(const unsigned char* p, std::size_t bytes) noexcept {
  std::uint64_t v = 0;
  std::memcpy(&v, p, bytes);
  return v;
}

}  // namespace

// Member names are short and hashed on every insert: a few loads and one multiply for
// up to 16 bytes instead of a general byte hash.
std::size_t Members::hashOf(std::string_view name) noexcept {
  constexpr std::uint64_t k1 = 0xA0761D6478BD642Full;
  constexpr std::uint64_t k2 = 0xE7037ED1A0B428DBull;
  const auto* p = reinterpret_cast<const unsigned char*>(name.data());
  std::size_t n = name.size();
  std::uint64_t seed = k1 ^ n;
  // The raw words are folded in too, so an input that zeroes a factor still counts.
  for (; n > 16; p += 16, n -= 16) {
    const std::uint64_t x = load(p, 8);
    const std::uint64_t y = load(p + 8, 8);
    seed = mix(x ^ k2, y ^ seed) ^ x ^ (y << 1);
  }
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (n >= 8) {
    a = load(p, 8);
    b = load(p + n - 8, 8);
  } else if (n >= 4) {
    a = load(p, 4);
    b = load(p + n - 4, 4);
  } else if (n > 0) {
    a = (std::uint64_t{p[0]} << 16) | (std::uint64_t{p[n / 2]} << 8) | p[n - 1];
  }
  return static_cast<std::size_t>(mix(a ^ k2, b ^ seed) ^ a ^ (b << 1));
}

std::size_t Members::findSlot(std::string_view name, std::size_t hash) const noexcept {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& s = slots_[at];
    if (s.item == kNone || (s.hash == hash && items_[s.item].name == name)) return at;
  }
}

std::uint32_t Members::indexOf(std::string_view name) const noexcept {
  if (slots_.empty()) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].name == name) return static_cast<std::uint32_t>(i);
    }
    return kNone;
  }
  return slots_[findSlot(name, hashOf(name))].item;
}

// A power of two at least twice the item count keeps probe runs short.
static std::size_t indexCapacityFor(std::size_t items) {
  std::size_t capacity = 16;
  while (capacity < items * 2) capacity *= 2;
  return capacity;
}

// Indexes every item into a table of `capacity` slots (0: the size that fits, or no index
// at all for a few items).
void Members::rebuildIndex(std::size_t capacity) {
  slots_.clear();
  if (capacity == 0) {
    if (items_.size() < kIndexFrom) return;
    capacity = indexCapacityFor(items_.size());
  }
  slots_.assign(capacity, Slot{});
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::size_t hash = hashOf(items_[i].name);
    slots_[findSlot(items_[i].name, hash)] = Slot{hash, static_cast<std::uint32_t>(i)};
  }
}

// Moves the index to a larger table; hashes are kept, so nothing is rehashed.
void Members::resizeIndex(std::size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.item == kNone) continue;
    std::size_t at = s.hash & mask;
    while (slots_[at].item != kNone) at = (at + 1) & mask;
    slots_[at] = s;
  }
}

void Members::reserve(std::size_t count) {
  items_.reserve(count);
  if (count < kIndexFrom) return;
  const std::size_t capacity = indexCapacityFor(count);
  if (slots_.empty()) {
    rebuildIndex(capacity);
  } else if (slots_.size() < capacity) {
    resizeIndex(capacity);
  }
}

Value& Members::append(std::string_view name) {
  if (slots_.empty() && items_.size() + 1 < kIndexFrom) {
    Member& added = items_.emplace_back();
    added.name.assign(name);
    return added.value;
  }
  const std::size_t hash = hashOf(name);
  return append(name, hash, slots_.empty() ? 0 : findSlot(name, hash));
}

// freeSlot: where findSlot placed the missing name in the current index (unused without one).
Value& Members::append(std::string_view name, std::size_t hash, std::size_t freeSlot) {
  const auto item = static_cast<std::uint32_t>(items_.size());
  Member& added = items_.emplace_back();
  added.name.assign(name);
  if (slots_.empty()) {
    rebuildIndex(0);  // starts the index once there are enough items, the new one included
    return added.value;
  }
  if (slots_.size() < items_.size() * 2) {
    resizeIndex(indexCapacityFor(items_.size()));
    freeSlot = findSlot(name, hash);
  }
  slots_[freeSlot] = Slot{hash, item};
  return added.value;
}

bool Members::has(std::string_view name) const noexcept {
  const Value* v = find(name);
  return v != nullptr && !v->isNullish();
}

const Value* Members::find(std::string_view name) const noexcept {
  const std::uint32_t i = indexOf(name);
  return i == kNone ? nullptr : &items_[i].value;
}

const Value& Members::get(std::string_view name) const noexcept {
  const Value* v = find(name);
  return v != nullptr ? *v : undefinedValue();
}

bool Members::getBool(std::string_view name, bool fallback) const noexcept {
  return get(name).asBool(fallback);
}

std::int32_t Members::getInt(std::string_view name, std::int32_t fallback) const noexcept {
  return get(name).asInt(fallback);
}

double Members::getDouble(std::string_view name, double fallback) const noexcept {
  return get(name).asDouble(fallback);
}

std::string Members::getString(std::string_view name, std::string_view fallback) const {
  return get(name).asString(fallback);
}

ObjectPtr Members::getObject(std::string_view name) const noexcept { return get(name).asObject(); }

ArrayPtr Members::getArray(std::string_view name) const noexcept { return get(name).asArray(); }

bool Members::set(std::string_view name, Value value) {
  if (name.empty()) return false;
  const std::uint32_t i = indexOf(name);
  if (i != kNone) {
    items_[i].value = std::move(value);
  } else {
    append(name) = std::move(value);
  }
  return true;
}

Value* Members::insert(std::string_view name) {
  if (slots_.empty()) {
    if (indexOf(name) != kNone) return nullptr;
    return &append(name);
  }
  const std::size_t hash = hashOf(name);
  const std::size_t at = findSlot(name, hash);
  if (slots_[at].item != kNone) return nullptr;
  return &append(name, hash, at);
}

bool Members::remove(std::string_view name) {
  const std::uint32_t i = indexOf(name);
  if (i == kNone) return false;
  if (i < pinned_) {
    items_[i].value = Value();
    return true;
  }
  items_.erase(items_.begin() + i);
  rebuildIndex(0);
  return true;
}

void Members::clear() {
  items_.resize(pinned_);
  for (Member& m : items_) m.value = Value();
  rebuildIndex(0);
}

}  // namespace mv::amf
