#pragma once
// Events and listener identity. A listener is keyed by (type, owner, handler): adding the same
// key twice keeps one, removal is exact, and a destroyed owner's listeners are never called.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "mv/stage/geometry.hpp"
#include "mv/stage/owner.hpp"

namespace mv::stage {

class DisplayObject;

enum class EventType : std::uint8_t {
  PointerDown,
  PointerUp,
  Click,        // up on the object the press started on
  PointerOver,  // the pointer moved onto the target
  PointerOut,   // the pointer moved off the target (or it left the stage)
  PointerMove,
  StageLeave,   // the pointer left the stage; sent to the root
  EnterFrame,   // every frame tick, to each listening object on the stage; does not bubble
  DragMove,     // the dragged object moved; to the dragged object only
  DragEnd,      // a drag ended by a release, the pointer leaving or a cancel; to the dragged object
  Change,       // a text field's text changed by typing; a scroll bar's fraction by the user
  TextEnter,    // Enter in a focused input field; bubbles from the field
  FocusIn,      // an input field got the keyboard focus; to the field
  FocusOut,     // an input field lost it; to the field
};

enum class Key { Enter, Backspace, Delete, Left, Right, Home, End, Escape };

struct Event {
  EventType type = EventType::PointerDown;
  DisplayObject* target = nullptr;         // the innermost object the event is about
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
  Point stagePoint;                        // pointer position, stage units
  Point localPoint;                        // the same point in the target's coordinates

  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

 private:
  bool stopped_ = false;
};

// The identity of a handler: a member-function pointer (by type and bytes) or an explicit name.
class HandlerKey {
 public:
  HandlerKey() = default;

  template <class C, class F>
  static HandlerKey member(F C::*handler) {
    using Ptr = F C::*;
    static_assert(sizeof(Ptr) <= kBytes, "member pointer too large");
    HandlerKey k;
    k.type_ = &typeid(Ptr);
    std::memcpy(k.bytes_.data(), &handler, sizeof(Ptr));
    return k;
  }
  static HandlerKey named(std::string_view name) {
    HandlerKey k;
    k.type_ = &typeid(std::string);
    k.name_ = name;
    return k;
  }

  bool operator==(const HandlerKey& o) const {
    return (type_ == o.type_ || (type_ && o.type_ && *type_ == *o.type_)) && bytes_ == o.bytes_ &&
           name_ == o.name_;
  }

 private:
  static constexpr std::size_t kBytes = 32;
  const std::type_info* type_ = nullptr;
  std::array<unsigned char, kBytes> bytes_{};
  std::string name_;
};

using EventHandler = std::function<void(Event&)>;

}  // namespace mv::stage
