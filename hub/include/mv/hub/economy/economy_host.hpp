#pragma once
// What the coin economy needs of the hub: its shared fields, the save object, the coin texts, the
// spinner, the running module's coin text and the pause hooks. HubRoot implements it through an
// adapter; tests use a fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "mv/amf/object.hpp"

namespace mv::stage {
class Clip;
}

namespace mv::hub::economy {

// Addresses and limits of the economy; every value is a setting.
struct EconomySettings {
  // Scheme and host of the time script "games/GetDate1.php"; ends with '/'.
  std::string timeServer = "https://assets.example.invalid/";
  // Folder of the walkthrough pages; page n is folder + "game" + n + ".html".
  std::string walkthroughFolder = "https://www.example.invalid/mirevault/walkthrough/";
  std::string promotionPage = "https://www.example.invalid/mirevault/promo";
  // Trusted roots for the time server and the version file; empty: the system's.
  std::string caFile;
  std::int64_t timeRequestTimeoutMs = 15000;
  std::int64_t versionRequestTimeoutMs = 15000;
  std::size_t versionFileMaxBytes = 64 * 1024;
  // The application's own version number; empty: the platform's (stage::applicationVersion()).
  std::string applicationVersion;
};

// The hub's fields the economy reads and writes, by their names on HubRoot.
enum class Flag {
  isGiftBoxAvaiable,
  giftBox,
  isFacebookAvaiable,
  isTwitterAvaiable,
  isGoogleAvaiable,
  dontshow_hintvar,
  dontshow_skipvar,
  dontshow_videovar,
};

// The field's name, which is also its save key.
constexpr const char* flagName(Flag f) {
  switch (f) {
    case Flag::isGiftBoxAvaiable: return "isGiftBoxAvaiable";
    case Flag::giftBox: return "giftBox";
    case Flag::isFacebookAvaiable: return "isFacebookAvaiable";
    case Flag::isTwitterAvaiable: return "isTwitterAvaiable";
    case Flag::isGoogleAvaiable: return "isGoogleAvaiable";
    case Flag::dontshow_hintvar: return "dontshow_hintvar";
    case Flag::dontshow_skipvar: return "dontshow_skipvar";
    case Flag::dontshow_videovar: return "dontshow_videovar";
  }
  return "";
}

class EconomyHost {
 public:
  virtual ~EconomyHost() = default;
  virtual std::int32_t& totalCoins() = 0;
  virtual bool& flag(Flag f) = 0;
  virtual std::int32_t& numLastGiftOpenTime() = 0;
  virtual std::int32_t& selectedState() = 0;
  // `isWalkthroughEnabled_level_id_<n>`, n = 1..100.
  virtual bool& walkthroughEnabled(int n) = 0;
  virtual const std::string& languge() const = 0;
  // The save object and its writer (`storeData1()` without a record).
  virtual amf::Object& saveObject() = 0;
  virtual void storeData1() = 0;
  // The level-screen coin text (`CoinFun`) and the spinner.
  virtual void CoinFun() = 0;
  virtual void startanim() = 0;
  virtual void stopanim() = 0;
  // `gameMc.txtCoins` of the loaded module; nothing without one.
  virtual void setGameCoinText(std::string_view text) = 0;
  // The pause steps of focus loss and of Continue.
  virtual void deActivate() = 0;
  virtual void continueFun() = 0;
  // Opens an http(s) page in the system browser; false when refused.
  virtual bool openInBrowser(std::string_view url) = 0;
  // The hub's root clip, parent of the economy's panels.
  virtual stage::Clip& rootClip() = 0;
};

}  // namespace mv::hub::economy
