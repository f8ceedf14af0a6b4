#pragma once
// The game module as the hub sees it: the root with getAccess, and its controller `gameMc`.
// Both are clips of the shared display runtime, so the hub adds the root to its container and
// reads the controller's label, visibility and children directly.
#include <string_view>

#include "mv/amf/object.hpp"
#include "mv/contract/hub.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/text_field.hpp"

namespace mv::contract {

// `sharedobj`: the controller's progress record lives in `data`.
struct SharedObject {
  amf::ObjectPtr data = amf::Object::create();
};

// The game controller `GameMc_<n>`, placed on the root as `gameMc`.
class GameController : public stage::Clip {
 public:
  // While true the game clock does not count. The hub sets it when it pauses.
  bool pausevar = false;
  // The record the module currently writes into; always an object.
  SharedObject sharedobj;

  // Resumes after the hub's pause popup: clears `pausevar` unless the game's own pause panel is open.
  virtual void soundreset() { pausevar = false; }
  // The coin text of the game screens, null where the current view has none.
  virtual stage::TextField* txtCoins() { return getChild<stage::TextField>("txtCoins"); }
};

// The module root `ModuleRoot`.
class ModuleRoot : public stage::Clip {
 public:
  // Binds the module to the hub. Safe to call again on any view: on the start view it offers the
  // saved game again, elsewhere only the language, the hub and the options change.
  virtual void getAccess(Hub& hub, amf::ObjectPtr options, std::string_view language) = 0;
  // The controller; present from the module's first frame.
  virtual GameController* gameMc() = 0;
};

}  // namespace mv::contract
