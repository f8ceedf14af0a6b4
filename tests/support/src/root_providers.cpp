/*
 * Keeps one process-wide list of root providers with unique names; registering a known name
 * replaces its entry in place.
 */
#include "mv/testing/root_providers.hpp"

namespace mv::testing {

namespace {
std::vector<RootProvider>& registry() {
  static std::vector<RootProvider> providers;
  return providers;
}
}  // namespace

void registerRootProvider(RootProvider provider) {
  for (RootProvider& p : registry()) {
    if (p.name == provider.name) {
      p = std::move(provider);
      return;
    }
  }
  registry().push_back(std::move(provider));
}

// The pointer refers into the vector, so a later registration can invalidate it.
const RootProvider* findRootProvider(std::string_view name) {
  for (const RootProvider& p : registry())
    if (p.name == name) return &p;
  return nullptr;
}

const std::vector<RootProvider>& rootProviders() { return registry(); }

}  // namespace mv::testing
