#pragma once
// The real hub on the headless driver, with helpers to seed and read its files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mv/amf/object.hpp"
#include "mv/amf/value_file.hpp"
#include "mv/hub/hub_root.hpp"
#include "mv/hub/testing/hub_driver.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"

namespace mv::hub::test {

using amf::Object;
using amf::ObjectPtr;
using amf::Value;

class HubTest : public ::testing::Test {
 protected:
  void startHub(testing::HubDriverOptions options = {}) {
    options.browser = browser;
    d.start(testing::hubSetup(std::move(options)));
  }
  HubRoot& hub() { return testing::hubRoot(d); }

  std::filesystem::path savePath() const { return d.dataDir() / kSaveFileName; }
  std::filesystem::path legacyPath() const { return d.dataDir() / kLegacyFileName; }
  Value saved(std::string_view key) const { return testing::savedValue(d.dataDir(), key); }
  std::string savedText(std::string_view key) const { return testing::describe(saved(key)); }
  Value legacy(std::string_view key) const { return testing::savedValue(d.dataDir(), key, kLegacyFileName); }
  ObjectPtr savedObject() const {
    amf::ReadOptions o;
    o.keepAsideBad = false;
    auto r = amf::readValueFile(savePath(), o);
    return r.ok() ? r.value.asObject() : nullptr;
  }
  // The save file's keys, sorted.
  std::vector<std::string> savedKeys() const {
    std::vector<std::string> keys;
    if (ObjectPtr o = savedObject())
      for (const auto& m : *o) keys.push_back(m.name);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  void writeSave(const ObjectPtr& o) { ASSERT_TRUE(amf::writeValueFile(savePath(), Value(o)).ok()); }
  void writeLegacy(const Value& coins) {
    ASSERT_TRUE(amf::writeValueFile(legacyPath(), Value(Object::create({{"TolalCoinCount", coins}}))).ok());
  }
  // A save file of a player who has been through "lang" already.
  static ObjectPtr returningPlayer() {
    return Object::create({{"tcoin", 0}, {"lang_var", true}, {"odladded", true}, {"giftBox", true}});
  }

  std::string label() { return std::string(hub().currentLabel()); }
  // From the title to "levelselect", through "lang" on a first run.
  void toLevelSelect() {
    d.tap("Titlecontinue34");
    if (label() == "lang") d.tap("Titlecontinue");
    ASSERT_EQ(label(), "levelselect");
  }
  void toSection(int k) {
    toLevelSelect();
    d.tap("b" + std::to_string(k));
    ASSERT_EQ(label(), "g" + std::to_string(k));
  }
  // A direct child of the hub root showing a language text, by its key.
  stage::Clip* textClip(std::string_view key) {
    std::string name = "text." + std::string(key);
    for (int i = 0; i < hub().numChildren(); ++i)
      if (auto* c = hub().childAt(i)->asClip(); c && c->symbolName() == name) return c;
    return nullptr;
  }

  mv::testing::Driver d;
  std::shared_ptr<services::RecordingBrowserOpener> browser = std::make_shared<services::RecordingBrowserOpener>();
};

// A loaded module as the pause and close steps see it.
class FakeModule : public HostedModule {
 public:
  void setPaused(bool p) override { paused = p; }
  void soundreset() override { ++resets; }
  ObjectPtr record() override { return rec; }
  bool paused = false;
  int resets = 0;
  ObjectPtr rec = Object::create({{"saved", "saved"}, {"labelname", "main2"}, {"timeCount", 42}});
};

}  // namespace mv::hub::test
