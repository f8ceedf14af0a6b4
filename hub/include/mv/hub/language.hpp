#pragma once
// The twenty interface languages and the two language panels: the first-run panel on "lang" and
// the in-game panel `languagePanel` on the game page.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub {

class HubRoot;

// Index 0 is "", 1..20 the language names, spelled as the frame labels are.
inline constexpr std::array<std::string_view, 21> kLanguageArray = {
    "",        "english", "arabic",  "danish",  "french",     "german",  "greek",
    "italian", "japanese", "korean", "malay",   "polish",     "portuguese", "russian",
    "spanish", "swedish", "turkish", "vietnamese", "Chinesesimplified", "Chinesetraditional", "dutch"};

// 1..20 for a language name; nullopt otherwise.
std::optional<int> languageIndex(std::string_view name);
// 1..20 for a decimal index text "1".."20"; nullopt otherwise ("" included).
std::optional<int> languageIndexText(std::string_view text);

class LanguagePanels : public stage::Owner {
 public:
  explicit LanguagePanels(HubRoot& hub);

  // First-run panel (instance `langPanel` on "lang").
  void languageStart1();
  void selectLanguageFun1(stage::Event& e);
  void resetFrames1();
  void closeBTNFun1(stage::Event& e);
  // In-game panel (`languagePanel` on "gamepage").
  void languageStart2();
  void selectLanguageFun2(stage::Event& e);
  void resetFrames2();
  void closeBTNFun2(stage::Event& e);

  stage::Clip* firstRunPanel() const;
  stage::Clip* inGamePanel() const;

 private:
  void wire(stage::Clip& panel, void (LanguagePanels::*select)(stage::Event&),
            void (LanguagePanels::*close)(stage::Event&));
  void showSelected(stage::Clip& panel);
  // The in-game panel's display, texts and continue button in language k (the current one).
  void showChosen(stage::Clip& panel, int k);
  void resetFrames(stage::Clip* panel);
  // str3 and languge from a tapped button; its index, or nullopt for a name that is no button.
  std::optional<int> choose(stage::Clip& panel, const stage::Event& e);
  void save();

  HubRoot& hub_;
  std::array<std::string, 21> names1_, names2_;  // each panel keeps its own list
};

}  // namespace mv::hub
