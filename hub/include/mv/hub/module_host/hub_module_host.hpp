#pragma once
// The module host inside the hub: the hub members the loaded module calls, the game page on
// HubRoot's "gamepage" frame and the pause hooks for a loaded module.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "mv/contract/hub.hpp"
#include "mv/hub/hosted_module.hpp"
#include "mv/hub/http_client.hpp"
#include "mv/hub/module_host/game_page.hpp"
#include "mv/hub/module_host/module_digests.hpp"

namespace mv::hub {

class HubRoot;

class HubModuleHost final : public GamePageHost, public contract::Hub, public HostedModule {
 public:
  explicit HubModuleHost(HubRoot& hub);
  ~HubModuleHost() override;

  GamePage& page() { return page_; }
  // The digests fetched modules must match: the shipped table unless a test sets its own.
  void setDigests(DigestTable digests) { digests_ = std::move(digests); }
  void setModuleDir(std::filesystem::path dir) { moduleDir_ = std::move(dir); }
  const std::filesystem::path& moduleDir() const { return moduleDir_; }
  // bin/modules beside the program.
  static std::filesystem::path defaultModuleDir();

  // ---- contract::Hub: what modules call ----
  void responseFun() override;
  amf::ObjectPtr Game(int n) override;
  void storeData1(amf::ObjectPtr record) override;
  std::int32_t getTotalCoins() const override;
  void setTotalCoins(std::int32_t coins) override;
  bool getDontshowHintvar() const override;
  bool getEffectsoundoff() const override;
  void deductHintPuzzleCoins(int a, int b, contract::PaymentCallback callback) override;
  void deductSkipPuzzleCoins(int a, int b, contract::PaymentCallback callback) override;
  void walkthroughFun(int n) override;
  void mutefun() override;
  void main_langfun() override { page_.main_langfun(); }
  void checkRFun() override;
  void rFun() override;
  void shared_object(int n) override { page_.shared_object(n); }
  void MainMenu() override { page_.MainMenu(); }

  // ---- GamePageHost ----
  contract::Hub& hub() override { return *this; }
  stage::Container& gamePage() override;
  stage::Stage& stage() override;
  HttpClient& http() override { return http_; }
  const ModuleSources moduleSources() override;
  int ssst() const override;
  std::string urlstr() const override;
  std::string languge() const override;
  std::string currentLevel() const override;
  amf::ObjectPtr completedMap() override;
  void setSaveKey(std::string_view key, amf::Value value) override;
  void showScreen(std::string_view label) override;
  void stopAllSound() override;
  void requestFullScreenAd() override;
  void relocalisePanels() override;
  void moduleShown(bool shown) override;

  // ---- HostedModule: the pause steps ----
  void setPaused(bool paused) override;
  void soundreset() override;
  amf::ObjectPtr record() override;

 private:
  HubRoot& hub_;
  HttpClient http_;
  DigestTable digests_ = shippedModuleDigests();
  std::filesystem::path moduleDir_ = defaultModuleDir();
  GamePage page_{*this};
};

}  // namespace mv::hub
