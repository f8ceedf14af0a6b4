#pragma once
// The hub's self-contained clips: link buttons, the social popup, language texts that pick their
// frame when put on screen, and decorative clips that let taps through.
#include <memory>
#include <string>

#include "mv/hub/hub_context.hpp"
#include "mv/stage/clip.hpp"

namespace mv::stage {
class Library;
class Stage;
}  // namespace mv::stage

namespace mv::hub {

// A symbol "Link<row>" ("LinkO1", "LinkA7", "LinkS2"): a click opens the row's page.
class LinkButton : public stage::Clip {
 public:
  explicit LinkButton(std::shared_ptr<HubContext> context) : context_(std::move(context)) {}
  void onConstructed() override;
  std::string row() const;
  // The address the button opens now ("" when it has none).
  std::string address() const;
  void onClick();

 private:
  std::shared_ptr<HubContext> context_;
};

// `socialPopUps`: frame 1 hides it and wires its close button; frame 2 returns to frame 1.
class SocialPopUpMc : public stage::Clip {
 public:
  void onConstructed() override;
  void closeFun();
};

// A language text "text.<key>": when put on screen it shows the hub's current language
// (frame 1 while the hub has none yet).
class LangFrameMc : public stage::Clip {
 public:
  explicit LangFrameMc(std::shared_ptr<HubContext> context) : context_(std::move(context)) {}
  void onConstructed() override;

 private:
  std::shared_ptr<HubContext> context_;
};

// Decorative clips that take no taps: stopped with children off, stopped with only itself off,
// or playing with only itself off.
class PassThroughMc : public stage::Clip {
 public:
  enum class Form { StillAll, StillSelf, Playing };
  explicit PassThroughMc(Form form) : form_(form) {}
  void onConstructed() override;

 private:
  Form form_;
};

// Binds HubRoot and the clip classes above to the hub library's symbols on `stage`.
void registerHubClasses(stage::Stage& stage, const stage::Library& library,
                        const std::shared_ptr<HubContext>& context);

}  // namespace mv::hub
