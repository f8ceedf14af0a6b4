/*
 * Runs the pause popup and the steps around it. Pausing stops all sound, shows the popup, pauses
 * the loaded module and hands its record to storeData1; continuing hides the popup and has the
 * module reset its sound. The popup is looked up on each call, and the other steps still run when
 * it is missing.
 */
#include "mv/hub/pause.hpp"

#include "mv/hub/hub_root.hpp"
#include "mv/stage/stage.hpp"

namespace mv::hub {

using stage::Clip;
using stage::EventType;

Clip* PausePopup::popup() const { return hub_.child("popupMc"); }

bool PausePopup::shown() const {
  Clip* p = popup();
  return p && p->visible();
}

void PausePopup::wire() {
  Clip* p = popup();
  if (!p) return;
  p->setVisible(false);
  if (auto* quit = p->getChild<Clip>("quit")) quit->addEventListener(EventType::PointerDown, &hub_, &HubRoot::quitFun);
  if (auto* go = p->getChild<Clip>("continu")) go->addEventListener(EventType::PointerDown, &hub_, &HubRoot::continueFun);
}

void PausePopup::localise() {
  // lanMc, and the popup's button labels with it, in the current language.
  if (Clip* p = popup()) hub_.localise(*p);
}

void PausePopup::pauseSteps() {
  if (auto* s = hub_.stage()) s->sound().stopAll();
  localise();
  if (Clip* p = popup()) p->setVisible(true);
  if (HostedModule* module = hub_.loadedModule()) {
    module->setPaused(true);
    hub_.storeData1(module->record());
  }
}

void PausePopup::continueSteps() {
  if (Clip* p = popup()) p->setVisible(false);
  localise();
  if (HostedModule* module = hub_.loadedModule()) module->soundreset();
}

bool PausePopup::saveRunningGame() {
  HostedModule* module = hub_.loadedModule();
  // storeData1 is called even with no module loaded, then with a null record.
  return hub_.storeData1(module ? module->record() : nullptr);
}

}  // namespace mv::hub
