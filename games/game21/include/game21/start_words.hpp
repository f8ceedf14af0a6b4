#pragma once
// The start screen's title: the start view is shown when the module loads, before getAccess hands
// over the hub's language, so the title takes the language again once the hub has bound the module.
#include "mv/stage/clip.hpp"

namespace game21 {

class StartWordsMc : public mv::stage::Clip {
 protected:
  void onConstructed() override;

 private:
  void show();
};

}  // namespace game21
