// The click router and the view-script pattern of rooms, zooms and inner views.
#include "mv/framework/controller.hpp"
#include "names.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"

namespace mv::framework {

using stage::EventType;

bool GameController::hasView(std::string_view label) const {
  return !label.empty() && frameOfLabel(label).has_value();
}

// Returns false and stays in the current view if the label is empty or unknown, which lets a
// caller play the sound only for a real move.
bool GameController::gotoView(std::string_view label) {
  if (!hasView(label)) return false;
  gotoAndStop(label);
  return true;
}

void GameController::delayInView(std::int64_t ms, std::function<void()> fn) {
  std::uint64_t visit = viewVisit_;
  setTimeout(ms, [this, visit, fn = std::move(fn)] {
    // The timer is not cancelled when the view changes; its callback is dropped instead. One
    // started at visit 4 does nothing if the count is 5 when it fires.
    if (viewVisit_ == visit) fn();
  });
}

// Routes a tap by the target's name, in a fixed order: the reserved names, then the nav table,
// then the generic zoom rule. An earlier match hides the later ones.
void GameController::zoomFun(stage::Event& e) {
  if (!e.target) return;
  const std::string name = e.target->name();
  if (name.empty()) return;
  if (name == "downbtn") {
    if (settings().backGuard && backFrame.empty()) return;
    if (gotoView(backFrame)) playsound("arrowsnd");
    return;
  }
  if (name == "closeBtn") {
    if (auto* c = mcContainer()) {
      // The opener's slot, hidden by downFun(), is shown before closeRows() runs. In the reverse
      // order an opener that closeRows() had just used up would become visible again.
      if (auto* sl = c->getChildByName(lastobj)) sl->setVisible(true);
    }
    playsound("arrowsnd");
    closeRows();
    gotoView(lastFrame);
    return;
  }
  if (name == "clstn") {
    if (hasView(lastFrame)) {
      playsound("arrowsnd");
      gotoView(lastFrame);
    }
    return;
  }
  if (name == "main" || name == "main1" || name == "main2" || name == "main3" || name == "main4") {
    if (hasView(name)) {
      playsound("arrowsnd");
      gotoView(name);
    }
    return;
  }
  for (const NavRow& row : def_.tables.nav) {
    if (row.name != name) continue;
    // A row without a destination swallows the tap, so not even the zoom rule sees it.
    if (!row.goesTo) return;
    std::string target;
    if (holds(row.when)) {
      target = *row.goesTo;
    } else if (row.otherwise == NavRow::Otherwise::Goto) {
      target = row.otherwiseLabel;
    } else if (row.otherwise == NavRow::Otherwise::Ignore) {
      return;
    } else {
      break;  // falls through to the generic rule
    }
    if (hasView(target)) {
      if (row.recordsReturn) {
        // Taken before gotoView() changes the label. lastobj is cleared because this view was not
        // opened from a slot, so a close must not act on an older opener.
        lastFrame = std::string(currentLabel());
        lastobj.clear();
      }
      playsound("arrowsnd");
      gotoView(target);
    }
    return;
  }
  // The name is also the view's label: a clip named "zoom3" leads to the view "zoom3".
  if (name.find("zoom") != std::string::npos) {
    if (!hasView(name)) return;
    if (settings().linkSoundFirst) {
      playsound("arrowsnd");
      gotoView(name);
    } else {
      gotoView(name);
      playsound("arrowsnd");
    }
  }
}

// Mirrors the order of zoomFun() and has to be kept in step with it. A nav row counts even while
// its condition fails, so the button look does not follow the game's state.
bool GameController::routesTap(std::string_view name) const {
  if (name == "downbtn" || name == "closeBtn" || name == "clstn") return true;
  if (name == "main" || name == "main1" || name == "main2" || name == "main3" || name == "main4") return hasView(name);
  for (const NavRow& row : def_.tables.nav)
    if (row.name == name) return true;
  return name.find("zoom") != std::string_view::npos && hasView(name);
}

void GameController::markTappables(stage::DisplayObject& node) {
  auto* container = node.asContainer();
  if (!container) return;
  for (int i = 0; i < container->numChildren(); ++i) {
    stage::DisplayObject* child = container->childAt(i);
    // Button mode is only ever switched on here; clips that route nothing keep their setting.
    if (auto* io = dynamic_cast<stage::InteractiveObject*>(child); io && routesTap(child->name())) io->setButtonMode(true);
    markTappables(*child);
  }
}

void GameController::viewScript(const ViewRow& row) {
  std::uint64_t visit = viewVisit_;
  if (row.recordsLabel) {
    state_->currentlabel = row.label;
    sharedobj.data->set("labelname", row.label);
    // hideinventary() restores slots from the record only if "saved" is present. Entering "main1"
    // therefore does not count as progress unless firstViewSaves is set.
    if (settings().firstViewSaves || row.label != "main1") sharedobj.data->set("saved", "saved");
    if (row.backLabel) backFrame = *row.backLabel;
  }
  for (const ViewAction& a : row.onEntry) {
    runAction(a);
    if (viewVisit_ != visit) return;  // an action moved the controller on
  }
}

void GameController::runAction(const ViewAction& a) {
  switch (a.kind) {
    case ViewAction::Kind::Show:
      // Show sets visibility both ways, whereas Hide acts only on a match. With the flag false and
      // a.state true, Show hides the object and Hide leaves it alone.
      if (auto* o = findByPath(a.instance)) o->setVisible(state_->getFlag(a.flag) == a.state);
      break;
    case ViewAction::Kind::Hide:
      if (auto* o = findByPath(a.instance); o && state_->getFlag(a.flag) == a.state) o->setVisible(false);
      break;
    case ViewAction::Kind::StopAt:
      if (auto* c = clipAt(a.instance); c && state_->getFlag(a.flag) == a.state) c->gotoAndStop(a.frame);
      break;
    case ViewAction::Kind::Pickup: {
      auto* o = dynamic_cast<stage::InteractiveObject*>(findByPath(a.instance));
      if (!o) break;
      // An item already taken is hidden and gets no listener.
      if (state_->getFlag(a.flag)) {
        o->setVisible(false);
        break;
      }
      o->setButtonMode(true);
      o->addEventListener(EventType::Click, this, &GameController::takePickup);
      break;
    }
    case ViewAction::Kind::Clue:
      saveFlag(a.flag, true);
      break;
    case ViewAction::Kind::Hint:
      setupHint(a.item);
      break;
    case ViewAction::Kind::Custom:
      if (a.run) a.run(*this);
      break;
  }
}

// The controller's own pick-ups: the ViewTable row that wired the instance names the item.
void GameController::takePickup(stage::Event& e) {
  auto* o = e.currentTarget;
  if (!o) return;
  for (const ViewRow& row : def_.tables.views) {
    if (row.label != currentLabel()) continue;
    for (const ViewAction& a : row.onEntry) {
      // The event does not say which item was tapped, so the row is found by resolving each Pickup
      // path of the current view and comparing objects.
      if (a.kind != ViewAction::Kind::Pickup || findByPath(a.instance) != o) continue;
      playsound("itemcollect");
      // With no free slot the pick-up stays where it is, still wired.
      if (!clickFunction(a.item, a.flag)) return;
      // Reached only once the flight has started. The flag is saved when the item lands, so until
      // then hiding and unwiring the instance prevent a second take.
      o->setVisible(false);
      o->removeEventListener(EventType::Click, this, &GameController::takePickup);
      return;
    }
  }
}

void GameController::setupHint(int n) { hints_->setup(n); }

}  // namespace mv::framework
