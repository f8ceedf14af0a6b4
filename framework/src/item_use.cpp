// Pressing a slot: inner views of openers, dragging, the drop rules on release, used-up items.
#include <charconv>

#include "mv/framework/controller.hpp"
#include "names.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"

namespace mv::framework {

using stage::EventType;

namespace {

// The whole rest of the text must be a number: "i12" read from 1 gives 12, while "i", "i12b" or a
// value too big for int gives 0.
int numberAfter(std::string_view s, std::size_t from) {
  int n = 0;
  if (from >= s.size()) return 0;
  auto [p, ec] = std::from_chars(s.data() + from, s.data() + s.size(), n);
  return ec == std::errc() && p == s.data() + s.size() ? n : 0;
}

// The number at the end of a socket path ("board.i3" -> 3).
int trailingNumber(std::string_view path) {
  // For "board.i12" the index stops at 7 and 12 is read. Without digits at the end it stays at the
  // size, and the result is 0.
  std::size_t i = path.size();
  while (i > 0 && path[i - 1] >= '0' && path[i - 1] <= '9') --i;
  return numberAfter(path, i);
}

}  // namespace

// A press either opens an inner view or starts a drag. `clicked` blocks a second press until a
// release or a leave clears it, and globalMc tells those handlers which slot was pressed.
void GameController::downFun(stage::Event& e) {
  if (clicked) return;
  auto* sl = dynamic_cast<InventorySlot*>(e.currentTarget);
  if (!sl) return;
  globalMc = sl;
  clicked = true;
  // Raised above its siblings so that the dragged item is drawn over the other slots.
  if (auto* c = mcContainer()) c->setChildIndex(*sl, c->numChildren() - 1);
  int item = numberAfter(sl->strName, 1);
  for (const InnerViewRow& row : def_.tables.innerViews) {
    for (int opener : row.items) {
      if (opener != item) continue;
      // lastFrame and lastobj must be set before gotoView(), which changes the current label; the
      // close button uses them to return and to show the slot again. Inside an "iner" view an
      // opener does nothing, and in neither case is it dragged.
      if (!currentLabel().starts_with("iner") && hasView(row.label)) {
        lastFrame = std::string(currentLabel());
        sl->setVisible(false);
        lastobj = sl->name();
        gotoView(row.label);
      }
      return;
    }
  }
  sl->startDrag(false);
}

void GameController::upFun(stage::Event&) {
  if (!clicked) return;
  InventorySlot* sl = globalMc.get();
  clicked = false;
  if (!sl) return;
  // A copy is needed: when a rule uses the item up, rearrange() moves the next item into this
  // slot. If "i7" is used and "i9" follows, the slot's strName becomes "i9", yet the remaining
  // rules must still be matched against "i7".
  const std::string itemName = sl->strName;
  const int slotNum = numberAfter(sl->name(), 1);
  sl->stopDrag();
  // The loop goes on after a rule has fired, so one release can fire several; view, flags and
  // conditions are read afresh for each.
  for (const DropRule& rule : def_.tables.dropRules) {
    bool itemMatches = false;
    for (int it : rule.items) itemMatches = itemMatches || itemName == numbered("i", it);
    if (!itemMatches || currentLabel() != rule.view) continue;
    // A set flag means the rule is done. Board rules skip this test because their sockets are
    // checked one by one in fireDrop().
    if (rule.slot != DropRule::Slot::Board && state_->getFlag(rule.flag)) continue;
    bool ready = true;
    for (const ClipState& cs : rule.state) {
      stage::Clip* c = clipAt(cs.path);
      // An empty label asks for the clip's first frame. A clip that cannot be found makes the rule
      // not ready.
      ready = ready && c && (cs.label.empty() ? c->currentFrame() == 1 : c->currentLabel() == cs.label);
    }
    if (!ready || !holds(rule.alsoRequires)) continue;
    bool hit = false;
    for (const std::string& zone : rule.hitZones) {
      stage::DisplayObject* z = findByPath(zone);
      if (z && z->hitTestObject(*sl)) {
        hit = true;
        break;
      }
    }
    if (!hit) continue;
    fireDrop(rule, *sl, slotNum);
  }
  // Done whether or not a rule fired: a missed drop snaps back, and a slot refilled by rearrange()
  // shows its new item in its own place.
  if (slotNum >= 1 && slotNum < static_cast<int>(posXarray.size())) {
    sl->setPosition(posXarray[static_cast<std::size_t>(slotNum)], posYarray[static_cast<std::size_t>(slotNum)]);
  }
}

// Consume frees the slot and closes the gap. Keep only hides it: placed_ stays set, so the slot
// remains taken. Board consumes the item and also fills a socket.
void GameController::fireDrop(const DropRule& rule, InventorySlot& dragged, int slotNum) {
  std::size_t k = static_cast<std::size_t>(slotNum);
  switch (rule.slot) {
    case DropRule::Slot::Consume:
      dragged.setVisible(false);
      // Must come before rearrange(), which looks for slots marked free to move later items up.
      if (k < placed_.size()) placed_[k] = 0;
      saveFlag(rule.flag, true);
      rearrange();
      react(rule.reaction);
      break;
    case DropRule::Slot::Keep:
      dragged.setVisible(false);
      saveFlag(rule.flag, true);
      react(rule.reaction);
      break;
    case DropRule::Slot::Board: {
      if (!rule.boardRule) return;
      const BoardRule& b = *rule.boardRule;
      // The first socket still empty takes the item.
      const std::string* socket = nullptr;
      for (const std::string& s : b.sockets) {
        // With hitEach the item has to touch the socket itself; without it, hitting the rule's
        // zone is enough and list order decides.
        if (b.hitEach) {
          stage::DisplayObject* zone = findByPath(s);
          if (!zone || !zone->hitTestObject(dragged)) continue;
        }
        // The socket's number makes its flag: with prefix "p", "board.i3" is taken once "p3" is
        // set.
        if (!state_->getFlag(numbered(b.prefix, trailingNumber(s)))) {
          socket = &s;
          break;
        }
      }
      if (!socket) return;
      dragged.setVisible(false);
      if (k < placed_.size()) placed_[k] = 0;
      if (k < posXarray.size()) dragged.setPosition(posXarray[k], posYarray[k]);
      rearrange();
      react({b.socketReaction, *socket, {}});
      // Saved before checkvariables(), or the last piece would not count towards the full board.
      saveFlag(numbered(b.prefix, trailingNumber(*socket)), true);
      if (checkvariables(b.count, b.prefix)) {
        // The flag is saved at once, while the reaction waits 500 ms; leaving the view early loses
        // the reaction but not the solved state.
        saveFlag(b.boardFlag, true);
        Reaction boardReaction = b.board;
        // The board's own delay: it dies with the board when its view is left.
        if (stage::Clip* board = clipAt(boardReaction.path)) {
          stage::Weak<stage::Clip> weak(board);
          board->setTimeout(500, [this, weak, boardReaction] {
            if (weak) react(boardReaction);
          });
        }
      }
      break;
    }
  }
}

// A path that finds nothing ends the call before the switch, so input is not locked for a missing
// object. Show works on any display object, the play and stop kinds only on clips.
void GameController::react(const Reaction& r) {
  if (r.kind == Reaction::Kind::None) return;
  stage::DisplayObject* o = findByPath(r.path);
  if (!o) return;
  stage::Clip* c = o->asClip();
  switch (r.kind) {
    case Reaction::Kind::PlayFrom2:
      if (c) c->gotoAndPlay(2);
      break;
    case Reaction::Kind::PlayOn:
      if (c) c->play();
      break;
    case Reaction::Kind::StopAt2:
      if (c) c->gotoAndStop(2);
      break;
    case Reaction::Kind::PlayLabel:
      if (c) c->gotoAndPlay(r.label);
      break;
    case Reaction::Kind::Show:
      o->setVisible(true);
      break;
    case Reaction::Kind::LockThenPlay:
      state_->enablefalse();
      if (c) c->gotoAndPlay(2);
      break;
    case Reaction::Kind::None:
      break;
  }
}

// Ends a drag without testing any drop rule. The slot stays where it was left unless its centre is
// outside the column's window.
void GameController::upFun1(stage::Event&) {
  if (!clicked) return;
  if (InventorySlot* sl = globalMc.get()) {
    sl->stopDrag();
    // Outside the column's window the slot could be neither seen nor pressed again: it goes home.
    auto* content = getChild<stage::Container>("mcContent");
    auto* container = mcContainer();
    std::size_t k = static_cast<std::size_t>(numberAfter(sl->name(), 1));
    if (content && container && content->clipRect() && k < posXarray.size()) {
      // The clip rectangle is in mcContent's space, while the slot's position is in the scrolled
      // container's. With the container at y -100, a slot at y 80 lies at -20, above the window's
      // top of 6, and goes home.
      stage::Point centre = content->globalToLocal(container->localToGlobal({sl->x(), sl->y()}));
      if (!content->clipRect()->contains(centre)) sl->setPosition(posXarray[k], posYarray[k]);
    }
  }
  clicked = false;
}

// A drag that the stage ended without a release on the controller (pointer cancel): as leaving.
void GameController::endDrag(stage::Event& e) { upFun1(e); }

bool GameController::checkvariables(int count, std::string_view prefix) {
  // A count below 1 is never complete. Count 3 with prefix "p" needs p1, p2 and p3.
  if (count < 1) return false;
  for (int i = 1; i <= count; ++i) {
    if (!state_->getFlag(numbered(prefix, i))) return false;
  }
  return true;
}

void GameController::inerwindowfun() {
  for (const UsedUpRow& row : def_.tables.usedUp) {
    if (!row.atStart || !holds(row.condition)) continue;
    for (int item : row.items) visiblefalse(item);
  }
}

void GameController::closeRows() {
  stage::Clip* c = mcContainer();
  auto* opener = c ? dynamic_cast<InventorySlot*>(c->getChildByName(lastobj)) : nullptr;
  if (!opener) return;
  for (const UsedUpRow& row : def_.tables.usedUp) {
    // Read again for each row, because visiblefalse() may compact the column and leave another
    // item in this slot.
    int shown = opener->currentFrame();
    bool keyed = false;
    for (int it : row.onClose) keyed = keyed || it == shown;
    if (!keyed || !holds(row.condition)) continue;
    for (int item : row.items) visiblefalse(item);
  }
}

}  // namespace mv::framework
