/*
 * Connects a game module to the hub that hosts it and registers the framework's clip classes by
 * name. The root's first frame sets defaults, and getAccess() later replaces them with the hub's
 * language, options and data before it starts the controller. The controller is looked up by its
 * instance name each time rather than stored, so each use has to allow for its absence. The hub is
 * kept as a plain pointer, and that pointer still being null marks the first hand-over.
 */
#include "mv/framework/module_root.hpp"

#include "mv/framework/controller.hpp"
#include "mv/framework/ui_clips.hpp"

namespace mv::framework {

void ModuleRoot::onConstructed() {
  addFrameScript(1, [this] {
    stop();
    ycon = true;
    bbj = amf::Object::create();
    languge = "english";
  });
}

GameController* ModuleRoot::controller() const { return getChild<GameController>("gameMc"); }

contract::GameController* ModuleRoot::gameMc() { return controller(); }

namespace {

// The language-framed clips already on a view show `language`.
void localiseShown(stage::DisplayObject& node, std::string_view language) {
  // The search ends at a language-framed clip; its own children are not visited.
  if (auto* framed = dynamic_cast<LangFrameMc*>(&node)) return showLanguage(*framed, language);
  if (auto* c = node.asContainer())
    for (int i = 0; i < c->numChildren(); ++i) localiseShown(*c->childAt(i), language);
}

}  // namespace

void ModuleRoot::getAccess(contract::Hub& hub, amf::ObjectPtr options, std::string_view language) {
  // The start view was made before the hub named the language: the first hand-over sends its
  // texts to it. Later hand-overs (a language changed in the game) leave shown texts as they are.
  const bool first = parentContainer == nullptr;
  // Set before the start view is localised, since localiseShown() is given this value.
  languge = std::string(language);
  if (first)
    if (GameController* c = controller()) localiseShown(*c, languge);
  parentContainer = &hub;
  obj = std::move(options);
  ycon = true;
  hub.responseFun();
  bbj = hub.Game(WalkThrough_url_no);
  // A null answer becomes an empty object, so bbj can be read without a null test after the
  // hand-over.
  if (!bbj) bbj = amf::Object::create();
  // Comes last, so that the controller starts with hub, options, language and bbj all in place.
  if (GameController* c = controller()) c->call();
}

void registerFrameworkClasses(stage::Registry& registry, stage::Registry::Scope scope) {
  auto reg = [&](const char* name, stage::ClipFactory f) { registry.registerClass(name, std::move(f), scope); };
  reg("PausePanelMc", [] { return std::make_unique<PausePanelMc>(); });
  reg("LangButtonMc", [] { return std::make_unique<LangButtonMc>(); });
  reg("ShareButtonMc", [] { return std::make_unique<ShareButtonMc>(); });
  reg("LangFrameMc", [] { return std::make_unique<LangFrameMc>(); });
  reg("WalkthroughButtonMc", [] { return std::make_unique<WalkthroughButtonMc>(); });
  reg("MainMenuButtonMc", [] { return std::make_unique<MainMenuButtonMc>(); });
  reg("RatingButtonMc", [] { return std::make_unique<RatingButtonMc>(); });
  // Four names share one class; 1 and 2 pass true to its constructor, 3 and 4 pass false.
  reg("ButtonModeMc1", [] { return std::make_unique<ButtonModeMc>(true); });
  reg("ButtonModeMc2", [] { return std::make_unique<ButtonModeMc>(true); });
  reg("ButtonModeMc3", [] { return std::make_unique<ButtonModeMc>(false); });
  reg("ButtonModeMc4", [] { return std::make_unique<ButtonModeMc>(false); });
  reg("PassThroughMc", [] { return std::make_unique<PassThroughMc>(); });
  reg("StartPopupMc", [] { return std::make_unique<StartPopupMc>(); });
  reg("ScrollbarMc", [] { return std::make_unique<ScrollbarMc>(); });
  registerHintClasses(registry, scope);
}

}  // namespace mv::framework
