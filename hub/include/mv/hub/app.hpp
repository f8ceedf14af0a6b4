#pragma once
// Puts the hub on a stage: loads the hub pack, binds its classes, creates HubRoot and subscribes
// it to the lifecycle. The desktop program, the headless driver, mv-run and the bench use it.
#include <filesystem>
#include <memory>
#include <string>

#include "mv/hub/hub_context.hpp"
#include "mv/hub/hub_root.hpp"

namespace mv::stage {
class Lifecycle;
class Library;
class Stage;
}  // namespace mv::stage

namespace mv::hub {

struct HubOptions {
  std::filesystem::path dataDir;  // required
  std::filesystem::path pack;     // empty: packs/hub.pack beside the program
  HubSettings settings;
  amf::FileSystem* files = nullptr;  // null: the system's files
  HubServices services;              // missing ones: the desktop stand-ins
};

class HubApp {
 public:
  // Null with `error` set when the pack cannot be loaded or has no HubRoot.
  static std::unique_ptr<HubApp> start(stage::Stage& stage, stage::Lifecycle& lifecycle, HubOptions options,
                                       std::string* error = nullptr);
  ~HubApp();

  HubRoot& root() const { return *root_; }
  HubContext& context() const { return *context_; }

  // packs/hub.pack beside the running program.
  static std::filesystem::path defaultPack();

 private:
  HubApp() = default;
  std::shared_ptr<HubContext> context_;
  std::shared_ptr<stage::Library> library_;
  HubRoot* root_ = nullptr;
  stage::Stage* stage_ = nullptr;
};

}  // namespace mv::hub
