// Pointer and keyboard input of the stage: hit testing, dispatch with bubbling, hover, click,
// dragging and the keyboard focus.
#include <algorithm>

#include "mv/stage/picture.hpp"
#include "mv/stage/stage.hpp"
#include "runtime.hpp"

namespace mv::stage {
namespace {

// The deepest object whose own content takes the point, walking children from the top down.
// Coordinates travel as two scalars: a packed point costs a store-forwarding stall per object.
const DisplayObject* hitLeaf(const DisplayObject& node, double px, double py) {
  if (!node.visible()) return nullptr;
  const Affine& m = node.inverseTransform();
  const double qx = m.a * px + m.c * py + m.tx, qy = m.b * px + m.d * py + m.ty;
  if (node.isContainer()) {
    const auto& c = static_cast<const Container&>(node);
    // Taking no pointer input and hiding its children from it, the subtree lets hits through to
    // what lies beneath (the pass-through overlay of timeline runtimes).
    if (!c.mouseChildren() && !c.takesPointer()) return nullptr;
    const Rect& b = c.subtreeBounds();
    if (!(qx >= b.x && qy >= b.y && qx < b.right() && qy < b.bottom())) return nullptr;  // nothing below
    if (c.clipRect() && !c.clipRect()->contains({qx, qy})) return nullptr;
    for (int i = c.numChildren() - 1; i >= 0; --i)
      if (const DisplayObject* hit = hitLeaf(*c.childAt(i), qx, qy)) return hit;
    return nullptr;
  }
  if (node.kind() == DisplayObject::Kind::Picture) {  // the common leaf, without virtual calls
    const auto& pic = static_cast<const Picture&>(node);
    return pic.hitEnabled() && pic.Picture::hitsContent({qx, qy}) ? &node : nullptr;
  }
  return node.pointerHittable() && node.hitsContent({qx, qy}) ? &node : nullptr;
}

}  // namespace

DisplayObject* Stage::hitTarget(Point p) const {
  const DisplayObject* leaf = hitLeaf(*root_, p.x, p.y);
  if (!leaf) return nullptr;
  // A container with mouseChildren off takes hits for its whole subtree (the topmost one wins);
  // then the nearest object that takes pointer input is the target.
  const DisplayObject* target = leaf;
  for (const Container* a = leaf->parent(); a; a = a->parent())
    if (!a->mouseChildren()) target = a;
  while (target && !target->takesPointer()) target = target->parent();
  if (target == root_.get()) return nullptr;
  return const_cast<DisplayObject*>(target);
}

void Stage::dispatch(DisplayObject* target, EventType type, Point p) {
  if (!target) target = root_.get();
  // The path is fixed before any handler runs; objects removed meanwhile are still alive (they
  // wait for the end of the call) but a destroyed one is skipped.
  std::vector<Weak<DisplayObject>> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.emplace_back(o);
  Event e;
  e.type = type;
  e.target = target;
  e.stagePoint = p;
  e.localPoint = target->globalToLocal(p);
  for (auto& w : path) {
    DisplayObject* o = w.get();
    if (!o) continue;
    o->notify(e);
    if (e.propagationStopped()) break;
  }
}

void Stage::updateHover(DisplayObject* target) {
  DisplayObject* old = hover_.get();
  if (old == target) return;
  hover_ = target;
  touch();  // the cursor may change
  if (old && old->stage() == this) dispatch(old, EventType::PointerOut, pointer_);
  if (target && target->stage() == this) dispatch(target, EventType::PointerOver, pointer_);
}

void Stage::pointerMove(Point p) {
  detail::CallScope scope;
  pointer_ = p;
  pointerInside_ = true;
  moveDragged();
  DisplayObject* t = hitTarget(p);
  updateHover(t);
  dispatch(t, EventType::PointerMove, p);
}

void Stage::pointerDown(Point p) {
  detail::CallScope scope;
  pointer_ = p;
  pointerInside_ = true;
  DisplayObject* t = hitTarget(p);
  updateHover(t);
  press_ = t ? t : root_.get();
  TextField* field = t && t->kind() == DisplayObject::Kind::TextField ? static_cast<TextField*>(t) : nullptr;
  setFocus(field && field->isInput() ? field : nullptr);
  dispatch(t, EventType::PointerDown, p);
}

void Stage::pointerUp(Point p) {
  detail::CallScope scope;
  pointer_ = p;
  moveDragged();
  DisplayObject* t = hitTarget(p);
  DisplayObject* pressed = press_.get();
  press_.reset();
  dispatch(t, EventType::PointerUp, p);
  if (pressed && pressed == (t ? t : root_.get()) && pressed->stage() == this)
    dispatch(pressed, EventType::Click, p);
  endDrag(true);
}

void Stage::pointerLeave() {
  detail::CallScope scope;
  pointerInside_ = false;
  press_.reset();
  updateHover(nullptr);
  dispatch(root_.get(), EventType::StageLeave, pointer_);
  endDrag(true);
}

void Stage::pointerCancel() {
  detail::CallScope scope;
  press_.reset();
  updateHover(nullptr);
  endDrag(true);
}

bool Stage::wantsHandCursor() const {
  const DisplayObject* o = hover_.get();
  if (!o || o->stage() != this) return false;
  for (; o; o = o->parent()) {
    auto* io = dynamic_cast<const InteractiveObject*>(o);
    if (io && io->buttonMode() && io->mouseEnabled()) return true;
  }
  return false;
}

// ---- Dragging ----

void Stage::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) {
  drag_.object = &object;
  drag_.bounds = bounds;
  Point inParent = object.parent() ? object.parent()->globalToLocal(pointer_) : pointer_;
  drag_.offset = lockCenter ? Point{} : Point{object.x() - inParent.x, object.y() - inParent.y};
  if (lockCenter) moveDragged();
}

void Stage::stopDrag() { drag_ = {}; }

void Stage::moveDragged() {
  DisplayObject* o = drag_.object.get();
  if (!o) return;
  if (o->stage() != this) {
    drag_ = {};
    return;
  }
  Point inParent = o->parent() ? o->parent()->globalToLocal(pointer_) : pointer_;
  double nx = inParent.x + drag_.offset.x, ny = inParent.y + drag_.offset.y;
  if (const auto& b = drag_.bounds) {
    nx = std::clamp(nx, std::min(b->x, b->right()), std::max(b->x, b->right()));
    ny = std::clamp(ny, std::min(b->y, b->bottom()), std::max(b->y, b->bottom()));
  }
  if (nx == o->x() && ny == o->y()) return;
  o->setPosition(nx, ny);
  Event e;
  e.type = EventType::DragMove;
  e.target = o;
  e.stagePoint = pointer_;
  e.localPoint = o->globalToLocal(pointer_);
  o->notify(e);
}

void Stage::endDrag(bool notify) {
  DisplayObject* o = drag_.object.get();
  drag_ = {};
  if (!notify || !o || o->stage() != this) return;
  Event e;
  e.type = EventType::DragEnd;
  e.target = o;
  e.stagePoint = pointer_;
  e.localPoint = o->globalToLocal(pointer_);
  o->notify(e);
}

// ---- Keyboard ----

void Stage::setFocus(TextField* field) {
  if (field && (!field->isInput() || field->stage() != this)) field = nullptr;
  TextField* old = focus_.get();
  if (old == field) return;
  focus_ = field;
  touch();
  if (old && old->stage() == this) {
    Event e;
    e.type = EventType::FocusOut;
    e.target = old;
    old->notify(e);
  }
  if (field && focus_.get() == field) {
    field->setCaret(field->length());
    Event e;
    e.type = EventType::FocusIn;
    e.target = field;
    field->notify(e);
  }
}

void Stage::textInput(std::string_view utf8) {
  detail::CallScope scope;
  TextField* f = focus_.get();
  if (!f || f->stage() != this) {
    focus_.reset();
    return;
  }
  if (f->insertText(utf8)) dispatch(f, EventType::Change, pointer_);
}

void Stage::keyDown(Key key) {
  detail::CallScope scope;
  TextField* f = focus_.get();
  if (!f || f->stage() != this) {
    focus_.reset();
    return;
  }
  bool changed = false;
  switch (key) {
    case Key::Enter:
      if (f->style().multiline) changed = f->insertText("\n");
      if (changed) dispatch(f, EventType::Change, pointer_);
      if (focus_.get() == f) dispatch(f, EventType::TextEnter, pointer_);
      return;
    case Key::Backspace:
      changed = f->backspace();
      break;
    case Key::Delete:
      changed = f->deleteForward();
      break;
    case Key::Left:
      f->setCaret(f->caret() - 1);
      break;
    case Key::Right:
      f->setCaret(f->caret() + 1);
      break;
    case Key::Home:
      f->setCaret(0);
      break;
    case Key::End:
      f->setCaret(f->length());
      break;
    case Key::Escape:
      setFocus(nullptr);
      break;
  }
  if (changed) dispatch(f, EventType::Change, pointer_);
}

}  // namespace mv::stage
