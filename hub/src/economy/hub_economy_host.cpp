// Compiled into mv_hub (it needs HubRoot); see CMakeLists.txt here.
#include "mv/hub/economy/hub_economy_host.hpp"

#include "mv/hub/hub_root.hpp"
#include "mv/stage/text_field.hpp"

namespace mv::hub {

using economy::Flag;

// Returned by reference, like the other fields here, so the economy changes the hub's own value
// and nothing has to be copied back.
std::int32_t& HubEconomyHost::totalCoins() { return hub_.totalCoins; }

bool& HubEconomyHost::flag(Flag f) {
  switch (f) {
    case Flag::isGiftBoxAvaiable: return hub_.isGiftBoxAvaiable;
    case Flag::giftBox: return hub_.giftBox;
    case Flag::isFacebookAvaiable: return hub_.isFacebookAvaiable;
    case Flag::isTwitterAvaiable: return hub_.isTwitterAvaiable;
    case Flag::isGoogleAvaiable: return hub_.isGoogleAvaiable;
    case Flag::dontshow_hintvar: return hub_.dontshow_hintvar;
    case Flag::dontshow_skipvar: return hub_.dontshow_skipvar;
    case Flag::dontshow_videovar: return hub_.dontshow_videovar;
  }
  // Reached only with a value outside the cases above; a reference has to be returned on this path
  // too.
  return hub_.dontshow_videovar;
}

std::int32_t& HubEconomyHost::numLastGiftOpenTime() { return hub_.numLastGiftOpenTime; }
std::int32_t& HubEconomyHost::selectedState() { return hub_.selectedState; }

bool& HubEconomyHost::walkthroughEnabled(int n) {
  // Numbers outside 1 to 100 share slot 0, so the index stays in range if the array has 101
  // entries: 100 uses slot 100, while 101 and -3 use slot 0.
  return hub_.isWalkthroughEnabled_level_id[static_cast<std::size_t>(n >= 1 && n <= 100 ? n : 0)];
}

const std::string& HubEconomyHost::languge() const { return hub_.languge; }
// sharedobj3 must be set before the economy saves anything, as it is dereferenced here.
amf::Object& HubEconomyHost::saveObject() { return *hub_.sharedobj3; }
void HubEconomyHost::storeData1() { hub_.storeData1(); }
void HubEconomyHost::CoinFun() { hub_.CoinFun(); }
void HubEconomyHost::startanim() { hub_.startanim(); }
void HubEconomyHost::stopanim() { hub_.stopanim(); }

void HubEconomyHost::setGameCoinText(std::string_view text) {
  // MC holds the loaded module's root; its controller is `gameMc`.
  auto* mc = hub_.child<stage::Container>("MC");
  // Walks from the loader slot to the module's root and then to its coin field. With no module
  // loaded, or one without such a field, nothing happens.
  stage::DisplayObject* moduleRoot = mc ? mc->childAt(0) : nullptr;
  stage::Container* root = moduleRoot ? moduleRoot->asContainer() : nullptr;
  if (!root) return;
  if (auto* field = dynamic_cast<stage::TextField*>(root->findByPath("gameMc.txtCoins"))) field->setText(text);
}

void HubEconomyHost::deActivate() { hub_.deActivate(); }
void HubEconomyHost::continueFun() { hub_.continueFun(); }

bool HubEconomyHost::openInBrowser(std::string_view url) {
  auto& browser = hub_.context().services.browser;
  // False when there is no browser service or when it reports that the page was not opened.
  return browser && browser->open(url);
}

stage::Clip& HubEconomyHost::rootClip() { return hub_; }

economy::Economy::Config economyConfig(const HubSettings& s) {
  economy::Economy::Config c;
  c.settings = s.economy;
  // Filled by position, so this order must match the order of the fields in the struct.
  c.services = {s.bannerAdUnit, s.fullScreenAdUnit, s.videoAdUnit, s.pushAppId, s.pushProjectNumber,
                s.facebookAppId, s.storePage, s.shareImageUrl};
  c.assetHost = s.assetHost;
  return c;
}

}  // namespace mv::hub
