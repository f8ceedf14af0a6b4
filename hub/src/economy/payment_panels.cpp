/*
 * Takes coins for a hint, a skip or a walkthrough. Hint and skip share one class set up by a Kind
 * record and answer through a callback; the walkthrough opens a page instead. Both classes show
 * frame 1 when the balance covers the price and frame 2 when it doesn't, and pay without asking if
 * the no-ask flag is set. On frame 2, confirming leads to the earn panel, which returns through
 * reopen or updateWalkthroughPanel. The lowered balance is saved before the purchase is delivered.
 */
#include "mv/hub/economy/payment_panels.hpp"

#include <string>

#include "mv/contract/hub.hpp"
#include "mv/stage/text_field.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub::economy {

using stage::Clip;
using stage::EventType;

// Climbs from the object that was hit to the one directly under the panel, so a press on a caption
// inside btnClose gives btnClose. A press on the panel itself, or outside it, climbs past the top
// and gives null.
stage::DisplayObject* pressedChild(const stage::Event& e, const stage::Container& panel) {
  stage::DisplayObject* at = e.target;
  while (at && at->parent() != &panel) at = at->parent();
  return at;
}

void showCoinText(stage::Container* panel, std::int32_t coins) {
  if (!panel) return;
  if (auto* field = panel->getChild<stage::TextField>("txtCoins")) field->setText(std::to_string(coins));
}

namespace {

// A press on `chk_box`: the box and its flag flip together and the flag is saved.
void toggleBox(EconomyHost& host, Clip& box, Flag flag) {
  // Holds the state after the press: frame 1 is the empty box, so a press there moves it to frame
  // 2 and sets the flag to true.
  bool ticked = box.currentFrame() == 1;
  box.gotoAndStop(ticked ? 2 : 1);
  host.flag(flag) = ticked;
  host.saveObject().set(flagName(flag), ticked);
  host.storeData1();
}

void saveCoins(EconomyHost& host) {
  host.saveObject().set("tcoin", host.totalCoins());
  host.storeData1();
}

}  // namespace

// ---- Hint and skip ---------------------------------------------------------------------------

const PuzzlePaymentPanel::Kind PuzzlePaymentPanel::kHint{"mcHintPuzzle", mv::contract::Hub::REQUIRED_HINT_PUZZLE_COINS,
                                                         Flag::dontshow_hintvar, HINT_PUZZLE_EARN_COINS};
// Panel name, price, no-ask flag, and the state that tells the earn panel where to return.
const PuzzlePaymentPanel::Kind PuzzlePaymentPanel::kSkip{"mcSkipPuzzle", REQUIRED_SKIP_PUZZLE_COINS,
                                                         Flag::dontshow_skipvar, SKIP_PUZZLE_EARN_COINS};

void PuzzlePaymentPanel::attach(Clip& container) {
  container_ = &container;
  panel_ = container.getChild<Clip>(kind_.panelName);
  container.setVisible(false);
  enough_ = false;
}

bool PuzzlePaymentPanel::shown() const {
  Clip* c = container_.get();
  return c && c->visible();
}

void PuzzlePaymentPanel::request(std::function<void(bool)> callback) {
  Clip* container = container_.get();
  if (!container) {
    stage::trace(std::string("economy: ") + kind_.panelName + " asked for before the panels were set up");
    // Answers at once, so a game waiting for the result isn't left hanging.
    if (callback) callback(false);
    return;
  }
  // Both containers go back to the frame that holds their panel, so a language change (which
  // leaves them on frame 2) never loses the panel.
  container->gotoAndStop(1);
  // Found again after the jump to frame 1, because a language change drops the stored panel.
  Clip* panel = container->getChild<Clip>(kind_.panelName);
  panel_ = panel;
  // Kept beyond this call: reopen needs it when the player comes back from the earn panel.
  callback_ = std::move(callback);
  container->setVisible(true);
  if (!panel) return;
  if (host_.totalCoins() >= kind_.price) {
    if (host_.flag(kind_.noAsk)) {
      pay();
      return;
    }
    panel->gotoAndStop(1);
    // Remembers which page is showing, not the balance, which can change while the panel is open;
    // confirm compares the two.
    enough_ = true;
  } else {
    panel->gotoAndStop(2);
    enough_ = false;
  }
  panel->addEventListener(EventType::PointerDown, this, &PuzzlePaymentPanel::onPointerDown);
  showBalance();
}

// The callback is passed as a copy, so request can store it over the old one.
void PuzzlePaymentPanel::reopen() { request(callback_); }

void PuzzlePaymentPanel::dropCallback() {
  // Dropped without being called, unlike in close, because the module that would receive the
  // answer is being removed.
  callback_ = nullptr;
  hide();
}

void PuzzlePaymentPanel::onLanguageChanged() {
  // Frame 2 of the container doesn't hold the panel, so the stored pointer is given up; request
  // goes back to frame 1 and finds it again.
  if (Clip* c = container_.get()) c->gotoAndStop(2);
  panel_.reset();
}

void PuzzlePaymentPanel::showBalance() { showCoinText(panel_.get(), host_.totalCoins()); }

void PuzzlePaymentPanel::hide() {
  if (Clip* c = container_.get()) c->setVisible(false);
}

void PuzzlePaymentPanel::onPointerDown(stage::Event& e) {
  Clip* panel = panel_.get();
  if (!panel || !shown()) return;
  stage::DisplayObject* pressed = pressedChild(e, *panel);
  if (!pressed) return;
  const std::string& name = pressed->name();
  if (name == "btnConfirm") {
    confirm();
  } else if (name == "btnClose") {
    close();
  } else if (name == "chk_box") {
    if (Clip* box = pressed->asClip()) toggleBox(host_, *box, kind_.noAsk);
  }
}

void PuzzlePaymentPanel::confirm() {
  if (enough_ && host_.totalCoins() < kind_.price) {
    // The balance fell since the panel opened (a game paid a hint itself): the other page.
    enough_ = false;
    if (Clip* panel = panel_.get()) panel->gotoAndStop(2);
    showBalance();
    return;
  }
  if (enough_) {
    pay();
    return;
  }
  // The callback stays stored while the earn panel is open, since the purchase is only put off.
  hide();
  if (earn_) earn_(kind_.earnState);
}

void PuzzlePaymentPanel::close() {
  hide();
  // A copy is called, because the callee may start a new request that replaces callback_ during
  // the call.
  if (auto callback = callback_) callback(false);
}

void PuzzlePaymentPanel::pay() {
  // Both callers compare the balance with the price first; nothing is checked here, so a new
  // caller must do the same to keep the total from going negative.
  host_.totalCoins() -= kind_.price;
  saveCoins(host_);
  showBalance();
  hide();
  if (auto callback = callback_) callback(true);
}

// ---- Walkthrough -----------------------------------------------------------------------------

void WalkthroughPanel::attach(Clip& panel) {
  panel_ = &panel;
  panel.setVisible(false);
  enough_ = false;
  // Frame 3 rebuilds the language texts: it leads straight back to frame 1.
  Clip* self = &panel;
  panel.addFrameScript(3, [self] { self->gotoAndStop(1); });
}

bool WalkthroughPanel::shown() const {
  Clip* p = panel_.get();
  return p && p->visible();
}

// Game 7 gives the folder followed by "game7.html"; a number outside 1 to 100 gives an empty text.
std::string WalkthroughPanel::pageOf(int n) const {
  if (n < 1 || n > 100) return {};
  return folder_ + "game" + std::to_string(n) + ".html";
}

void WalkthroughPanel::walkthroughFun(int n) {
  if (n < 1 || n > 100) {
    stage::trace("economy: walkthroughFun(" + std::to_string(n) + ") is no game; nothing opened");
    return;
  }
  // Remembered for the later steps, which take no number: the payment, the page, and the return
  // from the earn panel.
  num_ = n;
  // Free games and those already paid for open directly and cost nothing.
  if (isFree(n) || host_.walkthroughEnabled(n)) {
    gotoWalkthroughPage();
    return;
  }
  deductWalkthroughCoins();
}

void WalkthroughPanel::updateWalkthroughPanel() {
  // A number of 1 or more means a game was chosen earlier, so the purchase continues for that same
  // game.
  if (num_ >= 1) deductWalkthroughCoins();
}

void WalkthroughPanel::onLanguageChanged() {
  if (Clip* p = panel_.get()) p->gotoAndStop(3);
}

void WalkthroughPanel::showBalance() { showCoinText(panel_.get(), host_.totalCoins()); }

void WalkthroughPanel::deductWalkthroughCoins() {
  Clip* panel = panel_.get();
  if (!panel) {
    stage::trace("economy: the walkthrough panel was asked for before it was set up");
    return;
  }
  // Shown even when the payment below goes through without a question; pay hides it again in the
  // same call.
  panel->setVisible(true);
  if (host_.totalCoins() >= REQUIRED_WALKTHROUGH_COINS) {
    if (host_.flag(Flag::dontshow_videovar)) {
      pay();
      return;
    }
    panel->gotoAndStop(1);
    enough_ = true;
  } else {
    panel->gotoAndStop(2);
    enough_ = false;
  }
  panel->addEventListener(EventType::PointerDown, this, &WalkthroughPanel::onPointerDown);
  showBalance();
}

void WalkthroughPanel::onPointerDown(stage::Event& e) {
  Clip* panel = panel_.get();
  if (!panel || !panel->visible()) return;
  stage::DisplayObject* pressed = pressedChild(e, *panel);
  if (!pressed) return;
  const std::string& name = pressed->name();
  if (name == "btnConfirm") {
    if (enough_ && host_.totalCoins() < REQUIRED_WALKTHROUGH_COINS) {
      // The balance fell while the panel was open, so the press changes the page instead of
      // paying.
      enough_ = false;
      panel->gotoAndStop(2);
      showBalance();
    } else if (enough_) {
      pay();
    } else if (earn_) {
      // The panel stays visible here, unlike hint and skip; the earn panel is stacked above it.
      earn_(ENABLE_WALKTHROUGH_COINS);
    }
  } else if (name == "btnClose") {
    panel->setVisible(false);
  } else if (name == "chk_box") {
    if (Clip* box = pressed->asClip()) toggleBox(host_, *box, Flag::dontshow_videovar);
  }
}

void WalkthroughPanel::pay() {
  host_.totalCoins() -= REQUIRED_WALKTHROUGH_COINS;
  saveCoins(host_);
  showBalance();
  if (Clip* p = panel_.get()) p->setVisible(false);
  gotoWalkthroughPage();
  // A loaded game shows its own coin label, which would otherwise keep the balance from before the
  // payment.
  host_.setGameCoinText(std::to_string(host_.totalCoins()));
}

void WalkthroughPanel::gotoWalkthroughPage() {
  // Marked and saved before the page opens, so a later visit to the same game is not charged
  // again, even if the browser fails to open.
  host_.walkthroughEnabled(num_) = true;
  host_.saveObject().set("isWalkthroughEnabled_level_id_" + std::to_string(num_), true);
  host_.storeData1();
  host_.openInBrowser(pageOf(num_));
}

}  // namespace mv::hub::economy
