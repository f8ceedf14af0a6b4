#pragma once
// The economy's view of HubRoot: its fields, save object, coin texts, spinner, pause steps and
// the running module's coin text.
#include "mv/hub/economy/economy.hpp"

namespace mv::hub {

class HubRoot;
struct HubSettings;

class HubEconomyHost : public economy::EconomyHost {
 public:
  explicit HubEconomyHost(HubRoot& hub) : hub_(hub) {}
  std::int32_t& totalCoins() override;
  bool& flag(economy::Flag f) override;
  std::int32_t& numLastGiftOpenTime() override;
  std::int32_t& selectedState() override;
  bool& walkthroughEnabled(int n) override;
  const std::string& languge() const override;
  amf::Object& saveObject() override;
  void storeData1() override;
  void CoinFun() override;
  void startanim() override;
  void stopanim() override;
  void setGameCoinText(std::string_view text) override;
  void deActivate() override;
  void continueFun() override;
  bool openInBrowser(std::string_view url) override;
  stage::Clip& rootClip() override;

 private:
  HubRoot& hub_;
};

// The economy's settings from the hub's.
economy::Economy::Config economyConfig(const HubSettings& settings);

}  // namespace mv::hub
