#pragma once
// The hint buttons against a fake controller (a clip whose labelled frames are views with hint
// buttons) and a fake hub whose hint panel holds the callback until the test answers it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mv/framework/clips/clip_host.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/hints.hpp"
#include "mv/framework/state.hpp"
#include "stage_fixture.hpp"

namespace mv::framework::hints_testing {

using stage::testing::StageFixture;
using stage::testing::TestSource;

class FakeHub : public contract::Hub {
 public:
  void responseFun() override {}
  amf::ObjectPtr Game(int) override { return amf::Object::create(); }
  void storeData1(amf::ObjectPtr) override {}
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return dontshow; }
  bool getEffectsoundoff() const override { return true; }
  void deductHintPuzzleCoins(int a, int b, contract::PaymentCallback cb) override {
    ++panels;
    args = {a, b};
    held = std::move(cb);
    // The enough page with the box ticked pays before returning.
    if (answerInside || (dontshow && coins >= REQUIRED_HINT_PUZZLE_COINS)) confirm();
  }
  void deductSkipPuzzleCoins(int, int, contract::PaymentCallback) override {}
  void walkthroughFun(int) override {}
  void mutefun() override {}
  void main_langfun() override {}
  void checkRFun() override {}
  void rFun() override {}
  void shared_object(int) override {}
  void MainMenu() override {}

  // The panel's confirm button: pays on the enough page; on the not-enough page it leads to the
  // earn-coins panel and the callback stays held.
  void confirm() {
    if (!held || coins < REQUIRED_HINT_PUZZLE_COINS) return;
    coins -= REQUIRED_HINT_PUZZLE_COINS;
    held(true);
  }
  // The panel's close button.
  void close() {
    if (held) held(false);
  }

  std::int32_t coins = 30;
  bool dontshow = false;
  bool answerInside = false;
  int panels = 0;
  std::pair<int, int> args{0, 0};
  contract::PaymentCallback held;
};

// Flags the table's conditions name.
class HintState : public GameState {
 public:
  bool matchbox_click = false, puzzlesolved3 = false, clue3_seen = false, brush_hitted = false, shelf_open = false;

 protected:
  void gameFields(FieldVisitor& v) override {
    v.field("matchbox_click", matchbox_click, false);
    v.field("puzzlesolved3", puzzlesolved3, false);
    v.field("clue3_seen", clue3_seen, false);
    v.field("brush_hitted", brush_hitted, false);
    v.field("shelf_open", shelf_open, false);
  }
};

// Views "zoom5" (hint1, hint20, a scene clip), "main2" (none) and the inner view "iner4" (hint5,
// a copy of that clip); each view's script sets up its hints. Scene clips reach it as their host.
class FakeController : public stage::Clip, public HintHost, public clips::ClipHost {
 public:
  // ---- ClipHost: what the scene clips of these tests use
  bool getFlag(std::string_view name) override { return state.getFlag(name); }
  void saveFlag(std::string_view name, bool v = true) override {
    state.setFlag(name, v);
    record->set(name, v);
  }
  std::string getValue(std::string_view) override { return {}; }
  void saveValue(std::string_view, const std::string&) override {}
  void enablefalse() override { state.enablefalse(); }
  void enabletrue() override { state.enabletrue(); }
  void playsound(std::string_view) override {}
  bool clickFunction(int, std::string_view) override { return false; }
  void visiblefalse(int) override {}
  void visibletrue(int) override {}
  bool gotoView(std::string_view l) override {
    if (!frameOfLabel(l)) return false;
    gotoAndStop(l);
    return true;
  }
  std::string_view label() const override { return currentLabel(); }
  void hideHint(int n) override {
    if (hints) hints->hideHint(n);
  }
  stage::DisplayObject* viewObject(std::string_view path) override { return findByPath(path); }
  bool checkvariables(int, std::string_view) override { return false; }
  void removel() override {}
  void clean() override {}

  // ---- HintHost
  bool hintsCharged() const override { return charged; }
  GameState& hintState() override { return state; }
  amf::Object& hintRecord() override { return *record; }
  contract::Hub* hintHub() override { return hub; }
  void updateCoins() override {
    ++coinUpdates;
    coinText = hub ? std::to_string(hub->getTotalCoins()) : "";
  }
  bool holds(const Condition& condition) override {
    for (const std::string& c : condition) {
      bool negated = !c.empty() && c[0] == '!';
      if (state.getFlag(negated ? std::string_view(c).substr(1) : std::string_view(c)) == negated) return false;
    }
    return true;
  }
  const HintRow* hintRow(int n) override {
    for (const HintRow& r : rows)
      if (r.hint == n) return &r;
    return nullptr;
  }
  stage::Clip* hintButton(int n) override { return getChild<stage::Clip>("hint" + std::to_string(n)); }

  bool locked() const { return !mouseChildren(); }

  HintState state;
  amf::ObjectPtr record = amf::Object::create();
  FakeHub* hub = nullptr;
  HintButtons* hints = nullptr;
  bool charged = true;
  int coinUpdates = 0;
  std::string coinText;
  std::vector<HintRow> rows{{1, "zoom5", {"!matchbox_click"}},
                            {20, "zoom5", {"!puzzlesolved3", "clue3_seen"}},
                            {5, "iner4", {"!brush_hitted"}}};

 protected:
  void onConstructed() override {
    addFrameScript(1, [this] { view({1, 20}); });
    addFrameScript(2, [this] { view({}); });
    addFrameScript(3, [this] { view({5}); });
  }

 private:
  void view(std::initializer_list<int> ns) {
    stop();
    if (!hints) return;
    for (int n : ns) hints->setup(n);
  }
};

void buildSymbols(TestSource& lib);
// A state view in "zoom5" whose done frame, reached only on entry once shelf_open is set, hides
// hint1; its twin in "iner4" is the copy without that effect.
std::vector<clips::ClipRow> clipRows();

struct HintsTest : StageFixture {
  explicit HintsTest(bool charged = true) {
    buildSymbols(*lib);
    registerHintClasses(stage.registry(), stage::Registry::kAppScope);
    clips::registerClips(stage.registry(), clipRows());
    stage.registerClass<FakeController>("ctl");
    ctl = static_cast<FakeController*>(stage.root().addChild(stage.createSymbol("ctl")));
    ctl->charged = charged;
    ctl->hub = &hub;
    ctl->state.stageIns = ctl;
    hints = std::make_unique<HintButtons>(*ctl);
    ctl->hints = hints.get();
  }

  // A new visit of a view: its clips are created anew, then its script runs.
  void enter(const std::string& view) {
    ctl->gotoAndStop(view == "main2" ? "zoom5" : "main2");
    ctl->gotoAndStop(view);
  }
  stage::Clip* button(int n) const { return ctl->hintButton(n); }
  int frame(int n) const {
    auto* b = button(n);
    return b ? b->currentFrame() : -1;
  }
  bool badge(int n) const {
    auto* b = button(n);
    return b && HintButtonMc::badgeShown(*b);
  }
  // The frame label the badge shows: "price" or "free".
  std::string badgeLabel(int n) const {
    auto* b = button(n);
    auto* r = b ? b->getChildByName("reduced") : nullptr;
    return r && r->asClip() ? std::string(r->asClip()->currentLabel()) : std::string();
  }
  bool visible(int n) const {
    auto* b = button(n);
    return b && b->visible();
  }
  bool rollSaved(int n) const { return ctl->record->getBool("roll" + std::to_string(n)); }
  bool rolled(int n) const { return ctl->state.roll[static_cast<std::size_t>(n)]; }
  // A tap through the stage's pointer path, at the middle of the button.
  void tap(int n) {
    auto* b = button(n);
    ASSERT_NE(b, nullptr) << "hint" << n;
    stage::Rect r = b->getBounds(nullptr);
    stage::Point p{r.x + r.width / 2, r.y + r.height / 2};
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }

  FakeHub hub;
  FakeController* ctl = nullptr;
  std::unique_ptr<HintButtons> hints;
};

}  // namespace mv::framework::hints_testing
