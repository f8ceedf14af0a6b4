#pragma once
// A display object that owns children, back to front. The tree owns its nodes; raw pointers are
// views. A removed child is kept until the current stage call (a tick, a pointer event, a timer)
// has finished, so scripts can remove anything, themselves included, and re-add it meanwhile;
// to keep a removed child longer, take it with takeChild().
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "mv/stage/display_object.hpp"

namespace mv::stage {

class Container : public InteractiveObject {
 public:
  Container() : InteractiveObject(Kind::Container) {}
  ~Container() override;

  // Adds on top (or at `index`, clamped). Returns the child, or nullptr for a null one.
  template <class T>
  T* addChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    return insert(std::unique_ptr<DisplayObject>(std::move(child)), numChildren(), true) ? raw : nullptr;
  }
  template <class T>
  T* addChildAt(std::unique_ptr<T> child, int index) {
    T* raw = child.get();
    return insert(std::unique_ptr<DisplayObject>(std::move(child)), index, true) ? raw : nullptr;
  }
  // Moves an object that has a parent (or was removed during the current call) here. Refused
  // with a trace (nullptr) when it is this container or one of its ancestors.
  DisplayObject* addChild(DisplayObject& existing);
  DisplayObject* addChildAt(DisplayObject& existing, int index);

  // False (with a trace) when `child` is not a child of this container.
  bool removeChild(DisplayObject& child);
  bool removeChildAt(int index);
  void removeChildren();
  // Detaches `child` and hands it over; nullptr when it is not a child.
  std::unique_ptr<DisplayObject> takeChild(DisplayObject& child);

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
  }
  int getChildIndex(const DisplayObject& child) const;  // -1 when not a child
  bool setChildIndex(DisplayObject& child, int index);  // index clamped
  DisplayObject* getChildByName(std::string_view name) const;
  template <class T>
  T* getChild(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // A descendant by dotted instance path ("bmc.bhit").
  DisplayObject* findByPath(std::string_view path) const;
  // Whether `obj` is this container or a descendant of it.
  bool contains(const DisplayObject& obj) const;

  // Off: the container is the pointer target for hits anywhere in its subtree.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  // Children are drawn and hit only inside this rectangle of local space (scroll areas).
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r);

 protected:
  explicit Container(Kind kind) : InteractiveObject(kind) {}

 private:
  friend class Clip;
  friend class DisplayObject;
  friend class Stage;
  friend struct detail::TimelineAccess;

  // `runEntries`: code adds run pending frame-1 scripts of clips that arrive on the stage.
  bool insert(std::unique_ptr<DisplayObject> child, int index, bool runEntries);
  std::unique_ptr<DisplayObject> detach(DisplayObject& child);

  std::vector<std::unique_ptr<DisplayObject>> children_;
  std::optional<Rect> clipRect_;
  bool mouseChildren_ = true;
};

}  // namespace mv::stage
