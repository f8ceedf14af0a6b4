#include "game21/start_words.hpp"

#include "mv/framework/module_root.hpp"
#include "mv/framework/ui_clips.hpp"

namespace game21 {

void StartWordsMc::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    show();
    // getAccess follows the module's load in the same turn; a delay of the clip's own sees it.
    setTimeout(1, [this] { show(); });
  });
}

void StartWordsMc::show() {
  if (mv::framework::ModuleRoot* r = mv::framework::findRoot(this)) mv::framework::showLanguage(*this, r->languge);
}

}  // namespace game21
