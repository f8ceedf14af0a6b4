/*
 * Stands between a loaded game module and the hub. Calls from the module, such as coin payments,
 * records and settings, are passed on to HubRoot, while calls from the hub, such as pausing, reach
 * the module through page_ and do nothing when it has no game. moduleShown registers this object
 * with the hub as the loaded module and removes it again.
 */
#include "mv/hub/module_host/hub_module_host.hpp"

#include <system_error>

#include "mv/hub/hub_root.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub {

HubModuleHost::HubModuleHost(HubRoot& hub) : hub_(hub) { http_.pumpOn(hub_); }

HubModuleHost::~HubModuleHost() {
  page_.leave();
  // Checked first, so that the registration of a different module object is left in place.
  if (hub_.loadedModule() == this) hub_.setLoadedModule(nullptr);
}

std::filesystem::path HubModuleHost::defaultModuleDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // The folder lies beside the executable, so /opt/app/hub gives /opt/app/modules; the working
  // directory counts only when the link cannot be read.
  return (ec ? std::filesystem::current_path() : exe.parent_path()) / "modules";
}

// ---- contract::Hub ----

void HubModuleHost::responseFun() { hub_.responseFun(); }

amf::ObjectPtr HubModuleHost::Game(int n) {
  amf::ObjectPtr record = hub_.gameRecord(n);
  // Callers never get null. The empty object made for a missing record is not put into the hub
  // here, so a second call gives a different one.
  return record ? record : amf::Object::create();
}

void HubModuleHost::storeData1(amf::ObjectPtr record) { hub_.storeData1(record); }

std::int32_t HubModuleHost::getTotalCoins() const { return hub_.totalCoins; }
void HubModuleHost::setTotalCoins(std::int32_t coins) { hub_.totalCoins = coins; }
bool HubModuleHost::getDontshowHintvar() const { return hub_.dontshow_hintvar; }
bool HubModuleHost::getEffectsoundoff() const { return hub_.effectsoundoff; }

void HubModuleHost::deductHintPuzzleCoins(int a, int b, contract::PaymentCallback callback) {
  hub_.deductHintPuzzleCoins(a, b, std::move(callback));
}

void HubModuleHost::deductSkipPuzzleCoins(int a, int b, contract::PaymentCallback callback) {
  hub_.deductSkipPuzzleCoins(a, b, std::move(callback));
}

void HubModuleHost::walkthroughFun(int n) { hub_.walkthroughFun(n); }
void HubModuleHost::mutefun() { hub_.mutefun(); }
void HubModuleHost::checkRFun() { hub_.checkRFun(); }
void HubModuleHost::rFun() { hub_.rFun(); }

// ---- GamePageHost ----

stage::Container& HubModuleHost::gamePage() { return hub_; }
stage::Stage& HubModuleHost::stage() { return *hub_.context().stage; }

// The sources point at members of this host and at the stage, so whoever holds them must not
// outlive either.
const ModuleSources HubModuleHost::moduleSources() { return {moduleDir_, &digests_, &http_, &stage()}; }

int HubModuleHost::ssst() const { return hub_.ssst; }
std::string HubModuleHost::urlstr() const { return hub_.urlstr; }
std::string HubModuleHost::languge() const { return hub_.languge; }
std::string HubModuleHost::currentLevel() const { return hub_.currentLevel; }

amf::ObjectPtr HubModuleHost::completedMap() {
  // Created on first use and kept in the hub, so that later calls share the same map.
  if (!hub_.sharedobj.data) hub_.sharedobj.data = amf::Object::create();
  return hub_.sharedobj.data;
}

void HubModuleHost::setSaveKey(std::string_view key, amf::Value value) {
  // Changes only the object in memory, without asking for a save; with no sharedobj3 the value is
  // dropped.
  if (hub_.sharedobj3) hub_.sharedobj3->set(key, std::move(value));
}

void HubModuleHost::showScreen(std::string_view label) { hub_.gotoAndStop(label); }

void HubModuleHost::stopAllSound() { stage().sound().stopAll(); }

void HubModuleHost::requestFullScreenAd() { hub_.funCalGoogleVideo(); }

void HubModuleHost::relocalisePanels() {
  if (auto* economy = hub_.economy()) economy->onLanguageChanged();
}

void HubModuleHost::moduleShown(bool shown) {
  hub_.setLoadedModule(shown ? this : nullptr);
  // Hint and skip requests of a removed module go with it.
  if (!shown) {
    if (auto* economy = hub_.economy()) economy->onModuleRemoved();
  }
}

// ---- HostedModule ----

void HubModuleHost::setPaused(bool paused) {
  if (auto* game = page_.gameMc()) game->pausevar = paused;
}

void HubModuleHost::soundreset() {
  if (auto* game = page_.gameMc()) game->soundreset();
}

amf::ObjectPtr HubModuleHost::record() {
  auto* game = page_.gameMc();
  // Null when no game is shown. The pause code hands this result straight to storeData1.
  return game ? game->sharedobj.data : nullptr;
}

}  // namespace mv::hub
