/*
 * Implements what display objects share: transform, bounds, hit tests, listeners, and drags and
 * timers passed on to the stage. Setters mark the matrix or the bounds stale, and the rebuild
 * functions refill these caches. Transform and alpha setters called by code also detach the object
 * from its timeline, while setTransformFromTimeline() writes the same fields without doing so.
 * Events reach handlers through notify(), which allows for handlers that change the listener list
 * or destroy the object.
 */
#include "mv/stage/display_object.hpp"

#include <cmath>

#include "listeners.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/container.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::stage {

DisplayObject::DisplayObject(Kind kind) : kind_(kind) {}
DisplayObject::~DisplayObject() = default;

Container* DisplayObject::asContainer() { return isContainer() ? static_cast<Container*>(this) : nullptr; }
const Container* DisplayObject::asContainer() const {
  return isContainer() ? static_cast<const Container*>(this) : nullptr;
}
Clip* DisplayObject::asClip() { return kind_ == Kind::Clip ? static_cast<Clip*>(this) : nullptr; }
const Clip* DisplayObject::asClip() const {
  return kind_ == Kind::Clip ? static_cast<const Clip*>(this) : nullptr;
}

void DisplayObject::markChanged() {
  if (stage_) stage_->touch();
}

namespace {
// Writes a transform field; false when nothing changed. Non-finite values are refused.
bool assign(double& field, double v) {
  if (!std::isfinite(v) || field == v) return false;
  field = v;
  return true;
}
}  // namespace

void DisplayObject::setTransformField(double& field, double v) {
  // Comes before the comparison, so even setting the current value takes the object away from the
  // timeline.
  detachFromTimeline();
  if (!assign(field, v)) return;
  matrixStale_ = true;
  // Only the parent's bounds go stale: the object's own are kept in its local space, which its
  // transform does not affect.
  if (parent_) parent_->invalidateBounds();
  markChanged();
}

void DisplayObject::setX(double v) { setTransformField(x_, v); }
void DisplayObject::setY(double v) { setTransformField(y_, v); }
void DisplayObject::setScaleX(double v) { setTransformField(scaleX_, v); }
void DisplayObject::setScaleY(double v) { setTransformField(scaleY_, v); }
void DisplayObject::setRotation(double v) { setTransformField(rotation_, v); }

void DisplayObject::setPosition(double px, double py) {
  setX(px);
  setY(py);
}
void DisplayObject::setScale(double v) {
  setScaleX(v);
  setScaleY(v);
}
void DisplayObject::setAlpha(double v) {
  detachFromTimeline();
  // 1.5 is stored as 1; NaN passes through the clamp and is then refused by assign().
  if (!assign(alpha_, std::clamp(v, 0.0, 1.0))) return;
  markChanged();
}
// Leaves the bounds alone, since rebuildBounds() counts hidden children too.
void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  markChanged();
}
void DisplayObject::setGlow(std::optional<InnerGlow> glow) {
  if (glow_ == glow) return;
  glow_ = glow;
  markChanged();
}

void DisplayObject::setTransformFromTimeline(double px, double py, double sx, double sy, double rot,
                                             double a) {
  // The single | is needed: || would stop at the first field that changed and leave the later ones
  // unwritten.
  bool moved = assign(x_, px) | assign(y_, py) | assign(scaleX_, sx) | assign(scaleY_, sy) |
               assign(rotation_, rot);
  bool faded = assign(alpha_, std::clamp(a, 0.0, 1.0));
  if (moved) {
    matrixStale_ = true;
    if (parent_) parent_->invalidateBounds();
  }
  if (moved || faded) markChanged();
}

void DisplayObject::invalidateBounds() {
  // A stale node's ancestors are stale already.
  for (DisplayObject* p = this; p && !p->boundsStale_; p = p->parent_) p->boundsStale_ = true;
}

// The result is in this object's own space: its content joined with the children's boxes, mapped
// through their transforms. Asking the children for their bounds on the way supports the early
// stop in invalidateBounds().
void DisplayObject::rebuildBounds() const {
  Rect r = contentBounds();
  if (const Container* c = asContainer()) {
    for (int i = 0; i < c->numChildren(); ++i) {
      const DisplayObject* ch = c->childAt(i);
      r = r.united(ch->transform().mapRect(ch->subtreeBounds()));
    }
  }
  bounds_ = r;
  boundsStale_ = false;
}

void DisplayObject::rebuildMatrix() const {
  matrix_ = Affine::compose(x_, y_, scaleX_, scaleY_, rotation_);
  inverse_ = matrix_.inverted();
  matrixStale_ = false;
}

Affine DisplayObject::worldTransform() const {
  Affine m = transform();
  // Parents multiply from the left, so the innermost transform applies first. A child at x 10 in a
  // parent at x 100 with scale 2 has its origin at 120.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transform() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point local) const { return worldTransform().apply(local); }
Point DisplayObject::globalToLocal(Point global) const { return worldTransform().inverted().apply(global); }

namespace {
// Maps the content of single objects straight to the target. Joining already mapped boxes, as
// rebuildBounds() does, would give a larger box under rotation.
Rect boundsThrough(const DisplayObject& o, const Affine& toTarget) {
  Rect r;
  Rect own = o.contentBounds();
  if (!own.empty()) r = toTarget.mapRect(own);
  if (auto* c = o.asContainer()) {
    for (int i = 0; i < c->numChildren(); ++i) {
      const DisplayObject* ch = c->childAt(i);
      r = r.united(boundsThrough(*ch, toTarget * ch->transform()));
    }
  }
  return r;
}

// Takes the point in the parent's coordinates and converts it on the way down. A container is hit
// only through its children, and not at all outside its clip rect, which is in its own space.
bool shapeHit(const DisplayObject& o, Point inParent) {
  if (!o.visible()) return false;
  Point q = o.inverseTransform().apply(inParent);
  if (auto* c = o.asContainer()) {
    if (c->clipRect() && !c->clipRect()->contains(q)) return false;
    for (int i = c->numChildren() - 1; i >= 0; --i)
      if (shapeHit(*c->childAt(i), q)) return true;
    return false;
  }
  return o.hitsContent(q);
}
}  // namespace

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Affine toTarget = worldTransform();
  // Without a target the bounds are in global coordinates. With one, going out to global and back
  // in cancels the ancestors both share.
  if (targetSpace) toTarget = targetSpace->worldTransform().inverted() * toTarget;
  Rect own = contentBounds();
  Rect r;
  if (!own.empty()) r = toTarget.mapRect(own);
  if (auto* c = asContainer()) {
    for (int i = 0; i < c->numChildren(); ++i) {
      const DisplayObject* ch = c->childAt(i);
      r = r.united(boundsThrough(*ch, toTarget * ch->transform()));
    }
  }
  return r;
}

// Measured in the parent's space, so scale and rotation count. Without a parent the object's own
// transform gives the same measure.
double DisplayObject::width() const { return parent_ ? getBounds(parent_).width : boundsThrough(*this, transform()).width; }
double DisplayObject::height() const { return parent_ ? getBounds(parent_).height : boundsThrough(*this, transform()).height; }

// Divides by the unscaled width: content 50 wide set to 100 gets scaleX 2, whatever the scale was
// before. Empty content has no width to scale and is left alone.
void DisplayObject::setWidth(double w) {
  double own = getBounds(this).width;
  if (own > 0 && std::isfinite(w)) setScaleX(w / own);
}
void DisplayObject::setHeight(double h) {
  double own = getBounds(this).height;
  if (own > 0 && std::isfinite(h)) setScaleY(h / own);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool shapeFlag) const {
  // The box test also counts hidden objects and empty corners; the shape test below does not.
  if (!shapeFlag) return getBounds(nullptr).contains(stagePoint);
  // shapeHit() expects the point in the parent's space, so only the ancestors' transforms are
  // undone here.
  Affine parentWorld = parent_ ? parent_->worldTransform() : Affine{};
  return shapeHit(*this, parentWorld.inverted().apply(stagePoint));
}

// ---- Listeners ----

void DisplayObject::addListener(EventType type, const Owner* owner, HandlerKey key, EventHandler fn) {
  if (!fn) return;
  if (!listeners_) listeners_ = std::make_unique<ListenerTable>();
  for (auto& l : listeners_->list) {
    // The same type, owner and key register once; a repeated call is ignored. A removed or expired
    // entry does not block a new one.
    if (!l->removed && !l->expired() && l->type == type && l->owner == owner && l->key == key) return;
  }
  auto l = std::make_shared<Listener>();
  l->type = type;
  l->owner = owner;
  // Lets notify() detect that the owner is gone without touching the owner pointer.
  if (owner) l->life = owner->lifetime();
  l->key = std::move(key);
  l->fn = std::move(fn);
  listeners_->list.push_back(std::move(l));
}

// Marks entries instead of erasing them, so a notify() in progress keeps its positions and skips
// the removed ones.
void DisplayObject::removeListener(EventType type, const Owner* owner, const HandlerKey& key) {
  if (!listeners_) return;
  for (auto& l : listeners_->list) {
    if (!l->removed && l->type == type && l->owner == owner && l->key == key) {
      l->removed = true;
      listeners_->dirty = true;
    }
  }
  listeners_->compact();
}

// A null owner removes the listeners of all owners.
void DisplayObject::removeAllListeners(const Owner* owner) {
  if (!listeners_) return;
  for (auto& l : listeners_->list) {
    if (!owner || l->owner == owner) {
      l->removed = true;
      listeners_->dirty = true;
    }
  }
  listeners_->compact();
}

bool DisplayObject::hasListener(EventType type) const {
  if (!listeners_) return false;
  for (auto& l : listeners_->list)
    if (l->type == type && !l->removed && !l->expired()) return true;
  return false;
}

void DisplayObject::notify(Event& e) {
  if (!listeners_) return;
  auto life = lifetime();
  ListenerTable& table = *listeners_;
  ++table.dispatching;
  // Fixed before the loop, so listeners added by a handler first hear the next event.
  const std::size_t n = table.list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // This copy keeps the listener alive while its function runs, even if the handler changes the
    // list.
    std::shared_ptr<Listener> l = table.list[i];
    if (l->removed || l->type != e.type) continue;
    if (l->expired()) {
      l->removed = true;
      table.dirty = true;
      continue;
    }
    e.currentTarget = this;
    l->fn(e);
    // The listener table died with the object, so not even the dispatch count may be touched.
    if (life.expired()) return;  // destroyed by its own handler
  }
  // Lowered before compact(), so that this dispatch no longer counts as running when the list is
  // cleaned up.
  --table.dispatching;
  table.compact();
}

// ---- Dragging and timers ----

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  if (!stage_) {
    trace("startDrag on '" + name_ + "' ignored: not on the stage");
    return;
  }
  stage_->startDrag(*this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
  // Leaves a drag of another object running.
  if (stage_ && stage_->dragged() == this) stage_->stopDrag();
}

TimerId DisplayObject::setTimeout(std::int64_t ms, std::function<void()> fn) {
  // Timers belong to the stage, so without one the function is dropped and 0 returned.
  if (!stage_) {
    trace("setTimeout on '" + name_ + "' ignored: not on the stage");
    return 0;
  }
  return stage_->setTimeout(*this, ms, std::move(fn));
}

TimerId DisplayObject::setInterval(std::int64_t ms, std::function<void()> fn) {
  if (!stage_) {
    trace("setInterval on '" + name_ + "' ignored: not on the stage");
    return 0;
  }
  return stage_->setInterval(*this, ms, std::move(fn));
}

void DisplayObject::setStageRecursive(Stage* stage) {
  // Stopping early relies on a subtree sharing one stage pointer, which insert() and detach()
  // maintain by passing changes down from the top.
  if (stage_ == stage) return;
  stage_ = stage;
  if (auto* c = asContainer())
    for (auto& ch : c->children_) ch->setStageRecursive(stage);
}

}  // namespace mv::stage
