#pragma once
// A hub stand-in for the economy: the hub library's root on "levelselect", a fake host with the
// hub's fields and a counted save, a fake HTTP getter answered by the test, and service doubles.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mv/amf/object.hpp"
#include "mv/hub/economy/economy.hpp"
#include "mv/hub/services/browser.hpp"
#include "mv/hub/services/services.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"

namespace mv::hub::economy::testing {

class FakeHost : public EconomyHost {
 public:
  std::int32_t coins = 0;
  bool flags[8] = {true, true, true, true, true, false, false, false};
  std::int32_t lastGift = 0;
  std::int32_t state = 0;
  bool walk[101] = {};
  std::string language = "english";
  amf::ObjectPtr save = amf::Object::create();
  int writes = 0;
  int coinFunCalls = 0;
  bool spinner = false;
  bool moduleLoaded = true;
  std::vector<std::string> gameCoinTexts;
  int pauses = 0, continues = 0;
  services::RecordingBrowserOpener browser;
  stage::Clip* root = nullptr;

  std::int32_t& totalCoins() override { return coins; }
  bool& flag(Flag f) override { return flags[static_cast<int>(f)]; }
  std::int32_t& numLastGiftOpenTime() override { return lastGift; }
  std::int32_t& selectedState() override { return state; }
  bool& walkthroughEnabled(int n) override { return walk[n]; }
  const std::string& languge() const override { return language; }
  amf::Object& saveObject() override { return *save; }
  void storeData1() override {
    save->set("tcoin", coins);
    ++writes;
  }
  void CoinFun() override { ++coinFunCalls; }
  void startanim() override { spinner = true; }
  void stopanim() override { spinner = false; }
  void setGameCoinText(std::string_view text) override {
    if (moduleLoaded) gameCoinTexts.emplace_back(text);
  }
  void deActivate() override { ++pauses; }
  void continueFun() override { ++continues; }
  bool openInBrowser(std::string_view url) override { return browser.open(url); }
  stage::Clip& rootClip() override { return *root; }

  // The pages opened, by address.
  std::vector<std::string> opened() const {
    std::vector<std::string> urls;
    for (const auto& argv : browser.opened) urls.push_back(argv.back());
    return urls;
  }
};

// Requests wait until the test answers them.
class FakeHttp : public HttpGetter {
 public:
  struct Request {
    std::string url;
    std::int64_t timeoutMs;
    Done done;
  };
  std::deque<Request> pending;
  std::vector<std::string> urls;

  void get(const std::string& url, std::int64_t timeoutMs, Done done) override {
    urls.push_back(url);
    pending.push_back({url, timeoutMs, std::move(done)});
  }
  // Answers the oldest request.
  void answer(long status, std::string body) {
    ASSERT_FALSE(pending.empty()) << "no request is waiting";
    Request r = std::move(pending.front());
    pending.pop_front();
    r.done(status, std::move(body));
  }
  void answerTime(std::int64_t seconds) { answer(200, std::to_string(seconds)); }
  void fail() { answer(0, ""); }
  // Answers the newest request (the order of two outstanding ones reversed).
  void answerNewest(long status, std::string body) {
    ASSERT_FALSE(pending.empty());
    Request r = std::move(pending.back());
    pending.pop_back();
    r.done(status, std::move(body));
  }
};

std::shared_ptr<stage::Library> hubLibrary();

struct EconomyApp {
  FakeHost host;
  FakeHttp http;
  std::shared_ptr<services::NullAdService> ads = std::make_shared<services::NullAdService>();
  std::shared_ptr<services::NullRatingPrompt> rating = std::make_shared<services::NullRatingPrompt>();
  std::shared_ptr<services::NullPushService> push = std::make_shared<services::NullPushService>();
  std::shared_ptr<services::NullSocialService> social = std::make_shared<services::NullSocialService>();
  std::unique_ptr<HttpGetter> realHttp;  // when set, the economy uses it instead of `http`
  std::unique_ptr<Economy> economy;
};

Economy::Config testConfig();

class EconomyTest : public ::testing::Test {
 protected:
  // The hub root on "levelselect" with the panels set up, as its frame script leaves them.
  void SetUp() override;
  // A new run on the same save state: the panels' clips and the economy are made anew.
  void restart();

  FakeHost& host() { return app_->host; }
  FakeHttp& http() { return app_->http; }
  Economy& economy() { return *app_->economy; }
  EconomyApp& app() { return *app_; }
  stage::Clip& clip(std::string_view path) { return driver_.clip(path); }
  bool visible(std::string_view path) { return driver_.visible(path); }
  std::string text(std::string_view path) { return driver_.text(path); }
  void tap(std::string_view path) { driver_.tap(path); }

  // A hint request from a "module": records each answer.
  std::function<void(bool)> hintCallback() {
    return [this](bool ok) { answers.push_back(ok); };
  }
  // Plays the gift's opening animation to its end.
  void playOpening() { driver_.frames(160); }

  mv::testing::Driver driver_;
  std::shared_ptr<EconomyApp> app_;
  std::vector<bool> answers;
  Economy::Config config_ = testConfig();
  std::shared_ptr<std::shared_ptr<EconomyApp>> carried_;
  // Set before SetUp to run the economy on a real getter.
  std::function<std::unique_ptr<HttpGetter>(stage::Stage&)> makeHttp_;
};

}  // namespace mv::hub::economy::testing
