#pragma once
// What the hub gets from the program that runs it: settings, the data folder, the stage's
// lifecycle and the outside services. Shared by HubRoot and the hub's bound clip classes.
#include <filesystem>
#include <memory>

#include "mv/amf/file_system.hpp"
#include "mv/hub/services/browser.hpp"
#include "mv/hub/services/services.hpp"
#include "mv/hub/settings.hpp"

namespace mv::stage {
class Lifecycle;
class Stage;
}  // namespace mv::stage

namespace mv::hub {

class HubRoot;

struct HubServices {
  std::shared_ptr<services::AdService> ads;
  std::shared_ptr<services::RatingPrompt> rating;
  std::shared_ptr<services::PushService> push;
  std::shared_ptr<services::SocialService> social;
  std::shared_ptr<services::BrowserOpener> browser;

  // Missing services become the desktop stand-ins (the browser: the desktop opener).
  void fillDefaults();
};

struct HubContext {
  HubSettings settings;
  std::filesystem::path dataDir;
  stage::Stage* stage = nullptr;
  stage::Lifecycle* lifecycle = nullptr;
  amf::FileSystem* files = &amf::systemFileSystem();
  HubServices services;
  HubRoot* hub = nullptr;  // set while the hub root exists
};

}  // namespace mv::hub
