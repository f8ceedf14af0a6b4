/*
 * Defines the small clip classes bound to the hub's artwork symbols and registers them with the
 * stage. Each sets itself up in a frame-1 script instead of its constructor, when the placed
 * instance already has its settings. The registered factories for the hub, the link buttons and
 * the language texts capture one shared context, through which those clips reach the hub, its
 * language and the settings.
 */
#include "mv/hub/hub_clips.hpp"

#include "mv/hub/hub_root.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"

namespace mv::hub {

using stage::Clip;
using stage::EventType;

// ---- Link buttons -----------------------------------------------------------------------------

std::string LinkButton::row() const {
  // The row is the rest of the symbol name: "LinkO1" gives "O1", and a name without the prefix
  // gives an empty row.
  const std::string& name = symbolName();
  return name.rfind("Link", 0) == 0 ? name.substr(4) : std::string();
}

std::string LinkButton::address() const {
  std::string r = row();
  // Row O1 follows the hub's own _urlStr while a hub exists and falls back to the settings
  // otherwise; other rows are looked up in the settings.
  if (r == "O1") return context_->hub ? context_->hub->_urlStr : context_->settings.storePage;
  return context_->settings.linkAddress(r);
}

void LinkButton::onConstructed() {
  addFrameScript(1, [this] {
    if (row().rfind('S', 0) == 0) setButtonMode(true);
    addEventListener(EventType::Click, this, &LinkButton::onClick);
  });
}

void LinkButton::onClick() {
  if (context_->services.browser) context_->services.browser->open(address());
}

// ---- Social popup -----------------------------------------------------------------------------

void SocialPopUpMc::onConstructed() {
  addFrameScript(1, [this] {
    setVisible(false);
    if (auto* close = getChild<Clip>("mcClose")) close->addEventListener(EventType::Click, this, &SocialPopUpMc::closeFun);
  });
  // A jump to frame 2, as the game page makes after a language change, returns to frame 1, whose
  // script hides the popup.
  addFrameScript(2, [this] { gotoAndStop(1); });
}

void SocialPopUpMc::closeFun() { setVisible(false); }

// ---- Language texts ---------------------------------------------------------------------------

void LangFrameMc::onConstructed() {
  addFrameScript(1, [this] {
    if (context_->hub && !context_->hub->languge.empty()) gotoAndStop(context_->hub->languge);
  });
}

// ---- Pass-through clips -----------------------------------------------------------------------

void PassThroughMc::onConstructed() {
  // On its first frame: the placement's own settings are applied after construction.
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    // StillSelf leaves the children open to the mouse, while StillAll shuts them out too.
    if (form_ == Form::StillAll) setMouseChildren(false);
    if (form_ != Form::Playing) stop();
  });
}

void registerHubClasses(stage::Stage& stage, const stage::Library& library,
                        const std::shared_ptr<HubContext>& context) {
  stage.registerClass("HubRoot", [context] { return std::unique_ptr<Clip>(new HubRoot(context)); });
  stage.registerClass("LinkButton", [context] { return std::unique_ptr<Clip>(new LinkButton(context)); });
  stage.registerClass<SocialPopUpMc>("SocialPopUpMc");
  stage.registerClass("PassThroughStill", [] { return std::unique_ptr<Clip>(new PassThroughMc(PassThroughMc::Form::StillAll)); });
  stage.registerClass("PassThroughSelf", [] { return std::unique_ptr<Clip>(new PassThroughMc(PassThroughMc::Form::StillSelf)); });
  stage.registerClass("PassThroughPlaying", [] { return std::unique_ptr<Clip>(new PassThroughMc(PassThroughMc::Form::Playing)); });
  // Every text key gets its own symbol name, but all of them share one class, which only picks the
  // frame for the language.
  for (const std::string& key : library.textKeys())
    stage.registerClass(stage::languageTextSymbolName(key),
                        [context] { return std::unique_ptr<Clip>(new LangFrameMc(context)); });
}

}  // namespace mv::hub
