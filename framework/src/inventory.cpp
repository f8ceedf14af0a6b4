// The scrolling inventory: pick-up flights, landing, removal and compaction, the slots' record
// entries, hover names and scrolling.
#include <algorithm>
#include <cmath>

#include "mv/framework/controller.hpp"
#include "names.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"

namespace mv::framework {

using stage::EventType;

namespace {

constexpr double kSlotX = 70, kSlotY0 = 41, kSlotPitch = 74;
// The column shows its slots between the scroll tabs only (mcContent's space: stage x 710..787,
// y 76..444), so nothing of it draws over the tabs, the HUD or the views, nor takes their taps.
constexpr stage::Rect kColumnWindow{31, 6, 77, 368};
// The scroll rule's window is 410 high, its lowest part under the down tab: below the last
// filled slot (70 high, centred on its y) the column counts this much more, so that fraction 1
// shows that slot whole above the tab.
constexpr double kSlotHalf = 35, kBelowLastSlot = 36;
constexpr double kScrollWindow = 410;

std::string slotName(int k) { return numbered("i", k); }

amf::ArrayPtr entryArray(amf::Object& record, int k) {
  std::string key = numbered("inven", k);
  amf::ArrayPtr a = record.getArray(key);
  if (!a) {
    a = amf::Array::create();
    record.set(key, a);
  }
  return a;
}

}  // namespace

stage::Clip* GameController::mcContainer() const { return clipAt("mcContent.mcContainer"); }

InventorySlot* GameController::slot(int k) const {
  stage::Clip* c = mcContainer();
  return c ? c->getChild<InventorySlot>(slotName(k)) : nullptr;
}

bool GameController::placed(int k) const {
  return k >= 1 && k < static_cast<int>(placed_.size()) && placed_[static_cast<std::size_t>(k)];
}

int GameController::checkEmpyplace() const {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    std::size_t i = static_cast<std::size_t>(k);
    if (i < placed_.size() && !placed_[i] && !reserved_[i]) return k;
  }
  return 0;
}

bool GameController::clickFunction(int item, std::string_view flag) {
  stage::Stage* st = stage();
  int s = checkEmpyplace();
  if (!st || s == 0) return false;  // a full inventory: nothing flies, input stays as it is
  state_->enablefalse();
  std::unique_ptr<stage::Clip> fly = st->createSymbol(settings().flyInSymbol());
  if (!fly) fly = std::make_unique<stage::Clip>();
  fly->gotoAndStop(item);
  stage::Point p = globalToLocal(st->pointer());
  fly->setPosition(p.x, p.y);
  fly->setMouseEnabled(false);
  fly->setMouseChildren(false);
  stage::Clip* flyIn = addChild(std::move(fly));
  reserved_[static_cast<std::size_t>(s)] = 1;
  auto* content = getChildByName("mcContent");
  InventorySlot* target = slot(s);
  double tx = (content ? content->x() : 0) + 70;
  double ty = nums + (target ? target->y() : 0) + 70;
  std::string f(flag);
  stage::Weak<stage::Clip> weakFly(flyIn);
  st->tween(*flyIn, {tx, ty, 0.5, 0.5}, 500, stage::Ease::Out,
            [this, s, item, weakFly, f] { OncompleteFunction(s, item, weakFly.get(), f); }, this);
  return true;
}

void GameController::OncompleteFunction(int s, int item, stage::Clip* flyIn, const std::string& flag) {
  std::size_t i = static_cast<std::size_t>(s);
  if (i < reserved_.size()) reserved_[i] = 0;
  if (i < placed_.size()) placed_[i] = 1;
  InventorySlot* sl = slot(s);
  stage::Stage* st = stage();
  if (sl) {
    sl->setVisible(true);
    sl->gotoAndStop(item);
    sl->setScale(0);
    if (st) st->tween(*sl, {std::nullopt, std::nullopt, 1.0, 1.0}, 200, stage::Ease::Out,
                      [this] { OncompleteFunction1(); }, this);
  } else {
    OncompleteFunction1();
  }
  amf::ArrayPtr a = entryArray(*sharedobj.data, s);
  a->dense().resize(4);
  a->set(0, true);
  a->set(1, true);
  a->set(2, item);
  a->set(3, numbered("i", item));
  if (!flag.empty()) saveFlag(flag, true);
  if (sl) sl->strName = numbered("i", item);
  if (flyIn) {
    flyIn->setVisible(false);
    if (flyIn->parent()) flyIn->parent()->removeChild(*flyIn);
  }
  sharedobj.data->set("saved", "saved");
}

void GameController::OncompleteFunction1() { state_->enabletrue(); }

void GameController::visiblefalse(int item) {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    InventorySlot* sl = slot(k);
    if (sl && sl->currentFrame() == item) {
      sl->setVisible(false);
      placed_[static_cast<std::size_t>(k)] = 0;
      rearrange();
      return;
    }
  }
}

void GameController::visibletrue(int item) {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    InventorySlot* sl = slot(k);
    if (sl && sl->currentFrame() == item) {
      sl->setVisible(true);
      placed_[static_cast<std::size_t>(k)] = 1;
      rearrange();
      return;
    }
  }
}

void GameController::rearrange() {
  for (int k = 1; k < inventaryitemcount; ++k) {
    if (placed(k)) continue;
    if (!placed(k + 1)) break;
    InventorySlot* to = slot(k);
    InventorySlot* from = slot(k + 1);
    if (!to || !from) break;
    to->gotoAndStop(from->currentFrame());
    to->strName = from->strName;
    bool shown = from->visible();
    from->setVisible(false);
    placed_[static_cast<std::size_t>(k + 1)] = 0;
    placed_[static_cast<std::size_t>(k)] = 1;
    to->setVisible(shown);
    if (!shown) lastobj = to->name();
  }
  restore();
}

void GameController::restore() {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    InventorySlot* sl = slot(k);
    if (placed(k) && sl) {
      amf::ArrayPtr a = entryArray(*sharedobj.data, k);
      a->dense().resize(4);
      a->set(0, true);
      a->set(1, true);
      a->set(2, sl->currentFrame());
      a->set(3, sl->strName);
    } else {
      sharedobj.data->set(numbered("inven", k), amf::Array::create());
    }
  }
}

void GameController::hideinventary() {
  posXarray.assign(1, 0.0);
  posYarray.assign(1, 0.0);
  std::size_t n = static_cast<std::size_t>(inventaryitemcount) + 1;
  placed_.assign(n, 0);
  reserved_.assign(n, 0);
  stage::Clip* container = mcContainer();
  stage::Stage* st = stage();
  bool saved = sharedobj.data->has("saved");
  int items = static_cast<int>(strInventoryObject.size());
  for (int k = 1; k <= inventaryitemcount; ++k) {
    InventorySlot* sl = slot(k);
    if (!sl && container && st) {
      // Slots the artwork does not place are laid out in the column's pitch.
      std::unique_ptr<stage::Clip> made = st->createSymbol(settings().slotClass.empty()
                                                               ? numbered("containermc_", settings().classSuffix)
                                                               : settings().slotClass);
      if (auto* typed = dynamic_cast<InventorySlot*>(made.get())) {
        made.release();
        std::unique_ptr<InventorySlot> owned(typed);
        owned->setName(slotName(k));
        owned->setPosition(kSlotX, kSlotY0 + kSlotPitch * (k - 1));
        sl = container->addChild(std::move(owned));
      }
    }
    if (!sl) continue;
    std::string key = numbered("inven", k);
    bool filled = false;
    if (!saved) {
      sharedobj.data->set(key, amf::Array::create());
    } else if (amf::ArrayPtr a = sharedobj.data->getArray(key); a && a->size() >= 4) {
      const amf::Value& item = a->at(2);
      double d = item.asDouble(-1);
      bool wholeItem = item.isNumber() && d == std::floor(d) && d >= 1 && d < items;
      if (a->at(0).asBool(false) && wholeItem) {
        filled = true;
        int frame = static_cast<int>(d);
        sl->setVisible(a->at(1).asBool(true));
        sl->gotoAndStop(frame);
        sl->strName = a->at(3).isString() ? a->at(3).stringRef() : numbered("i", frame);
      }
    }
    placed_[static_cast<std::size_t>(k)] = filled ? 1 : 0;
    if (!filled) sl->setVisible(false);
    sl->setMouseChildren(false);
    sl->setButtonMode(true);
    sl->addEventListener(EventType::PointerDown, this, &GameController::downFun);
    sl->addEventListener(EventType::PointerOver, this, &GameController::mouseOver);
    sl->addEventListener(EventType::PointerOut, this, &GameController::mouseOut);
    sl->addEventListener(EventType::DragEnd, this, &GameController::endDrag);
    posXarray.push_back(sl->x());
    posYarray.push_back(sl->y());
  }
  if (auto* content = getChild<stage::Container>("mcContent")) content->setClipRect(kColumnWindow);
  // Every release bubbles to the stage's root: a press on an opener, whose slot hides as its
  // inner view shows, ends wherever the pointer comes up, so `clicked` can never stick.
  if (st) {
    st->root().addEventListener(EventType::PointerUp, this, &GameController::upFun);
    st->root().addEventListener(EventType::StageLeave, this, &GameController::upFun1);
  }
}

void GameController::mouseOver(stage::Event& e) {
  auto* sl = dynamic_cast<InventorySlot*>(e.currentTarget);
  auto* t = textAt("txtObject");
  if (!sl || !t) return;
  std::size_t f = static_cast<std::size_t>(sl->currentFrame());
  t->setText(f < strInventoryObject.size() ? strInventoryObject[f] : std::string());
  if (settings().tooltipMode == TooltipMode::ShowHide) showItemName(true);
}

void GameController::mouseOut(stage::Event&) {
  auto* t = textAt("txtObject");
  if (!t) return;
  if (settings().tooltipMode == TooltipMode::ShowHide) showItemName(false);
  else t->setText("");
}

// The name field and its frame (txtObjectFrame, where the artwork has one) show together.
void GameController::showItemName(bool shown) {
  if (auto* t = textAt("txtObject")) t->setVisible(shown);
  if (auto* frame = getChildByName("txtObjectFrame")) frame->setVisible(shown);
}

void GameController::ScrollbarContentExampleView() {
  if (auto* bar = getChild<ScrollbarMc>("mcScrollbar"))
    bar->init([this](double f) { update(f); }, [this] {
      double overflow = scrollOverflow();
      return overflow > 0 ? kSlotPitch / overflow : 1.0;
    });
}

// How far the column reaches below its window: by the filled slots, not by every slot it holds
// (a free slot is hidden), and never less than nothing.
double GameController::scrollOverflow() const {
  double bottom = 0;
  for (int k = 1; k <= inventaryitemcount; ++k) {
    if (!placed(k) || static_cast<std::size_t>(k) >= posYarray.size()) continue;
    bottom = std::max(bottom, posYarray[static_cast<std::size_t>(k)] + kSlotHalf + kBelowLastSlot);
  }
  return std::max(0.0, bottom - kScrollWindow);
}

void GameController::update(double fraction) {
  stage::Clip* c = mcContainer();
  if (!c) return;
  double overflow = scrollOverflow();
  double offset = -std::floor(overflow * fraction + 0.5);
  nums = offset;
  if (stage::Stage* st = stage()) st->tween(*c, {std::nullopt, offset}, 500, stage::Ease::ExpoOut, {}, this);
}

}  // namespace mv::framework
