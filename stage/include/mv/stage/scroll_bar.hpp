#pragma once
// A vertical or horizontal scroll bar: a track and a thumb dragged along it. The position is a
// fraction 0..1; the change callback runs when the user moves the thumb (not for setFraction).
#include <functional>

#include "mv/stage/container.hpp"

namespace mv::stage {

class Picture;

class ScrollBar : public Container {
 public:
  enum class Orientation { Vertical, Horizontal };
  struct Look {
    double length = 200;     // along the track
    double thickness = 16;   // across it
    double thumbLength = 40;
    std::uint32_t trackColor = 0x40000000;
    std::uint32_t thumbColor = 0xff8a8a8a;
  };

  explicit ScrollBar(Orientation orientation = Orientation::Vertical);
  ScrollBar(Orientation orientation, Look look);

  double fraction() const { return fraction_; }
  void setFraction(double f);  // clamped to 0..1
  void onChange(std::function<void(double)> fn) { onChange_ = std::move(fn); }

  DisplayObject& track() const { return *track_; }
  DisplayObject& thumb() const { return *thumb_; }

 private:
  void pressTrack(Event& e);
  void pressThumb(Event& e);
  void thumbMoved(Event& e);
  void placeThumb();
  double travel() const { return look_.length - look_.thumbLength; }

  Orientation orientation_;
  Look look_;
  double fraction_ = 0;
  std::function<void(double)> onChange_;
  InteractiveObject* track_ = nullptr;
  Container* thumb_ = nullptr;
};

}  // namespace mv::stage
