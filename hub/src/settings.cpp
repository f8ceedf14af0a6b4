/*
 * Builds the hub's outside addresses: it moves those under the asset host to another host and
 * finds the page behind a link row's name.
 */
#include "mv/hub/settings.hpp"

#include <charconv>

namespace mv::hub {

std::array<std::string, 16> HubSettings::makeOtherAppPages() {
  std::array<std::string, 16> pages;
  for (std::size_t i = 0; i < pages.size(); ++i)
    pages[i] = "https://store.example.invalid/apps/invalid.example.app" + std::to_string(i + 1);
  return pages;
}

void HubSettings::setAssetHost(std::string_view host) {
  std::string h(host);
  if (h.empty() || h.back() != '/') h += '/';
  auto rebase = [&](std::string& address) {
    if (address.rfind(assetHost, 0) == 0) address = h + address.substr(assetHost.size());
  };
  rebase(remoteAssetFolder);
  rebase(shareImageUrl);
  rebase(economy.timeServer);
  // Replaced last, because rebase compares with the old host and cuts off its length; addresses
  // that do not start with it stay unchanged.
  assetHost = h;
}

std::string HubSettings::linkAddress(std::string_view row) const {
  if (row == "O2") return storePageCopy;
  if (row == "S1") return twitterPage;
  if (row == "S2") return googlePage;
  if (row == "S3") return facebookPage;
  if (row.size() >= 2 && row.size() <= 3 && row[0] == 'A') {
    // The whole rest must be a number: "A1" gives entry 0, while "A17" and "A1x" give an empty
    // address.
    int n = 0;
    auto [end, ec] = std::from_chars(row.data() + 1, row.data() + row.size(), n);
    if (ec == std::errc() && end == row.data() + row.size() && n >= 1 && n <= 16)
      return otherAppPages[static_cast<std::size_t>(n - 1)];
  }
  return {};
}

}  // namespace mv::hub
