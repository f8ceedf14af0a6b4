/*
 * Builds the hub that the economy tests run on and rebuilds it when a test restarts. SetUp gives
 * the driver a start function that makes a fresh EconomyApp, puts the hub root on its stage, runs
 * the services' start-up calls and then enters level select. That function and restart() share one
 * pointer slot: restart() fills it with the current app, and the next start copies the saved
 * fields out of it. On the first start the slot is empty, so the fake host keeps its defaults.
 */
#include "economy_fixture.hpp"

namespace mv::hub::economy::testing {

std::shared_ptr<stage::Library> hubLibrary() {
  // A function-local static, so the pack is loaded on the first call and each later stage shares
  // it.
  static std::shared_ptr<stage::Library> library = mv::testing::Driver::loadPack(MV_HUB_PACK);
  return library;
}

Economy::Config testConfig() {
  Economy::Config c;
  c.settings.timeServer = "https://time.test/";
  c.settings.walkthroughFolder = "https://walk.test/pages/";
  c.settings.promotionPage = "https://promo.test/page";
  c.settings.applicationVersion = "2.3";
  c.services = {"unit-banner", "unit-full", "unit-video", "push-app", "1234", "fb-app",
                "https://store.test/app", "https://assets.test/share.png"};
  c.assetHost = "https://assets.test";
  return c;
}

void EconomyTest::SetUp() {
  // The lambda captures this outer pointer by value, yet still sees what restart() stores in it
  // later.
  auto carried = std::make_shared<std::shared_ptr<EconomyApp>>();
  driver_.start([this, carried](mv::testing::Driver& d) -> std::shared_ptr<void> {
    auto app = std::make_shared<EconomyApp>();
    if (*carried) {  // a restart keeps the saved state
      FakeHost& old = (*carried)->host;
      // Counters, the selected state and the spinner are not carried over; they begin at their
      // defaults, as in a new process.
      app->host.coins = old.coins;
      std::copy(std::begin(old.flags), std::end(old.flags), std::begin(app->host.flags));
      app->host.lastGift = old.lastGift;
      std::copy(std::begin(old.walk), std::end(old.walk), std::begin(app->host.walk));
      app->host.save = old.save;
    }
    d.stage().addSource(hubLibrary());
    std::unique_ptr<stage::Clip> root = d.stage().createSymbol("HubRoot");
    root->setName("HubRoot");
    stage::Clip* r = d.stage().root().addChild(std::move(root));
    r->gotoAndStop("levelselect");
    for (const char* hidden : {"popupMc", "LoaderAnim", "playpanel", "skipbtn"})  // as start-up leaves them
      if (auto* c = r->getChildByName(hidden)) c->setVisible(false);
    app->host.root = r;
    // Made inside the start function because a real getter needs the stage of this very run.
    if (makeHttp_) app->realHttp = makeHttp_(d.stage());
    HttpGetter& http = app->realHttp ? *app->realHttp : static_cast<HttpGetter&>(app->http);
    app->economy = std::make_unique<Economy>(app->host, http,
                                             ServiceBridges{app->ads, app->rating, app->push, app->social},
                                             config_);
    OutsideServices& services = app->economy->services();  // in start-up order
    services.a_startFun();
    services.createRatingPrompt();
    services.startPush();
    services.startSocial();
    app->economy->enterLevelSelect();
    // The version check of "levelselect" goes unanswered here; its own tests answer it.
    app->http.pending.clear();
    app->http.urls.clear();
    app_ = app;
    return app;
  });
  carried_ = carried;
}

void EconomyTest::restart() {
  *carried_ = app_;
  // The start function reads the slot, so the old app has to be in it by now.
  driver_.restart();
}

}  // namespace mv::hub::economy::testing
