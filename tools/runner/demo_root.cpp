// `mv-run --demo`: the demo library's cabin with a little behaviour wired by code, so scripts
// have something to play: the door opens, the lamp switches, the drawer slides out, the key
// dragged onto the padlock opens it, the note shows a code field (7319 earns five coins).
#include <filesystem>
#include <system_error>

#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/root_providers.hpp"
#include "packs.hpp"

namespace mv::testing {

namespace {

using stage::Clip;
using stage::DisplayObject;
using stage::Event;
using stage::EventType;
using stage::HandlerKey;

// The flags and the coin count live in this object, not in the clips, so the cabin keeps its state
// while the root shows the note and enterRoom can put it back. The handlers capture this and use
// root_ and stage_ by reference, so the object has to live as long as they can fire, and the stage
// and root clip as long as it does.
class DemoCabin : public stage::Owner {
 public:
  DemoCabin(stage::Stage& s, Clip& root) : stage_(s), root_(root) {
    root_.addFrameScript("room", [this] { enterRoom(); });
    root_.addFrameScript("note", [this] { enterNote(); });
    on(root_, EventType::Click, "demo.root", [this](Event& e) {
      // The note is artwork, so its taps arrive at the root.
      if (auto* note = root_.getChildByName("noteBtn"); note && note->hitTestPoint(e.stagePoint, true)) {
        sound("click");
        root_.gotoAndStop("note");
      }
    });
  }

 private:
  // The key names a handler within its owner, so give each new handler a name of its own.
  void on(DisplayObject& o, EventType type, const char* key, stage::EventHandler fn) {
    o.addListener(type, this, HandlerKey::named(key), std::move(fn));
  }
  void sound(const char* name) { stage_.sound().play(name); }

  // Looks the children up afresh on each entry, because the handlers hold pointers to the clips
  // found here. A child the artwork lacks just goes without its behaviour.
  void enterRoom() {
    if (Clip* door = root_.getChild<Clip>("door")) {
      // Jumps straight to the end state, so coming back from the note does not replay the swing.
      if (doorOpen_) door->gotoAndStop("open");
      on(*door, EventType::Click, "demo.door", [this, door](Event&) {
        if (door->currentLabel() != "closed") return;
        // Set before the swing plays, so leaving for the note halfway still brings back an open
        // door.
        doorOpen_ = true;
        sound("door");
        door->gotoAndPlay(2);
      });
    }
    if (Clip* lamp = root_.getChild<Clip>("lamp")) {
      if (lampOn_) lamp->gotoAndStop("on");
      on(*lamp, EventType::Click, "demo.lamp", [this, lamp](Event&) {
        // Flip first, then show: from the initial false, the first click gives true and "on", the
        // second "off".
        lampOn_ = !lampOn_;
        sound("click");
        lamp->gotoAndStop(lampOn_ ? "on" : "off");
      });
    }
    if (auto* cabinet = root_.getChild<Clip>("cabinet")) {
      if (Clip* drawer = cabinet->getChild<Clip>("drawer")) {
        // The drawer has no flag, so unlike the door and lamp nothing here restores it on a new
        // entry.
        on(*drawer, EventType::Click, "demo.drawer", [drawer](Event&) {
          if (drawer->currentLabel() == "shut") drawer->gotoAndPlay(2);
        });
      }
    }
    Clip* lock = root_.getChild<Clip>("lock");
    Clip* key = root_.getChild<Clip>("key");
    if (lock && lockOpen_) lock->gotoAndStop("open");
    if (key && lockOpen_) key->setVisible(false);
    // The drop handler needs both clips, so without a lock the key cannot be dragged at all.
    if (lock && key) {
      on(*key, EventType::PointerDown, "demo.keyDown", [key](Event&) { key->startDrag(); });
      on(*key, EventType::DragEnd, "demo.keyDrop", [this, key, lock](Event&) {
        DisplayObject* zone = lock->getChildByName("dropZone");
        // A lock without a dropZone counts as a miss, and the key goes back.
        if (zone && key->hitTestObject(*zone)) {
          lockOpen_ = true;
          key->setVisible(false);
          lock->gotoAndStop("open");
          sound("unlock");
        } else {
          key->setPosition(470, 420);  // back where it lay
        }
      });
    }
  }

  // The back button is wired before the field is looked up, so the early return for a missing
  // field still leaves a way out.
  void enterNote() {
    if (auto* back = root_.getChild<Clip>("backBtn"))
      on(*back, EventType::Click, "demo.back", [this](Event&) { root_.gotoAndStop("room"); });
    auto* view = root_.getChild<Clip>("noteView");
    auto* field = view ? view->getChild<stage::TextField>("codeInput") : nullptr;
    if (!field) return;
    on(*field, EventType::TextEnter, "demo.code", [this, field](Event&) {
      // The code pays once: the first entry takes coins_ from 120 to 125, and a second one falls
      // to the else branch with only a click. The field is cleared either way.
      if (field->text() == "7319" && !codeUsed_) {
        codeUsed_ = true;
        coins_ += 5;
        if (auto* hud = root_.getChild<Clip>("hud"))
          if (auto* coins = hud->getChild<stage::TextField>("coinsText")) coins->setText(std::to_string(coins_));
        sound("unlock");
      } else {
        sound("click");
      }
      field->setText("");
    });
  }

  stage::Stage& stage_;
  Clip& root_;
  bool doorOpen_ = false, lampOn_ = false, lockOpen_ = false, codeUsed_ = false;
  int coins_ = 120;
};

RootProviderRegistration demo{{"demo", "the demo library's cabin (packs/demo.pack) with its behaviour wired",
                               [](Driver& d) -> std::shared_ptr<void> {
                                 auto library = Driver::loadPack(packBesideProgram("demo"));
                                 d.stage().addSource(library);
                                 auto clip = d.stage().createSymbol("DemoRoot");
                                 if (!clip) throw DriverError("the demo pack has no DemoRoot");
                                 clip->setName("DemoRoot");
                                 // The cabin takes its reference while clip still owns the object;
                                 // the move below hands over ownership without moving the object
                                 // itself. This order also has the frame scripts in place before
                                 // the clip joins the stage.
                                 auto cabin = std::make_shared<DemoCabin>(d.stage(), *clip);
                                 d.stage().root().addChild(std::move(clip));
                                 // The shared_ptr<void> still destroys a DemoCabin correctly, and
                                 // whoever holds it keeps the handlers' this valid.
                                 return cabin;
                               }}};

}  // namespace

}  // namespace mv::testing
