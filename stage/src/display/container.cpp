/*
 * Owns the child objects and keeps the tree consistent as they come, go and change order.
 * Additions end in insert() and removals pass through detach(), which together maintain the parent
 * link, the stage pointer and the stale bounds. Removals by code go through takeChild() so that a
 * clip's timeline does not recreate the child, and removeChild() buries the object, from where
 * addChildAt() can reclaim it.
 */
#include "mv/stage/container.hpp"

#include <algorithm>

#include "mv/stage/clip.hpp"
#include "mv/stage/trace.hpp"
#include "runtime.hpp"

namespace mv::stage {

Container::~Container() = default;

bool Container::insert(std::unique_ptr<DisplayObject> child, int index, bool runEntries) {
  if (!child) return false;
  DisplayObject& c = *child;
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(child));
  c.parent_ = this;
  invalidateBounds();
  // Only clips set themselves as timelineOwner_, so asClip() is not null here.
  if (c.timelineOwner_ == this) detail::TimelineAccess::codeAdded(*asClip(), c);
  c.setStageRecursive(stage_);
  markChanged();
  // Last, when parent, stage and bounds are in place: the scripts may remove or destroy the child,
  // so `c` must not be used afterwards.
  if (runEntries && stage_) {
    detail::CallScope scope;
    detail::TimelineAccess::runPendingEntries(c);
  }
  return true;
}

// Hands ownership to the caller, or null when `child` is not here. It records no suppression, so
// syncChildren() can use it for instances whose span has ended.
std::unique_ptr<DisplayObject> Container::detach(DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<DisplayObject> out = std::move(*it);
  children_.erase(it);
  invalidateBounds();
  markChanged();
  out->parent_ = nullptr;
  detail::cancelEntries(*out);
  out->setStageRecursive(nullptr);
  return out;
}

DisplayObject* Container::addChild(DisplayObject& existing) { return addChildAt(existing, numChildren() + 1); }

DisplayObject* Container::addChildAt(DisplayObject& existing, int index) {
  if (existing.isContainer() && existing.asContainer()->contains(*this)) {
    trace("addChild of '" + existing.name() + "' refused: it would contain itself");
    return nullptr;
  }
  if (existing.parent_ == this) {
    // A move within the container (bring to front): the object never leaves the tree.
    setChildIndex(existing, std::min(index, numChildren() - 1));
    return &existing;
  }
  std::unique_ptr<DisplayObject> owned;
  if (Container* from = existing.parent_) {
    owned = from->takeChild(existing);
  } else {
    // An object without a parent can still be reclaimed after removeChild() buried it. One owned
    // by other code yields null and is refused.
    owned = detail::exhume(&existing);
  }
  if (!owned) {
    trace("addChild of '" + existing.name() + "' refused: the object is not owned by the tree");
    return nullptr;
  }
  insert(std::move(owned), index, true);
  return &existing;
}

bool Container::removeChild(DisplayObject& child) {
  auto owned = takeChild(child);
  if (!owned) {
    trace("removeChild of '" + child.name() + "' ignored: not a child of '" + name() + "'");
    return false;
  }
  detail::bury(std::move(owned));
  return true;
}

bool Container::removeChildAt(int index) {
  DisplayObject* c = childAt(index);
  return c ? removeChild(*c) : false;
}

void Container::removeChildren() {
  while (!children_.empty()) removeChild(*children_.back());
}

std::unique_ptr<DisplayObject> Container::takeChild(DisplayObject& child) {
  auto owned = detach(child);
  // Tells the clip that code took the child, so the timeline leaves the placement empty for the
  // rest of its span.
  if (owned && owned->timelineOwner_ == this) detail::TimelineAccess::codeRemoved(*asClip(), *owned);
  return owned;
}

int Container::getChildIndex(const DisplayObject& child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[static_cast<std::size_t>(i)].get() == &child) return i;
  return -1;
}

bool Container::setChildIndex(DisplayObject& child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return false;
  int to = std::clamp(index, 0, numChildren() - 1);
  if (from == to) return true;
  auto b = children_.begin();
  // Rotating shifts the objects in between by one and keeps their order: in A B C D, moving A from
  // 0 to 2 gives B C A D.
  if (from < to)
    std::rotate(b + from, b + from + 1, b + to + 1);
  else
    std::rotate(b + to, b + from, b + from + 1);
  markChanged();
  return true;
}

DisplayObject* Container::getChildByName(std::string_view n) const {
  for (auto& c : children_)
    if (c->name() == n) return c.get();
  return nullptr;
}

DisplayObject* Container::findByPath(std::string_view path) const {
  const Container* at = this;
  DisplayObject* found = nullptr;
  while (true) {
    std::size_t dot = path.find('.');
    found = at ? at->getChildByName(path.substr(0, dot)) : nullptr;
    if (!found || dot == std::string_view::npos) return found;
    // Null when the object found is no container, which makes the next round return null for the
    // rest of the path.
    at = found->asContainer();
    path.remove_prefix(dot + 1);
  }
}

// An object contains itself, which addChildAt() relies on to refuse adding a container to itself.
bool Container::contains(const DisplayObject& obj) const {
  for (const DisplayObject* p = &obj; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

void Container::setClipRect(std::optional<Rect> r) {
  if (clipRect_ == r) return;
  clipRect_ = r;
  markChanged();
}

}  // namespace mv::stage
