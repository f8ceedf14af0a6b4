#pragma once
// What the hub's pause, close and save steps need of a loaded game module. The module host puts
// one in place while a module is loaded (HubRoot::setLoadedModule).
#include "mv/amf/object.hpp"

namespace mv::hub {

class HostedModule {
 public:
  virtual ~HostedModule() = default;
  // The controller's `pausevar`: while true the game's clock does not count.
  virtual void setPaused(bool paused) = 0;
  // The controller's `soundreset()`: resumes the clock unless the game's own pause panel is open.
  virtual void soundreset() = 0;
  // The controller's record (`gameMc.sharedobj.data`), held by reference.
  virtual amf::ObjectPtr record() = 0;
};

}  // namespace mv::hub
