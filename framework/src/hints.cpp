// Hint buttons: set-up by view scripts, taps, payment through the hub and the hub's answer.
#include "mv/framework/hints.hpp"

#include <charconv>
#include <string>

#include "mv/framework/controller.hpp"
#include "mv/framework/state.hpp"
#include "mv/stage/stage.hpp"
#include "names.hpp"

namespace mv::framework {

using stage::EventType;

// ---- HintButtonMc

int HintButtonMc::numberOf(std::string_view name) {
  // "hint7" leaves "7" and gives 7. A bare "hint" fails the length test, and "hint7b" stops the
  // parse before the end; both give 0, as does a number outside 1..kMaxHint. Callers read 0 as
  // "not a hint button".
  constexpr std::string_view prefix = "hint";
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return n >= 1 && n <= kMaxHint ? n : 0;
}

void HintButtonMc::setBadge(stage::Clip& button, bool shown) {
  if (auto* badge = button.getChildByName("reduced")) badge->setVisible(shown);
}

bool HintButtonMc::badgeShown(const stage::Clip& button) {
  auto* badge = button.getChildByName("reduced");
  return badge && badge->visible();
}

// The frame moves only if the badge is a clip that has the wanted label; otherwise the artwork
// stays as it is.
void HintButtonMc::setBadgePaid(stage::Clip& button, bool paid) {
  stage::DisplayObject* badge = button.getChildByName("reduced");
  stage::Clip* clip = badge ? badge->asClip() : nullptr;
  const std::string_view label = paid ? "price" : "free";
  if (clip && clip->frameOfLabel(label)) clip->gotoAndStop(label);
}

// The card follows the frame. Whoever sends the button to kOpen or kClosed gets the card shown or
// hidden by these scripts, so tap() and buy() never handle the card themselves.
void HintButtonMc::onConstructed() {
  addFrameScript(kClosed, [this] {
    stop();
    showCard(false);
  });
  addFrameScript(kOpen, [this] {
    stop();
    showCard(true);
  });
}

void HintButtonMc::showCard(bool open) {
  stage::DisplayObject* card = getChildByName("card");
  // The card is made on the first opening and kept as a child; later calls only switch its
  // visibility. Closing a button that never had a card does nothing.
  if (open && !card) {
    const int n = numberOf(name());
    stage::Stage* st = stage();
    if (n == 0 || !st) return;
    const std::string cardSymbol = numbered("HintCard", n);
    // A game without a picture for this hint shows the bare card.
    if (!st->registry().findSymbol(cardSymbol).def) return;
    std::unique_ptr<stage::Clip> made = st->createSymbol(cardSymbol);
    if (!made) return;
    made->setName("card");
    made->setPosition(kCardX, kCardY);
    // The card takes no pointer input, neither itself nor through its children.
    made->setMouseEnabled(false);
    made->setMouseChildren(false);
    card = addChild(std::move(made));
  }
  if (card) card->setVisible(open);
}

void registerHintClasses(stage::Registry& registry, stage::Registry::Scope scope) {
  registry.registerClass("HintButtonMc", [] { return std::make_unique<HintButtonMc>(); }, scope);
}

// ---- The controller as host

namespace {

// Passes each request on to the controller at the moment it is asked and caches nothing. It holds
// a plain reference, so the controller has to outlive it.
class ControllerHintHost : public HintHost {
 public:
  explicit ControllerHintHost(GameController& c) : c_(c) {}
  bool hintsCharged() const override { return c_.settings().hintsCharged; }
  GameState& hintState() override { return c_.state(); }
  amf::Object& hintRecord() override { return c_.record(); }
  contract::Hub* hintHub() override { return c_.hub(); }
  void updateCoins() override { c_.updateCoins(); }
  bool holds(const Condition& condition) override { return c_.holds(condition); }
  const HintRow* hintRow(int n) override {
    // The first row with the number wins. A null answer is normal: setup() then shows the button
    // without a condition.
    for (const HintRow& r : c_.tables().hints) {
      if (r.hint == n) return &r;
    }
    return nullptr;
  }
  stage::Clip* hintButton(int n) override { return c_.getChild<stage::Clip>(numbered("hint", n)); }

 private:
  GameController& c_;
};

}  // namespace

// ---- HintButtons

HintButtons::HintButtons(HintHost& host) : host_(host) {}

// Members are initialised in the order they are declared, so ownedHost_ must stay declared before
// host_ in the class; otherwise host_ would bind through a pointer not yet set.
HintButtons::HintButtons(GameController& controller)
    : ownedHost_(std::make_unique<ControllerHintHost>(controller)), host_(*ownedHost_) {}

HintButtons::~HintButtons() = default;

bool HintButtons::bought(int n) {
  // The hint number indexes roll directly, so the range is tested before the access.
  if (n < 1 || n > HintButtonMc::kMaxHint) return false;
  return host_.hintState().roll[static_cast<std::size_t>(n)];
}

void HintButtons::setup(int n) {
  stage::Clip* h = host_.hintButton(n);
  if (!h) return;
  const HintRow* row = host_.hintRow(n);
  h->setVisible(row ? host_.holds(row->shownWhile) : true);
  h->gotoAndStop(HintButtonMc::kClosed);
  h->setButtonMode(true);
  h->addEventListener(EventType::Click, this, &HintButtons::roll1fun1);
  HintButtonMc::setBadgePaid(*h, host_.hintsCharged());
  // A button that stayed on the stage since the last visit gets its badge back too.
  HintButtonMc::setBadge(*h, !bought(n));
}

void HintButtons::hideHint(int n) {
  if (stage::Clip* h = host_.hintButton(n)) h->setVisible(false);
}

void HintButtons::roll1fun1(stage::Event& e) {
  // The listener sits on the button, so currentTarget is preferred; target may be a child that was
  // hit inside it.
  stage::DisplayObject* o = e.currentTarget ? e.currentTarget : e.target;
  if (stage::Clip* c = o ? o->asClip() : nullptr) tap(*c);
}

void HintButtons::tap(stage::Clip& button) {
  const int n = HintButtonMc::numberOf(button.name());
  if (n == 0) return;
  GameState& st = host_.hintState();
  // Stored before any payment, because the hub's later answer is a bare yes or no and
  // roll1puzfun1() takes the number from here.
  st.hintnum = n;
  // A free or already bought hint just toggles between open and closed, and costs nothing.
  if (!host_.hintsCharged() || bought(n)) {
    button.gotoAndStop(HintButtonMc::isOpen(button) ? HintButtonMc::kClosed : HintButtonMc::kOpen);
    HintButtonMc::setBadge(button, false);
    return;
  }
  contract::Hub* hub = host_.hintHub();
  if (!hub) return;
  const std::int32_t price = contract::Hub::REQUIRED_HINT_PUZZLE_COINS;
  const std::int32_t coins = hub->getTotalCoins();
  // Pays directly only if the hub's flag is set and the coins suffice; a total equal to the price
  // passes and leaves 0. In the other cases the hub is asked.
  if (hub->getDontshowHintvar() && coins >= price) {
    hub->setTotalCoins(coins - price);
    host_.updateCoins();
    buy(n);
    return;
  }
  askHub(*hub);
}

void HintButtons::askHub(contract::Hub& hub) {
  // The hub may answer inside this call, much later, or never; it may also outlive the module.
  hub.deductHintPuzzleCoins(1, 1, [this, life = lifetime()](bool ok) {
    // Tested before any member is touched, so an answer that comes after this object is gone is
    // dropped.
    if (life.expired()) return;
    roll1puzfun1(ok);
  });
}

void HintButtons::roll1puzfun1(bool ok) {
  GameState& st = host_.hintState();
  // Runs for a refusal too, so input comes back whatever the hub answers.
  st.enabletrue();
  if (ok) {
    const int n = st.hintnum;
    if (n >= 1 && n <= HintButtonMc::kMaxHint) buy(n);
  }
  host_.updateCoins();
}

// The caller guarantees n in 1..kMaxHint, as roll is indexed unchecked here. A button missing from
// the current view does not stop the purchase: it is still stored in the state and, for hint 7, in
// the record as "roll7".
void HintButtons::buy(int n) {
  if (stage::Clip* h = host_.hintButton(n)) {
    HintButtonMc::setBadge(*h, false);
    h->gotoAndStop(HintButtonMc::kOpen);
  }
  host_.hintState().roll[static_cast<std::size_t>(n)] = true;
  host_.hintRecord().set(numbered("roll", n), true);
}

}  // namespace mv::framework
