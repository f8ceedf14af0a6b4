#pragma once
// The hub's root clip: its frames are the screens (1 title, 2 "lang", 4 "levelselect", 5-8
// "g1".."g4", 10 "gamepage"; 3 and 9 hold nothing). Its members are public because other hub
// parts and the loaded modules reach them by name. The save file, the section pages, the language
// panels and the pause popup live in their own classes; this class holds the shared fields, the
// start-up and the title and level-screen controls.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "mv/amf/object.hpp"
#include "mv/hub/economy/economy.hpp"
#include "mv/hub/economy/hub_economy_host.hpp"
#include "mv/hub/hosted_module.hpp"
#include "mv/hub/http_client.hpp"
#include "mv/hub/hub_context.hpp"
#include "mv/hub/language.hpp"
#include "mv/hub/pause.hpp"
#include "mv/hub/save_notice.hpp"
#include "mv/hub/save_store.hpp"
#include "mv/hub/sections.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/text_field.hpp"

namespace mv::hub {

class HubModuleHost;

class HubRoot : public stage::Clip {
 public:
  static constexpr int kGames = 100;

  explicit HubRoot(std::shared_ptr<HubContext> context);
  ~HubRoot() override;

  void onConstructed() override;

  // ---- Shared fields, with their values before start-up runs ----
  std::int32_t totalCoins = 0;
  bool effectsoundoff = true;
  std::string languge = "english";
  std::array<std::string, 21> LanguageArray{};
  std::string str3;
  bool lang_var = false;
  std::string currentLevel = "levelselect";
  std::int32_t ssst = 0;
  std::int32_t str = 0;
  std::string urlstr;
  std::string strUrl;
  // Fframe[k] is `Fframe<k>`, the page last shown in section "g<k>" (index 0 unused).
  std::array<std::int32_t, 5> Fframe{1, 1, 1, 1, 1};
  // Game[n] is `Game<n>`, the progress record of game n (index 0 unused).
  std::array<amf::ObjectPtr, kGames + 1> Game{};
  // isWalkthroughEnabled_level_id[n] is `isWalkthroughEnabled_level_id_<n>`, n = 1..108.
  std::array<bool, 109> isWalkthroughEnabled_level_id{};
  bool giftBox = false;
  bool isGiftBoxAvaiable = true, isFacebookAvaiable = true, isTwitterAvaiable = true, isGoogleAvaiable = true;
  std::int32_t selectedState = 0;
  bool dontshow_hintvar = false, dontshow_videovar = false, dontshow_skipvar = false;
  bool odladded = false;
  std::int32_t TolalCoinCount = 0;
  std::int32_t numLastGiftOpenTime = 0;
  struct SharedObject {
    amf::ObjectPtr data;
  };
  SharedObject sharedobj;    // data: the completed map "Game<n>" -> true
  amf::ObjectPtr sharedobj3;  // the save object
  amf::ObjectPtr sharedobj2;  // the legacy coin object
  std::string _appId, _urlStr, FACEBOOK_APP_ID, _image_url;

  // The record of game n (1..100); null for any other n.
  amf::ObjectPtr gameRecord(int n) const;

  // ---- Start-up and screens ----
  void startFFun();
  void Titlecontinuefun1();
  void selectGameFun(stage::Event& e);
  void update_ui();
  void CoinFun();
  void updateCoins();
  void sonundfun();
  void effectfun();
  void mutefun();
  void hellp();
  void skipfun1();
  void startanim();
  void stopanim();
  void onEarnFun();
  void responseFun() {}

  // ---- Save file ----
  // Files `record` (when given) as Game<ssst>, copies totalCoins into `tcoin` and writes the save
  // file. False (with a trace) when the file could not be written; memory keeps everything.
  bool storeData1(const amf::ObjectPtr& record = nullptr);
  void retriveDatas1();

  // ---- Pause and exit ----
  void userIdele();
  void deActivate();
  void continueFun();
  void quitFun();
  // Window closed or SIGTERM: file the running module's record and write the file.
  void onCloseRequested();

  // ---- The game page (its loading and hosting come with the module host) ----
  void MainMenu();
  void Titlecontinuefun15();
  HostedModule* loadedModule() const { return module_; }
  void setLoadedModule(HostedModule* module) { module_ = module; }
  // The module host: the game page, the loader and the hub members modules call.
  HubModuleHost& moduleHost() const { return *moduleHost_; }

  // ---- Coin economy and outside services (hub/src/economy) ----
  void deductHintPuzzleCoins(int a, int b, std::function<void(bool)> callback);
  void deductSkipPuzzleCoins(int a, int b, std::function<void(bool)> callback);
  void walkthroughFun(int n);
  void checkRFun();
  void rFun();
  void earnCoins(std::int32_t state);
  void funCalGoogleVideo();
  // Null before start-up has run.
  economy::Economy* economy() const { return economy_.get(); }

  // ---- Parts ----
  HubContext& context() const { return *context_; }
  SaveStore& saves() { return saves_; }
  SectionPages& sections() { return *sections_; }
  LanguagePanels& languages() { return languages_; }
  PausePopup& pause() { return pause_; }
  SaveNotice& saveNotice() { return saveNotice_; }

  // A direct child by instance name and type, or null.
  template <class T = stage::Clip>
  T* child(std::string_view name) const {
    return getChild<T>(name);
  }
  // Sends every language text clip under `root` to the frame of `languge`.
  void localise(stage::DisplayObject& root) const;

 private:
  void startUp();
  void enterLang();
  void enterLevelSelect();
  void enterGamePage();
  void grantFirstGift();
  void startEconomy();

  std::shared_ptr<HubContext> context_;
  SaveStore saves_;
  std::unique_ptr<SectionPages> sections_;
  LanguagePanels languages_;
  PausePopup pause_;
  SaveNotice saveNotice_;
  HostedModule* module_ = nullptr;
  // The economy's client, getter and panels; destroyed in this order.
  std::unique_ptr<HttpClient> economyClient_;
  std::unique_ptr<economy::HttpClientGetter> economyHttp_;
  HubEconomyHost economyHost_{*this};
  std::unique_ptr<economy::Economy> economy_;
  // Last: it removes a loaded module while the economy still exists.
  std::unique_ptr<HubModuleHost> moduleHost_;
};

}  // namespace mv::hub
