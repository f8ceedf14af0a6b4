#pragma once
// Every outside address and identifier the hub uses. The defaults are placeholders on reserved
// names; a build for release, a test or `--asset-host` overrides them.
#include <array>
#include <string>
#include <string_view>

#include "mv/hub/economy/economy_host.hpp"

namespace mv::hub {

struct HubSettings {
  // HTTPS host serving the fetched modules and the version file; ends with '/'.
  std::string assetHost = "https://assets.example.invalid/";
  // Folder of the fetched modules on the asset host; ends with '/'.
  std::string remoteAssetFolder = "https://assets.example.invalid/mirevault/modules/";
  std::string moduleExtension = ".mvm";

  // The application in the store (_appId, _urlStr).
  std::string storeAppId = "invalid.example.mirevault";
  std::string storePage = "https://store.example.invalid/apps/invalid.example.mirevault";
  // O2: the same page, held by its button.
  std::string storePageCopy = "https://store.example.invalid/apps/invalid.example.mirevault";
  // A1..A16: the maker's other apps.
  std::array<std::string, 16> otherAppPages = makeOtherAppPages();
  // S1..S3.
  std::string twitterPage = "https://social.example.invalid/twitter/mirevault";
  std::string googlePage = "https://social.example.invalid/google/mirevault";
  std::string facebookPage = "https://social.example.invalid/facebook/mirevault";

  // Ad units, push and social accounts.
  std::string bannerAdUnit = "example-banner-unit";
  std::string fullScreenAdUnit = "example-fullscreen-unit";
  std::string videoAdUnit = "example-video-unit";
  std::string pushAppId = "example-push-app";
  std::string pushProjectNumber = "000000000000";
  std::string facebookAppId = "000000000000000";
  std::string shareImageUrl = "https://assets.example.invalid/mirevault/share.png";

  double inactivitySeconds = 40;

  // Time server, walkthrough and promotion pages, request limits.
  economy::EconomySettings economy;

  // Moves every address on the asset host to `host` (a trailing '/' is added when missing).
  void setAssetHost(std::string_view host);
  // The address of link button `row` ("O2", "A1".."A16", "S1".."S3"); "" for an unknown row.
  // O1 is read from the hub at the moment of the click.
  std::string linkAddress(std::string_view row) const;

 private:
  static std::array<std::string, 16> makeOtherAppPages();
};

}  // namespace mv::hub
