#include "mv/hub/save_store.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "mv/hub/hub_root.hpp"
#include "mv/hub/language.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub {

SaveStore::SaveStore(std::filesystem::path dataDir, amf::FileSystem& files)
    : dataDir_(std::move(dataDir)), files_(files) {}

void SaveStore::removeStaleTemporaries() {
  for (const std::filesystem::path& path : {savePath(), legacyPath()})
    if (std::size_t removed = amf::removeStaleTemporaries(path, files_))
      stage::trace("hub: removed " + std::to_string(removed) + " unfinished temporary file(s) of " + path.string());
}

amf::ObjectPtr SaveStore::readSave() { return read(savePath()); }
amf::ObjectPtr SaveStore::readLegacy() { return read(legacyPath()); }

amf::ObjectPtr SaveStore::read(const std::filesystem::path& path) {
  amf::ReadResult result = amf::readValueFile(path, {}, files_);
  if (result.status == amf::ReadStatus::Missing) return nullptr;
  if (!result.ok()) {
    stage::trace("hub: " + result.message);
    return nullptr;
  }
  if (amf::ObjectPtr object = result.value.asObject()) return object;
  // One valid value, but not an object: keep it aside like any file the hub cannot use.
  std::error_code ec;
  std::filesystem::path kept = amf::keepAside(path, ec, files_);
  stage::trace("hub: " + path.string() + " holds " + std::string(amf::typeName(result.value.type())) +
               ", not an object; " + (ec ? "could not keep it aside: " + ec.message() : "kept as " + kept.string()));
  return nullptr;
}

bool SaveStore::writeSave(const amf::ObjectPtr& object) {
  ++saveWrites_;
  return write(savePath(), object);
}

bool SaveStore::writeLegacy(const amf::ObjectPtr& object) { return write(legacyPath(), object); }

bool SaveStore::write(const std::filesystem::path& path, const amf::ObjectPtr& object) {
  amf::WriteResult result = amf::writeValueFile(path, amf::Value(object), files_);
  if (!result.ok()) {
    lastError_ = result.message.empty() ? "cannot write " + path.string() + ": " + result.error.message()
                                        : result.message;
    stage::trace("hub: " + lastError_);
    if (writeFailed_) writeFailed_(path);
    return false;
  }
  lastError_.clear();
  return true;
}

namespace save {

namespace {

// Present: the key exists with a value other than null or undefined.
const amf::Value* present(const amf::Object& o, std::string_view key) {
  const amf::Value* v = o.find(key);
  return v && !v->isNullish() ? v : nullptr;
}

// A Boolean kept when present and a Boolean; anything else leaves `field` as it is.
void restoreBool(const amf::Object& o, std::string_view key, bool& field) {
  if (const amf::Value* v = present(o, key); v && v->isBool()) field = v->asBool();
}

// A Boolean read unconditionally: missing or of another type gives false.
bool readBool(const amf::Object& o, std::string_view key) {
  const amf::Value* v = present(o, key);
  return v && v->isBool() && v->asBool();
}

void restoreLanguage(HubRoot& hub, const amf::Object& o) {
  const amf::Value* index = present(o, "str3");
  const amf::Value* name = present(o, "languge");
  std::optional<int> byIndex = index && index->isString() ? languageIndexText(index->stringRef()) : std::nullopt;
  std::optional<int> byName = name && name->isString() ? languageIndex(name->stringRef()) : std::nullopt;
  // The name is what every screen shows, so it wins; a lone valid index gives the name.
  std::optional<int> chosen = byName ? byName : byIndex;
  if (!chosen) {
    bool neverChosen = !name && (!index || (index->isString() && index->stringRef().empty()));
    if (!neverChosen) stage::trace("hub: the saved language is not one of the twenty; keeping " + hub.languge);
    return;
  }
  hub.languge = std::string(kLanguageArray[static_cast<std::size_t>(*chosen)]);
  hub.str3 = std::to_string(*chosen);
}

}  // namespace

void readAtStartUp(HubRoot& hub) {
  hub.saves().removeStaleTemporaries();
  amf::ObjectPtr read = hub.saves().readSave();
  if (!read) return;  // the defaults stay; the first write creates the file
  hub.sharedobj3 = read;
  if (present(*read, "tcoin")) {
    hub.retriveDatas1();
  } else {
    hub.storeData1();
  }
}

void restore(HubRoot& hub) {
  const amf::Object& o = *hub.sharedobj3;
  // str3, lang_var, languge
  restoreLanguage(hub, o);
  restoreBool(o, "lang_var", hub.lang_var);
  hub.dontshow_hintvar = readBool(o, "dontshow_hintvar");
  hub.dontshow_videovar = readBool(o, "dontshow_videovar");
  hub.dontshow_skipvar = readBool(o, "dontshow_skipvar");
  hub.lang_var = readBool(o, "lang_var");
  restoreBool(o, "effectsoundoff", hub.effectsoundoff);
  // A balance below zero cannot be earned or spent into; it reads as 0.
  const amf::Value* coins = present(o, "tcoin");
  hub.totalCoins = coins && coins->isNumber() ? std::max(coins->asInt(0), 0) : 0;
  if (const amf::Value* v = present(o, "numLastGiftOpenTime"); v && v->isNumber())
    hub.numLastGiftOpenTime = v->asInt(hub.numLastGiftOpenTime);
  restoreBool(o, "isTwitterAvaiable", hub.isTwitterAvaiable);
  restoreBool(o, "isFacebookAvaiable", hub.isFacebookAvaiable);
  restoreBool(o, "isGiftBoxAvaiable", hub.isGiftBoxAvaiable);
  if (const amf::Value* v = present(o, "completed"); v && v->isObject()) hub.sharedobj.data = v->asObject();
  for (int n = 1; n <= HubRoot::kGames; ++n) {
    std::string num = std::to_string(n);
    restoreBool(o, "isWalkthroughEnabled_level_id_" + num, hub.isWalkthroughEnabled_level_id[static_cast<std::size_t>(n)]);
    const amf::Value* record = present(o, "Game" + num);
    hub.Game[static_cast<std::size_t>(n)] = record && record->isObject() ? record->asObject() : amf::Object::create();
  }
  restoreBool(o, "odladded", hub.odladded);
  hub.updateCoins();
  hub.giftBox = readBool(o, "giftBox");
}

void readLegacy(HubRoot& hub) {
  hub.sharedobj2 = amf::Object::create();
  hub.TolalCoinCount = 0;
  amf::ObjectPtr read = hub.saves().readLegacy();
  if (!read) return;
  hub.sharedobj2 = read;
  const amf::Value* v = present(*read, "TolalCoinCount");
  hub.TolalCoinCount = v && v->isNumber() ? std::max(v->asInt(0), 0) : 0;
}

void mergeLegacy(HubRoot& hub) {
  hub.totalCoins = addCoins(hub.totalCoins, hub.TolalCoinCount);
  hub.odladded = true;
  hub.sharedobj3->set("odladded", true);
  // The legacy coins are cleared only once the save file holds them, so a failed write can
  // neither lose them nor, on the next run, count them twice.
  if (hub.storeData1()) {
    hub.TolalCoinCount = 0;
    hub.sharedobj2->set("TolalCoinCount", 0);
    hub.saves().writeLegacy(hub.sharedobj2);
  }
  hub.CoinFun();
}

}  // namespace save

}  // namespace mv::hub
