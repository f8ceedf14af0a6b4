/*
 * Builds a track and a thumb from solid pictures and keeps a fraction from 0 to 1 in step with the
 * thumb's place. A press on the track moves the thumb and then starts the same drag as a press on
 * the thumb, and drag moves are turned back into fractions. Changes made by the pointer are
 * reported through the callback and then a Change event, while setFraction moves the thumb without
 * either.
 */
#include "mv/stage/scroll_bar.hpp"

#include <algorithm>
#include <cmath>

#include "mv/stage/picture.hpp"

namespace mv::stage {

ScrollBar::ScrollBar(Orientation orientation) : ScrollBar(orientation, Look{}) {}

ScrollBar::ScrollBar(Orientation orientation, Look look) : orientation_(orientation), look_(look) {
  look_.length = std::max(look_.length, 1.0);
  // Needs the length raised to at least 1 first, since clamp requires its lower bound not to
  // exceed the upper.
  look_.thumbLength = std::clamp(look_.thumbLength, 1.0, look_.length);
  const bool vertical = orientation_ == Orientation::Vertical;
  auto size = [&](double along) {
    return vertical ? Point{look_.thickness, along} : Point{along, look_.thickness};
  };
  Point ts = size(look_.length), hs = size(look_.thumbLength);

  auto track = std::make_unique<Container>();
  track->setName("track");
  track->addChild(std::make_unique<Picture>(makeSolidImage(ts.x, ts.y, look_.trackColor)));
  track_ = addChild(std::move(track));

  auto thumb = std::make_unique<Container>();
  thumb->setName("thumb");
  thumb->setButtonMode(true);
  thumb->addChild(std::make_unique<Picture>(makeSolidImage(hs.x, hs.y, look_.thumbColor)));
  thumb_ = addChild(std::move(thumb));

  track_->addEventListener(EventType::PointerDown, this, &ScrollBar::pressTrack);
  thumb_->addEventListener(EventType::PointerDown, this, &ScrollBar::pressThumb);
  thumb_->addEventListener(EventType::DragMove, this, &ScrollBar::thumbMoved);
}

void ScrollBar::setFraction(double f) {
  // NaN would pass through clamp and never compare equal to the stored value, so non-finite input
  // becomes 0.
  f = std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
  if (f == fraction_) return;
  fraction_ = f;
  placeThumb();
}

void ScrollBar::placeThumb() {
  double along = fraction_ * travel();
  if (orientation_ == Orientation::Vertical)
    thumb_->setPosition(0, along);
  else
    thumb_->setPosition(along, 0);
}

void ScrollBar::pressThumb(Event& e) {
  e.stopPropagation();
  // The range has no extent across the bar, which keeps the thumb on its axis.
  Rect range = orientation_ == Orientation::Vertical ? Rect{0, 0, 0, travel()} : Rect{0, 0, travel(), 0};
  thumb_->startDrag(false, range);
}

void ScrollBar::pressTrack(Event& e) {
  // The thumb jumps to centre on the press, then follows the pointer.
  Point q = globalToLocal(e.stagePoint);
  // Half the thumb is taken off to centre it: a press at 50 with a thumb of 20 gives 40, and a
  // travel of 80 makes that 0.5.
  double along = (orientation_ == Orientation::Vertical ? q.y : q.x) - look_.thumbLength / 2;
  double f = travel() > 0 ? std::clamp(along / travel(), 0.0, 1.0) : 0.0;
  if (f != fraction_) {
    fraction_ = f;
    placeThumb();
    if (onChange_) onChange_(fraction_);
    Event change;
    change.type = EventType::Change;
    change.target = this;
    change.stagePoint = e.stagePoint;
    notify(change);
  }
  // Comes after the thumb has moved, because a drag keeps the offset between object and pointer
  // from its start.
  pressThumb(e);
}

void ScrollBar::thumbMoved(Event& e) {
  double along = orientation_ == Orientation::Vertical ? thumb_->y() : thumb_->x();
  double f = travel() > 0 ? std::clamp(along / travel(), 0.0, 1.0) : 0.0;
  if (f == fraction_) return;
  fraction_ = f;
  if (onChange_) onChange_(fraction_);
  Event change;
  change.type = EventType::Change;
  change.target = this;
  change.stagePoint = e.stagePoint;
  notify(change);
}

}  // namespace mv::stage
