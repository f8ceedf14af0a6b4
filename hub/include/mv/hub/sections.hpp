#pragma once
// The four section screens "g1".."g4": pages of up to eight game buttons, captions, completed
// marks, the page kept per section, previous/next/back, and the choice of a game.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub {

class HubRoot;

struct Section {
  const char* label;   // "g1"
  int firstGame;
  int lastGame;
  int pages;
  int shippedGame;     // the one whose module ships with the application
};

inline constexpr std::array<Section, 4> kSections{{
    {"g1", 1, 20, 3, 1},
    {"g2", 21, 37, 3, 21},
    {"g3", 38, 70, 5, 38},
    {"g4", 71, 100, 4, 71},
}};

// The game number of an instance name "L<digits>" (1 to 4 digits); nullopt for anything else.
std::optional<int> gameButtonNumber(std::string_view name);

class SectionPages : public stage::Owner {
 public:
  static constexpr int kPerPage = 8;

  explicit SectionPages(HubRoot& hub) : hub_(hub) {}

  // The frame script of section screen k (1..4).
  void enter(int k);
  // The frame script of page `page` of section k's page clip.
  void setUpPage(int k, int page);

  // Next and previous of each section.
  void nextFun() { move(1, 1); }
  void prevFun() { move(1, -1); }
  void nextFun1() { move(2, 1); }
  void prevFun1() { move(2, -1); }
  void nextFun2() { move(3, 1); }
  void prevFun2() { move(3, -1); }
  void nextFun3() { move(4, 1); }
  void prevFun3() { move(4, -1); }
  // Visibility checks of the page buttons.
  void checkfun8() { check(1); }
  void checkfun() { check(hubSection()); }
  void checkfun1() { check(3); }
  void checkfun3() { check(4); }
  // Taps on the page clips.
  void fun10(stage::Event& e) { tap(1, e); }
  void fun1(stage::Event& e) { tap(2, e); }
  void fun2(stage::Event& e) { tap(3, e); }
  void fun3(stage::Event& e) { tap(4, e); }
  // The back button.
  void ff(stage::Event& e);

  // The address of game n's module: relative to the application folder when `local`, else in
  // the remote asset folder.
  std::string moduleAddress(int n, bool local) const;

 private:
  void move(int k, int step);
  void check(int k);
  void tap(int k, stage::Event& e);
  int hubSection() const;

  HubRoot& hub_;
};

}  // namespace mv::hub
