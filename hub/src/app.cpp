/*
 * Brings the hub up on a stage: it loads the asset pack, fills a shared context with settings and
 * services, registers the hub's classes and puts the root clip on the stage. The order matters.
 * The pack's library and the class bindings must be in place before the HubRoot symbol is created,
 * and the context must be complete before the clip is added, because adding it runs the start-up
 * script. A failure gives null, with a message if the caller passed a place for one.
 */
#include "mv/hub/app.hpp"

#include <system_error>

#include "mv/hub/hub_clips.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/stage.hpp"

namespace mv::hub {

void HubServices::fillDefaults() {
  if (!ads) ads = std::make_shared<services::NullAdService>();
  if (!rating) rating = std::make_shared<services::NullRatingPrompt>();
  if (!push) push = std::make_shared<services::NullPushService>();
  if (!social) social = std::make_shared<services::NullSocialService>();
  if (!browser) browser = std::make_shared<services::DesktopBrowserOpener>();
}

std::filesystem::path HubApp::defaultPack() {
  std::error_code ec;
  // On Linux this link names the running program, so the pack is found beside it whatever the
  // working directory is; that directory serves only when the link can't be read.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::current_path() : exe.parent_path()) / "packs" / "hub.pack";
}

std::unique_ptr<HubApp> HubApp::start(stage::Stage& stage, stage::Lifecycle& lifecycle, HubOptions options,
                                      std::string* error) {
  auto fail = [&](std::string message) -> std::unique_ptr<HubApp> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  std::filesystem::path packFile = options.pack.empty() ? defaultPack() : options.pack;
  auto library = stage::Library::fromPackFile(packFile);
  if (!library) return fail(library.error().message());

  std::unique_ptr<HubApp> app(new HubApp());
  app->stage_ = &stage;
  app->library_ = *library;
  app->context_ = std::make_shared<HubContext>();
  HubContext& c = *app->context_;
  c.settings = std::move(options.settings);
  c.dataDir = std::move(options.dataDir);
  c.stage = &stage;
  c.lifecycle = &lifecycle;
  if (options.files) c.files = options.files;
  c.services = std::move(options.services);
  // Runs after the move, so it replaces just the services the caller left null.
  c.services.fillDefaults();

  stage.addSource(app->library_);
  registerHubClasses(stage, *app->library_, app->context_);
  std::unique_ptr<stage::Clip> clip = stage.createSymbol("HubRoot");
  // Taken while the clip is still owned here; ownership then passes to the stage and root_ merely
  // points at it.
  auto* root = dynamic_cast<HubRoot*>(clip.get());
  if (!root) return fail(packFile.string() + " has no HubRoot symbol bound to its class");
  clip->setName("HubRoot");
  app->root_ = root;
  stage.root().addChild(std::move(clip));  // start-up runs here, in the title's frame script
  return app;
}

HubApp::~HubApp() {
  if (context_ && context_->lifecycle) context_->lifecycle->setHandlers({});
}

}  // namespace mv::hub
