#pragma once
// Named roots that mv-run can play against besides a library symbol: `mv-run --hub` asks the
// provider registered as "hub" for its setup. A library registers from a static object:
//
//   static mv::testing::RootProviderRegistration hub{{"hub", "the hub on a fresh data folder",
//       [](mv::testing::Driver& d) -> std::shared_ptr<void> { ... }}};
//
// and links into mv-run with mv_run_add_provider(<target>) in its CMakeLists.txt.
#include <string>
#include <string_view>
#include <vector>

#include "mv/testing/driver.hpp"

namespace mv::testing {

struct RootProvider {
  std::string name;   // the option is --<name>
  std::string help;   // one line for --help
  Driver::Setup setup;
};

void registerRootProvider(RootProvider provider);  // replaces one of the same name
const RootProvider* findRootProvider(std::string_view name);
const std::vector<RootProvider>& rootProviders();

struct RootProviderRegistration {
  explicit RootProviderRegistration(RootProvider provider) { registerRootProvider(std::move(provider)); }
};

}  // namespace mv::testing
