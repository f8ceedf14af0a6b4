/*
 * Tells the player, at most once per SaveNotice, that progress cannot be saved and in which
 * folder. wire hides the notice and connects its close button.
 */
#include "mv/hub/save_notice.hpp"

#include "mv/hub/hub_root.hpp"
#include "mv/stage/text_field.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub {

using stage::Clip;

Clip* SaveNotice::notice() const { return hub_.child("saveNotice"); }

bool SaveNotice::shown() const {
  Clip* n = notice();
  return n && n->visible();
}

void SaveNotice::wire() {
  Clip* n = notice();
  if (!n) return;
  n->setVisible(false);
  if (auto* close = n->getChild<Clip>("btnClose"))
    close->addEventListener(stage::EventType::Click, this, &SaveNotice::close);
}

void SaveNotice::writeFailed(const std::filesystem::path& folder) {
  if (told_) return;
  // Set before the notice is looked up, so repeated failures neither reopen a closed notice nor
  // repeat the trace below.
  told_ = true;
  Clip* n = notice();
  if (!n) {
    stage::trace("hub: progress cannot be saved in " + folder.string());
    return;
  }
  if (auto* where = n->getChild<stage::TextField>("folderTxt")) where->setText(folder.string());
  hub_.localise(*n);
  n->setVisible(true);
}

void SaveNotice::close() {
  if (Clip* n = notice()) n->setVisible(false);
}

}  // namespace mv::hub
