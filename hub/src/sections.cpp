/*
 * Runs the hub's four game sections: paging through the TotalLevel clip and turning a tap on a
 * game button into the game to load. enter() hooks up the listeners and page scripts, setUpPage()
 * fills in each page's buttons, and move() stores the page reached in the hub's Fframe, where
 * enter() finds it again. tap() leaves the number and address on the hub before sending it to
 * "gamepage". Sections count from 1: the tables here use k - 1, but Fframe uses k itself.
 */
#include "mv/hub/sections.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "mv/hub/hub_root.hpp"
#include "mv/stage/text_field.hpp"

namespace mv::hub {

using stage::Clip;
using stage::EventType;

namespace {

using Step = void (SectionPages::*)();
using Tap = void (SectionPages::*)(stage::Event&);
constexpr std::array<Step, 4> kNext{&SectionPages::nextFun, &SectionPages::nextFun1, &SectionPages::nextFun2,
                                    &SectionPages::nextFun3};
constexpr std::array<Step, 4> kPrev{&SectionPages::prevFun, &SectionPages::prevFun1, &SectionPages::prevFun2,
                                    &SectionPages::prevFun3};
// Ordered by section, not by the digit in the name. move() uses this table too, except for section
// 1, where it calls checkfun.
constexpr std::array<Step, 4> kCheckOnEntry{&SectionPages::checkfun8, &SectionPages::checkfun,
                                            &SectionPages::checkfun1, &SectionPages::checkfun3};
constexpr std::array<Tap, 4> kTap{&SectionPages::fun10, &SectionPages::fun1, &SectionPages::fun2,
                                  &SectionPages::fun3};

const Section& section(int k) { return kSections[static_cast<std::size_t>(k - 1)]; }

}  // namespace

// At most four digits pass, so the value stays within 9999 and from_chars cannot overflow. "L12"
// gives 12; "L" and "L1a" give nothing; "L0" gives 0, which tap() turns away.
std::optional<int> gameButtonNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 5 || name[0] != 'L') return std::nullopt;
  int n = 0;
  const char* first = name.data() + 1;
  const char* last = name.data() + name.size();
  if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::from_chars(first, last, n);
  return n;
}

void SectionPages::enter(int k) {
  std::size_t i = static_cast<std::size_t>(k - 1);
  if (auto* prev = hub_.child("prevBtn")) prev->addEventListener(EventType::Click, this, kPrev[i]);
  if (auto* next = hub_.child("nextBtn")) next->addEventListener(EventType::Click, this, kNext[i]);
  if (Clip* pages = hub_.child("TotalLevel")) {
    // Scripts go in before the jump below, so the remembered page already has its script when the
    // clip lands on it.
    for (int p = 1; p <= section(k).pages; ++p) pages->addFrameScript(p, [this, k, p] { setUpPage(k, p); });
    pages->gotoAndStop(hub_.Fframe[static_cast<std::size_t>(k)]);
  }
  hub_.update_ui();
  (this->*kCheckOnEntry[i])();
  if (Clip* pages = hub_.child("TotalLevel")) pages->addEventListener(EventType::Click, this, kTap[i]);
  if (Clip* back = hub_.child("backBtn"))
    if (auto* tap = back->getChild<Clip>("MainMeneumc")) tap->addEventListener(EventType::Click, this, &SectionPages::ff);
}

void SectionPages::setUpPage(int k, int page) {
  Clip* pages = hub_.child("TotalLevel");
  if (!pages) return;
  const Section& s = section(k);
  int first = s.firstGame + (page - 1) * kPerPage;
  // The last page may be short; the cap keeps it out of the next section's numbers.
  int last = std::min(first + kPerPage - 1, s.lastGame);
  for (int n = first; n <= last; ++n) {
    auto* button = pages->getChild<Clip>("L" + std::to_string(n));
    if (!button) continue;
    button->gotoAndStop(n);
    // With children off, the event's target is the button itself, whose name tap() reads, and not
    // its caption.
    button->setMouseChildren(false);
    // Names and frames use the overall number, captions restart per section: with firstGame 21,
    // L23 shows 3.
    if (auto* caption = button->getChild<stage::TextField>("Txt")) caption->setText(std::to_string(n - s.firstGame + 1));
    const amf::Value& done = hub_.sharedobj.data ? hub_.sharedobj.data->get("Game" + std::to_string(n)) : amf::Value();
    if (done.isBool() && done.asBool())
      if (auto* mark = button->getChild<Clip>("Mc")) mark->gotoAndStop(2);
  }
}

void SectionPages::move(int k, int step) {
  Clip* pages = hub_.child("TotalLevel");
  if (!pages) return;
  if (step > 0) pages->nextFrame();
  else pages->prevFrame();
  hub_.Fframe[static_cast<std::size_t>(k)] = pages->currentFrame();
  if (k == 1) checkfun();
  else (this->*kCheckOnEntry[static_cast<std::size_t>(k - 1)])();
}

// A section with a single page hides both buttons.
void SectionPages::check(int k) {
  Clip* pages = hub_.child("TotalLevel");
  if (!pages || k < 1 || k > 4) return;
  int page = pages->currentFrame();
  if (auto* prev = hub_.child("prevBtn")) prev->setVisible(page != 1);
  if (auto* next = hub_.child("nextBtn")) next->setVisible(page != section(k).pages);
}

int SectionPages::hubSection() const {
  // Hub frames 5 to 8 are sections 1 to 4, so frame 7 gives 3; other frames give 0.
  int k = hub_.currentFrame() - 4;
  return k >= 1 && k <= 4 ? k : 0;
}

void SectionPages::tap(int k, stage::Event& e) {
  if (!e.target || e.target->name() == "TotalLevel") return;
  // Only a game button counts; the number comes from its name alone.
  std::optional<int> n = gameButtonNumber(e.target->name());
  if (!n || *n < 1) return;
  hub_.str = *n;
  hub_.ssst = *n;
  if (*n > HubRoot::kGames) return;
  hub_.urlstr = moduleAddress(*n, *n == section(k).shippedGame);
  hub_.gotoAndStop("gamepage");
}

std::string SectionPages::moduleAddress(int n, bool local) const {
  const HubSettings& s = hub_.context().settings;
  std::string file = "Game" + std::to_string(n) + s.moduleExtension;
  return local ? file : s.remoteAssetFolder + file + "?123";
}

void SectionPages::ff(stage::Event& e) {
  // enter() adds this listener on each visit, so it is taken off on the way out.
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &SectionPages::ff);
  hub_.gotoAndStop("levelselect");
}

}  // namespace mv::hub
