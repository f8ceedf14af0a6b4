#pragma once
// A game page on a fake hub: the hub's own loader bars, error note, retry button and more-games
// panel from its baked pack, the hub members recorded, the save object written to a file, and
// a loopback asset host with a throw-away certificate.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mv/amf/object.hpp"
#include "mv/contract/contract.hpp"
#include "mv/hub/http_client.hpp"
#include "mv/hub/module_host/game_page.hpp"
#include "mv/hub/module_host/module_address.hpp"
#include "mv/hub/module_host/module_digests.hpp"
#include "mv/testing/driver.hpp"
#include "mv/tools/asset_host.hpp"

namespace mv::testing {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

// A certificate made once per test program, and a host on it.
struct LoopbackHost {
  static const std::filesystem::path& certificate();
  static const std::filesystem::path& key();
  tools::AssetHost host;
  tools::AssetHostOptions options;
  // Serves `folder`; port 0 picks a free one.
  void start(const std::filesystem::path& folder, int port = 0, bool chunked = false);
};

class FakeHub : public hub::GamePageHost, public contract::Hub {
 public:
  explicit FakeHub(Driver& driver);
  ~FakeHub() override;

  // contract::Hub
  void responseFun() override { ++responses; }
  amf::ObjectPtr Game(int n) override;
  void storeData1(amf::ObjectPtr record) override;
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return false; }
  bool getEffectsoundoff() const override { return true; }
  void deductHintPuzzleCoins(int, int, contract::PaymentCallback cb) override { payments.push_back(std::move(cb)); }
  void deductSkipPuzzleCoins(int, int, contract::PaymentCallback cb) override { payments.push_back(std::move(cb)); }
  void walkthroughFun(int) override {}
  void mutefun() override {}
  void main_langfun() override { page.main_langfun(); }
  void checkRFun() override { ++ratingPrompts; }
  void rFun() override {}
  void shared_object(int n) override { page.shared_object(n); }
  void MainMenu() override { page.MainMenu(); }

  // hub::GamePageHost
  contract::Hub& hub() override { return *this; }
  stage::Container& gamePage() override { return *pageClip; }
  stage::Stage& stage() override;
  hub::HttpClient& http() override { return client; }
  const hub::ModuleSources moduleSources() override;
  int ssst() const override { return ssst_; }
  std::string urlstr() const override { return urlstr_; }
  std::string languge() const override { return languge_; }
  std::string currentLevel() const override { return currentLevel_; }
  amf::ObjectPtr completedMap() override { return completed; }
  void setSaveKey(std::string_view key, amf::Value value) override { save->set(key, std::move(value)); }
  void showScreen(std::string_view label) override;
  void stopAllSound() override { ++soundStops; }
  void requestFullScreenAd() override { ++adRequests; }

  // What a section page does: remembers the game, builds its address, shows "gamepage".
  void openGame(int n);
  // The save file as read back from disk.
  amf::ObjectPtr savedFile() const;

  Driver& driver;
  hub::HttpClient client;
  hub::DigestTable digests;
  std::filesystem::path moduleDir = MV_TEST_LOCAL_MODULES;
  std::string remoteFolder = "https://127.0.0.1:9/mirevault/modules/";
  stage::Clip* pageClip = nullptr;
  hub::GamePage page{*this};

  int ssst_ = 0;
  std::string urlstr_;
  std::string languge_ = "english";
  std::string currentLevel_ = "g2";
  std::array<amf::ObjectPtr, 101> games;
  amf::ObjectPtr save = amf::Object::create();
  amf::ObjectPtr completed = amf::Object::create();
  std::filesystem::path saveFile;
  std::int32_t coins = 40;
  int responses = 0, writes = 0, ratingPrompts = 0, soundStops = 0, adRequests = 0;
  std::vector<std::string> screens;
  std::vector<contract::PaymentCallback> payments;
};

class GamePageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames until `done` holds, with real time for the network; fails after `seconds`.
  bool runUntil(const std::function<bool()>& done, double seconds = 10);
  bool waitLoaded() { return runUntil([this] { return hub->page.moduleLoaded(); }); }
  bool waitError() { return runUntil([this] { return visible("txtInfo1"); }); }
  bool visible(std::string_view path) const { return driver.exists(path) && driver.visible(path); }
  std::string label() const { return driver.currentLabel("gameMc"); }
  contract::GameController& gameMc() const { return *hub->page.gameMc(); }
  // Into the game view of a new game.
  void playNewGame();
  // The fetched module file under the host's folder with its digest registered.
  void trust(int game, const std::filesystem::path& file);

  // The host outlives the hub, whose client keeps its connections open until it goes.
  LoopbackHost remote;
  Driver driver;
  std::shared_ptr<FakeHub> hub;
};

}  // namespace mv::testing
