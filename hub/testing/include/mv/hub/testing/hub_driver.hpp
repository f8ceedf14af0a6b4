#pragma once
// The real hub on the headless driver: its stage, its data folder and its lifecycle.
#include <memory>
#include <string>

#include "mv/amf/file_system.hpp"
#include "mv/amf/value.hpp"
#include "mv/hub/app.hpp"
#include "mv/hub/services/browser.hpp"
#include "mv/testing/driver.hpp"

namespace mv::hub::testing {

// Settings whose asset host is a closed loopback port, so a test never reaches out of the machine.
inline HubSettings loopbackSettings() {
  HubSettings s;
  s.setAssetHost("https://127.0.0.1:9/");
  return s;
}

struct HubDriverOptions {
  HubSettings settings = loopbackSettings();
  amf::FileSystem* files = nullptr;  // null: the system's files
  // Records what link buttons open; a new one when null (tests never start a browser).
  std::shared_ptr<services::RecordingBrowserOpener> browser;
  HubServices services;
};

// A setup for Driver::start: the hub on the driver's stage. restart() starts it again on the
// same data folder.
mv::testing::Driver::Setup hubSetup(HubDriverOptions options = {});

// The HubRoot on the driver's stage; throws DriverError when there is none.
HubRoot& hubRoot(mv::testing::Driver& driver);

// The value under a dotted key path ("tcoin", "completed.Game5") of the save file in the data
// folder; undefined when the file, an object on the way or the key is missing.
amf::Value savedValue(const std::filesystem::path& dataDir, std::string_view path,
                      std::string_view file = kSaveFileName);
// A value as `expect save` writes it: true/false, a number, the text, "null", "undefined",
// or the type name of anything complex.
std::string describe(const amf::Value& value);

}  // namespace mv::hub::testing
