/*
 * Handles language choice on two panels, one for the first run and one inside the game. Both share
 * the wiring, the ticking of buttons and the reading of a tapped button's number; they differ in
 * which other clips they update. A choice sets the hub's str3, the number as text, together with
 * languge, the name, and then saves both. When a panel opens, str3 decides which button is ticked.
 */
#include "mv/hub/language.hpp"

#include <charconv>

#include "mv/hub/hub_root.hpp"

namespace mv::hub {

using stage::Clip;
using stage::EventType;

// The search starts at 1 because entry 0 is no choice; its name is therefore reported as not
// found.
std::optional<int> languageIndex(std::string_view name) {
  for (int i = 1; i < static_cast<int>(kLanguageArray.size()); ++i)
    if (kLanguageArray[static_cast<std::size_t>(i)] == name) return i;
  return std::nullopt;
}

std::optional<int> languageIndexText(std::string_view text) {
  // Each number has one accepted spelling: "7" passes, while "07", "0" and "007" do not. "21" is
  // stopped by the range test below, and "5x" because not all of it was read.
  if (text.empty() || text.size() > 2 || text[0] == '0') return std::nullopt;
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 20) return std::nullopt;
  return n;
}

LanguagePanels::LanguagePanels(HubRoot& hub) : hub_(hub) {
  // Each panel has its own name table, both filled from the same list.
  for (std::size_t i = 0; i < kLanguageArray.size(); ++i) names1_[i] = names2_[i] = std::string(kLanguageArray[i]);
}

Clip* LanguagePanels::firstRunPanel() const { return hub_.child("langPanel"); }
Clip* LanguagePanels::inGamePanel() const { return hub_.child("languagePanel"); }

// The handlers come in as member pointers, so both panels use one wiring routine. Buttons are
// named l1 to l20, and missing ones are passed over.
void LanguagePanels::wire(Clip& panel, void (LanguagePanels::*select)(stage::Event&),
                          void (LanguagePanels::*close)(stage::Event&)) {
  if (auto* closeBtn = panel.getChild<Clip>("mcClose")) closeBtn->addEventListener(EventType::Click, this, close);
  for (int k = 1; k <= 20; ++k)
    if (auto* b = panel.getChild<Clip>("l" + std::to_string(k))) b->addEventListener(EventType::Click, this, select);
}

void LanguagePanels::resetFrames(Clip* panel) {
  if (!panel) return;
  for (int k = 1; k <= 20; ++k)
    if (auto* b = panel->getChild<Clip>("l" + std::to_string(k))) b->gotoAndStop(1);
}

void LanguagePanels::showSelected(Clip& panel) {
  resetFrames(&panel);
  // Before any choice str3 is empty, which ticks button 1.
  int k = languageIndexText(hub_.str3).value_or(1);
  if (auto* b = panel.getChild<Clip>("l" + std::to_string(k))) b->gotoAndStop(2);
}

std::optional<int> LanguagePanels::choose(Clip& panel, const stage::Event& e) {
  // A tap counts only when the listening clip is a direct child of this panel, so a leftover event
  // from the other panel changes nothing.
  if (!e.currentTarget || e.currentTarget->parent() != &panel) return std::nullopt;
  std::string_view name = e.currentTarget->name();
  if (name.size() < 2 || name[0] != 'l') return std::nullopt;
  // "l7" leaves "7" and is accepted; "lang_btn" also starts with l, but "ang_btn" is no number and
  // is refused.
  std::optional<int> k = languageIndexText(name.substr(1));
  if (!k) return std::nullopt;
  const auto& names = &panel == firstRunPanel() ? names1_ : names2_;
  // Number and name are set together so they stay a pair. Nothing is stored here: the caller runs
  // save once the display is updated.
  hub_.str3 = std::to_string(*k);
  hub_.languge = names[static_cast<std::size_t>(*k)];
  return k;
}

void LanguagePanels::save() {
  hub_.sharedobj3->set("languge", hub_.languge);
  hub_.sharedobj3->set("str3", hub_.str3);
  hub_.storeData1();
}

// ---- First-run panel --------------------------------------------------------------------------

void LanguagePanels::languageStart1() {
  Clip* panel = firstRunPanel();
  if (!panel) return;
  wire(*panel, &LanguagePanels::selectLanguageFun1, &LanguagePanels::closeBTNFun1);
  showSelected(*panel);
  if (auto* next = hub_.child("Titlecontinue")) next->gotoAndStop(1);
  if (auto* display = hub_.child("lang_btn")) display->gotoAndStop(1);
}

void LanguagePanels::selectLanguageFun1(stage::Event& e) {
  Clip* panel = firstRunPanel();
  if (!panel) return;
  std::optional<int> k = choose(*panel, e);
  if (!k) return;
  // All ticks are cleared before the tapped button gets its own, so no earlier choice stays
  // marked.
  resetFrames1();
  if (auto* tapped = e.currentTarget->asClip()) tapped->gotoAndStop(2);
  if (auto* next = hub_.child("Titlecontinue")) next->gotoAndStop(*k);
  if (auto* display = hub_.child("lang_btn")) display->gotoAndStop(*k);
  save();
}

void LanguagePanels::resetFrames1() { resetFrames(firstRunPanel()); }

void LanguagePanels::closeBTNFun1(stage::Event&) {
  if (Clip* panel = firstRunPanel()) panel->setVisible(false);
}

// ---- In-game panel ----------------------------------------------------------------------------

void LanguagePanels::languageStart2() {
  Clip* panel = inGamePanel();
  if (!panel) return;
  wire(*panel, &LanguagePanels::selectLanguageFun2, &LanguagePanels::closeBTNFun2);
  showSelected(*panel);
  // The display and the continue button name the language that is ticked, not the first one.
  showChosen(*panel, languageIndexText(hub_.str3).value_or(1));
}

void LanguagePanels::showChosen(Clip& panel, int k) {
  // This clip is steered by frame label, the language name, while the continue button goes by
  // frame number k.
  if (auto* display = panel.getChild<Clip>("lang_btn")) display->gotoAndStop(hub_.languge);
  if (auto* next = hub_.child("Titlecontinue5")) next->gotoAndStop(k);
  // Localising reads hub_.languge, so it has to follow choose, not precede it.
  hub_.localise(panel);
}

void LanguagePanels::selectLanguageFun2(stage::Event& e) {
  Clip* panel = inGamePanel();
  if (!panel) return;
  std::optional<int> k = choose(*panel, e);
  if (!k) return;
  resetFrames2();
  if (auto* tapped = e.currentTarget->asClip()) tapped->gotoAndStop(2);
  showChosen(*panel, *k);
  save();
}

void LanguagePanels::resetFrames2() { resetFrames(inGamePanel()); }

void LanguagePanels::closeBTNFun2(stage::Event&) {
  if (Clip* panel = inGamePanel()) panel->setVisible(false);
}

}  // namespace mv::hub
