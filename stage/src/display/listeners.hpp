#pragma once
// Listener storage of one display object. Entries are shared so a running handler survives its
// own removal; removed entries are compacted once no dispatch is running on the object.
#include <memory>
#include <vector>

#include "mv/stage/events.hpp"

namespace mv::stage {

struct Listener {
  EventType type;
  const Owner* owner;
  std::weak_ptr<const void> life;
  HandlerKey key;
  EventHandler fn;
  bool removed = false;
  bool expired() const { return owner && life.expired(); }
};

struct ListenerTable {
  std::vector<std::shared_ptr<Listener>> list;
  int dispatching = 0;
  bool dirty = false;

  void compact() {
    if (dispatching > 0 || !dirty) return;
    std::erase_if(list, [](auto& l) { return l->removed || l->expired(); });
    dirty = false;
  }
};

}  // namespace mv::stage
