/*
 * Holds removed objects until it is time to destroy them, and a stack of frame entries that can be
 * cancelled while they run. Both are thread-local, so work on one thread neither sees nor delays
 * that of another.
 */
#include "runtime.hpp"

#include <algorithm>
#include <vector>

#include "mv/stage/container.hpp"

namespace mv::stage::detail {
namespace {

struct Graveyard {
  std::vector<std::unique_ptr<DisplayObject>> objects;
  int scopes = 0;
};
Graveyard& graveyard() {
  thread_local Graveyard g;
  return g;
}

struct Entry {
  const Clip* clip;
  bool cancelled;
};
std::vector<Entry>& entries() {
  thread_local std::vector<Entry> e;
  return e;
}

}  // namespace

void bury(std::unique_ptr<DisplayObject> object) {
  if (object) graveyard().objects.push_back(std::move(object));
}

std::unique_ptr<DisplayObject> exhume(DisplayObject* object) {
  auto& v = graveyard().objects;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == object; });
  if (it == v.end()) return nullptr;
  auto out = std::move(*it);
  v.erase(it);
  return out;
}

void collectRemoved() {
  auto& v = graveyard().objects;
  // Destructors may remove more; take batches until none is left.
  while (!v.empty()) {
    // Moved out first, because a destructor may bury more objects into the same vector while the
    // batch is being cleared.
    auto batch = std::move(v);
    v.clear();
    batch.clear();
  }
}

CallScope::CallScope() { ++graveyard().scopes; }
CallScope::~CallScope() {
  if (--graveyard().scopes == 0) collectRemoved();
}
bool CallScope::outermost() { return graveyard().scopes <= 1; }

// Keeps an index, not a pointer, since nested entries can make the vector reallocate.
EntryRecord::EntryRecord(const Clip* clip) : index_(entries().size()) {
  entries().push_back({clip, false});
}
// Cuts the stack back to this record's place, so records must end in reverse order of creation.
EntryRecord::~EntryRecord() { entries().resize(index_); }
bool EntryRecord::cancelled() const { return entries()[index_].cancelled; }

void cancelEntries(const DisplayObject& node) {
  for (auto& e : entries()) {
    if (e.cancelled) continue;
    // Follows the raw clip pointer, so the clip must outlive its record.
    for (const DisplayObject* p = e.clip; p; p = p->parent()) {
      if (p == &node) {
        e.cancelled = true;
        break;
      }
    }
  }
}

std::size_t entryDepth() { return entries().size(); }

}  // namespace mv::stage::detail
