#pragma once
// A small game for the clip kinds: a host clip whose labelled frames are views, one member of
// every kind and variant, drawn as hit boxes. The host fakes the controller's side.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mv/framework/clips/kinds.hpp"
#include "stage_fixture.hpp"

namespace mv::framework::clips::testing {

using stage::testing::StageFixture;
using stage::testing::TestSource;

// The controller's side, faked: flags mirrored into a record, a counted input lock, a pick-up
// flight of 700 ms that sets its flag on landing, and logs of what the kinds asked for.
class FakeHost : public stage::Clip, public ClipHost {
 public:
  bool getFlag(std::string_view name) override {
    auto it = flags.find(std::string(name));
    return it != flags.end() && it->second;
  }
  void saveFlag(std::string_view name, bool v = true) override {
    flags[std::string(name)] = v;
    record[std::string(name)] = v ? "true" : "false";
    saves.emplace_back(name);
  }
  std::string getValue(std::string_view name) override {
    auto it = values.find(std::string(name));
    return it == values.end() ? std::string() : it->second;
  }
  void saveValue(std::string_view name, const std::string& value) override {
    values[std::string(name)] = value;
    record[std::string(name)] = value;
  }
  void enablefalse() override {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  void enabletrue() override {
    setMouseEnabled(true);
    setMouseChildren(true);
  }
  bool locked() const { return !mouseChildren(); }
  void playsound(std::string_view name) override { sounds.emplace_back(name); }
  bool clickFunction(int item, std::string_view flag) override {
    if (fullInventory) return false;
    enablefalse();
    picked.push_back(item);
    std::string f(flag);
    setTimeout(700, [this, f] {
      saveFlag(f, true);
      enabletrue();
    });
    return true;
  }
  void visiblefalse(int item) override { removed.push_back(item); }
  void visibletrue(int item) override { shownAgain.push_back(item); }
  bool gotoView(std::string_view label) override {
    if (!frameOfLabel(label)) return false;
    jumps.emplace_back(label);
    gotoAndStop(label);
    return true;
  }
  std::string_view label() const override { return currentLabel(); }
  void hideHint(int n) override { hintsHidden.push_back(n); }
  stage::DisplayObject* viewObject(std::string_view path) override { return findByPath(path); }
  bool checkvariables(int count, std::string_view prefix) override {
    if (count < 1) return false;
    for (int i = 1; i <= count; ++i)
      if (!getFlag(std::string(prefix) + std::to_string(i))) return false;
    return true;
  }
  void removel() override { ++removels; }
  void clean() override {
    ++cleans;
    record.clear();
  }

  // The record's view of a flag ("" when never written).
  std::string recorded(const std::string& key) const {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
  }

  std::map<std::string, bool> flags;
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> record;
  std::vector<std::string> saves, sounds, jumps;
  std::vector<int> picked, removed, shownAgain, hintsHidden;
  int removels = 0, cleans = 0;
  bool fullInventory = false;
};

// Every member of the fixture, one per kind and variant.
std::vector<ClipRow> fixtureRows();
// The host symbol "host" (views as labelled frames) and the members' symbols.
void buildFixtureSymbols(TestSource& lib);
// The sliding panel "slideMc": `frames` long, its lock window on the cues "lock" (frame 2) and
// "unlock" (the frame before the last, "a1"), as a generator writes them beside its keyframes.
void buildSlide(TestSource& lib, int frames);

struct ClipKindsTest : StageFixture {
  ClipKindsTest() {
    buildFixtureSymbols(*lib);
    registerClips(stage.registry(), fixtureRows());
    stage.registerClass<FakeHost>("host");
    auto c = stage.createSymbol("host");
    host = static_cast<FakeHost*>(stage.root().addChild(std::move(c)));
  }

  // Shows a view (a new visit: its clips are created anew).
  // Only the jumps the clips make are logged.
  void enter(const std::string& view) {
    if (host->currentLabel() == view) host->gotoAndStop("main1");
    host->jumps.clear();
    host->gotoAndStop(view);
  }
  stage::Clip* clip(const std::string& path) const {
    auto* o = host->findByPath(path);
    return o ? o->asClip() : nullptr;
  }
  int frame(const std::string& path) const {
    auto* c = clip(path);
    return c ? c->currentFrame() : -1;
  }
  bool visible(const std::string& path) const {
    auto* o = host->findByPath(path);
    return o && o->visible();
  }
  // A tap through the stage's pointer path, at the middle of the object.
  void tap(const std::string& path) {
    auto* o = host->findByPath(path);
    ASSERT_NE(o, nullptr) << path;
    stage::Rect b = o->getBounds(nullptr);
    stage::Point p{b.x + b.width / 2, b.y + b.height / 2};
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  void taps(const std::string& path, int n) {
    for (int i = 0; i < n; ++i) tap(path);
  }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) host->flags[n] = true;
  }
  bool saved(const std::string& f) const { return host->recorded(f) == "true"; }
  void ms(std::int64_t n) { stage.advance(n); }

  FakeHost* host = nullptr;
};

}  // namespace mv::framework::clips::testing
