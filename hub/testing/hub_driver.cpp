/*
 * Puts the real hub on the test driver and lets test scripts check what it saved. hubSetup() makes
 * the function that starts the app, and the registrations at the end offer it as the "hub" root
 * along with the "expect save" command. That command reads the save file through savedValue() and
 * compares the text from describe() with the expected word.
 */
#include "mv/hub/testing/hub_driver.hpp"

#include <cmath>
#include <cstdio>

#include "mv/amf/object.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/amf/value_file.hpp"
#include "mv/testing/root_providers.hpp"
#include "mv/testing/script.hpp"

namespace mv::hub::testing {

using mv::testing::Driver;
using mv::testing::DriverError;

Driver::Setup hubSetup(HubDriverOptions options) {
  // The options are captured by value and copied on each call, so the same setup can start the hub
  // more than once.
  return [options](Driver& d) -> std::shared_ptr<void> {
    HubOptions o;
    o.dataDir = d.dataDir();
    o.settings = options.settings;
    o.files = options.files;
    o.services = options.services;
    // Replaces whatever browser the services carried, so links end in a recorder.
    o.services.browser = options.browser ? options.browser : std::make_shared<services::RecordingBrowserOpener>();
    std::string error;
    std::unique_ptr<HubApp> app = HubApp::start(d.stage(), d.lifecycle(), std::move(o), &error);
    if (!app) throw DriverError("cannot start the hub: " + error);
    return std::shared_ptr<HubApp>(std::move(app));
  };
}

HubRoot& hubRoot(Driver& driver) {
  // An object found under that name but of another type also counts as missing.
  auto* root = dynamic_cast<HubRoot*>(driver.find("HubRoot"));
  if (!root) throw DriverError("no HubRoot on the stage");
  return *root;
}

amf::Value savedValue(const std::filesystem::path& dataDir, std::string_view path, std::string_view file) {
  amf::ReadOptions options;
  options.keepAsideBad = false;  // a test only looks
  amf::ReadResult read = amf::readValueFile(dataDir / file, options);
  if (!read.ok()) return {};
  amf::Value v = read.value;
  // Takes one key per round: "completed.Game5" fetches "completed" from the root, then "Game5"
  // from that object. An empty path returns the root value itself.
  while (!path.empty()) {
    std::size_t dot = path.find('.');
    std::string_view key = path.substr(0, dot);
    amf::ObjectPtr o = v.asObject();
    if (!o) return {};
    v = o->get(key);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return v;
}

std::string describe(const amf::Value& value) {
  switch (value.type()) {
    case amf::Type::Undefined: return "undefined";
    case amf::Type::Null: return "null";
    case amf::Type::Boolean: return value.asBool() ? "true" : "false";
    case amf::Type::Integer: return std::to_string(value.asInt());
    case amf::Type::Double: {
      double d = value.asDouble();
      // Whole numbers print without a fraction, so 5.0 reads "5". The size limit keeps the cast in
      // range and sends infinity to the general format, as the first test does for NaN.
      if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.17g", d);
      return buf;
    }
    case amf::Type::String: return value.stringRef();
    default: return std::string(amf::typeName(value.type()));
  }
}

namespace {

mv::testing::RootProviderRegistration hubProvider{
    {"hub", "the hub on the data folder (--data-dir), starting on its title", hubSetup()}};

mv::testing::CommandRegistration expectSave{
    {"expect save", "KEY VALUE",
     "the save file holds VALUE under KEY (a dotted path: completed.Game5; VALUE undefined = missing)", 2, 2, true,
     nullptr, [](mv::testing::RunContext& c, const std::vector<std::string>& a) {
       // The comparison is between texts, so a saved number 5 and a saved string "5" both match 5.
       std::string got = describe(savedValue(c.driver.dataDir(), a[0]));
       if (got != a[1])
         throw mv::testing::StepFailure("save file holds " + a[0] + " = " + got + ", not " + a[1]);
     }}};

}  // namespace

}  // namespace mv::hub::testing
