#pragma once
// The base of everything on the stage: a transform, visibility, bounds, hit tests, listeners.
// Setters that change nothing return at once; a changed transform only marks the cached matrix
// stale. Once code sets a transform property of a timeline child, the timeline stops driving it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "mv/stage/draw_list.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/geometry.hpp"
#include "mv/stage/owner.hpp"

namespace mv::stage {

class Container;
class Clip;
class Stage;
struct PlacementDef;
struct ListenerTable;
namespace detail {
struct TimelineAccess;
}

using TimerId = std::uint64_t;  // 0 = no timer

class DisplayObject : public Owner {
 public:
  enum class Kind : std::uint8_t { Picture, HitArea, TextField, Container, Clip };

  ~DisplayObject() override;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Kind kind() const { return kind_; }
  bool isContainer() const { return kind_ == Kind::Container || kind_ == Kind::Clip; }
  Container* asContainer();
  const Container* asContainer() const;
  Clip* asClip();
  const Clip* asClip() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Container* parent() const { return parent_; }
  // The stage this object is shown on; nullptr while it is off the stage.
  Stage* stage() const { return stage_; }

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }  // degrees
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double px, double py);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  void setRotation(double v);
  void setAlpha(double v);
  void setVisible(bool v);

  // Size of the bounds in the parent's space; setting one scales to fit (no-op when empty).
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Bounds of this object and its subtree in `targetSpace` coordinates (nullptr: stage space).
  Rect getBounds(const DisplayObject* targetSpace = nullptr) const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // Local space -> parent space.
  const Affine& transform() const {
    if (matrixStale_) rebuildMatrix();
    return matrix_;
  }
  // Parent space -> local space.
  const Affine& inverseTransform() const {
    if (matrixStale_) rebuildMatrix();
    return inverse_;
  }
  // Local space -> stage space (up to the topmost ancestor when off the stage).
  Affine worldTransform() const;

  // Bounds in stage space intersect (transforms included, invisible parts too).
  bool hitTestObject(const DisplayObject& other) const;
  // `stagePoint` inside the stage-space bounds; with `shapeFlag`, on a visible opaque pixel, hit
  // shape or text box of the subtree.
  bool hitTestPoint(Point stagePoint, bool shapeFlag = false) const;

  const std::optional<InnerGlow>& glow() const { return glow_; }
  void setGlow(std::optional<InnerGlow> glow);

  // ---- Listeners: keyed by (type, owner, handler) ----
  template <class O, class C>
  void addEventListener(EventType type, O* owner, void (C::*handler)(Event&)) {
    static_assert(std::is_base_of_v<C, O> && std::is_base_of_v<Owner, O>);
    addListener(type, owner, HandlerKey::member(handler),
                [owner, handler](Event& e) { (owner->*handler)(e); });
  }
  template <class O, class C>
  void addEventListener(EventType type, O* owner, void (C::*handler)()) {
    static_assert(std::is_base_of_v<C, O> && std::is_base_of_v<Owner, O>);
    addListener(type, owner, HandlerKey::member(handler), [owner, handler](Event&) { (owner->*handler)(); });
  }
  template <class O, class C>
  void removeEventListener(EventType type, O* owner, void (C::*handler)(Event&)) {
    removeListener(type, owner, HandlerKey::member(handler));
  }
  template <class O, class C>
  void removeEventListener(EventType type, O* owner, void (C::*handler)()) {
    removeListener(type, owner, HandlerKey::member(handler));
  }
  // A function with an explicit key; `owner` may be null (then it never expires).
  void addListener(EventType type, const Owner* owner, HandlerKey key, EventHandler fn);
  void removeListener(EventType type, const Owner* owner, const HandlerKey& key);
  // Removes the listeners on this object that `owner` added (all of them when owner is null).
  void removeAllListeners(const Owner* owner);
  bool hasListener(EventType type) const;
  // Calls this object's listeners for e.type (no bubbling); sets e.currentTarget.
  void notify(Event& e);

  // ---- Dragging (needs the stage) ----
  // Follows the pointer keeping the grasp offset (or with the origin on the pointer when
  // `lockCenter`), its position clamped to `bounds` in the parent's space.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();

  // ---- Timers owned by this object (need the stage; 0 when off it) ----
  TimerId setTimeout(std::int64_t ms, std::function<void()> fn);
  TimerId setInterval(std::int64_t ms, std::function<void()> fn);

  // ---- What the runtime asks of each kind ----
  // Own content in local space, children excluded.
  virtual Rect contentBounds() const { return {}; }
  // Whether `local` is on this object's own opaque pixels, hit shape or box.
  virtual bool hitsContent(Point /*local*/) const { return false; }
  // Whether it can be the target of pointer events (InteractiveObject with mouseEnabled).
  virtual bool takesPointer() const { return false; }
  // Whether its own content counts in pointer hit tests.
  virtual bool pointerHittable() const { return false; }

  // Bounds of the subtree in local space, cached until something inside changes.
  const Rect& subtreeBounds() const {
    if (boundsStale_) rebuildBounds();
    return bounds_;
  }

  // True while the timeline drives this object's transform.
  bool timelineDriven() const { return !codeMoved_; }
  // The placement that created it, or nullptr for objects added by code.
  const PlacementDef* placement() const { return placement_; }

 protected:
  explicit DisplayObject(Kind kind);
  // Something visible changed: bumps the stage's generation.
  void markChanged();
  // Own content or children changed: the cached bounds of this and its ancestors are stale.
  void invalidateBounds();

 private:
  friend class Container;
  friend class Clip;
  friend class Stage;
  friend struct detail::TimelineAccess;

  void setTransformField(double& field, double v);
  void setTransformFromTimeline(double px, double py, double sx, double sy, double rot, double a);
  void detachFromTimeline() { codeMoved_ = true; }
  void setStageRecursive(Stage* stage);

  void rebuildMatrix() const;
  void rebuildBounds() const;

  // What hit tests read first, together.
  Kind kind_;
  bool visible_ = true;
  bool codeMoved_ = false;
  mutable bool matrixStale_ = true;
  mutable bool boundsStale_ = true;
  mutable Affine inverse_;
  mutable Rect bounds_;
  mutable Affine matrix_;
  std::string name_;
  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
  const PlacementDef* placement_ = nullptr;
  const Clip* timelineOwner_ = nullptr;  // the clip whose timeline placed it
  int layer_ = -1;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  std::optional<InnerGlow> glow_;
  std::unique_ptr<ListenerTable> listeners_;
};

// Objects that can be the target of pointer events.
class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // Hand cursor while the pointer is over it or its children.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool takesPointer() const override { return mouseEnabled_; }

 protected:
  using DisplayObject::DisplayObject;

 private:
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
};

}  // namespace mv::stage
