// The item-use rules, in test order: fourteen single uses (the Hammer twice) and the three boards.
#include "content.hpp"

namespace game71 {

namespace fw = mv::framework;
using fw::DropRule;
using fw::Reaction;

namespace {

// One item kind (or a few) on the hit child `f` of a target that waits on frame 1 or at a label.
DropRule single(std::string view, std::vector<int> items, std::string flag, std::string target,
                std::string waitsAt = {}, std::string playsFrom = {}) {
  DropRule r;
  r.view = std::move(view);
  r.items = std::move(items);
  r.flag = std::move(flag);
  r.state = {{target, std::move(waitsAt)}};
  r.hitZones = {target + ".f"};
  r.slot = DropRule::Slot::Consume;
  r.reaction = playsFrom.empty() ? Reaction{Reaction::Kind::PlayFrom2, target, {}}
                                 : Reaction{Reaction::Kind::PlayLabel, target, std::move(playsFrom)};
  return r;
}

// A board whose sockets are its own children i<k>: the first free socket the item touches takes it.
DropRule board(std::string view, std::vector<int> items, std::string target, std::string waitsAt,
               std::vector<int> sockets, std::string prefix, int count, std::string solved, Reaction then) {
  DropRule r;
  r.view = std::move(view);
  r.items = std::move(items);
  r.state = {{target, std::move(waitsAt)}};
  r.slot = DropRule::Slot::Board;
  fw::BoardRule b;
  for (int s : sockets) {
    b.sockets.push_back(target + ".i" + std::to_string(s));
    r.hitZones.push_back(b.sockets.back());
  }
  b.hitEach = true;
  b.prefix = std::move(prefix);
  b.count = count;
  b.boardFlag = std::move(solved);
  b.board = std::move(then);
  r.boardRule = std::move(b);
  return r;
}

// A Stick on the rope view's rack `f`: it shows its own piece i<k>, wherever on the rack it falls.
DropRule stick(int k) {
  DropRule r;
  r.view = "iner2";
  r.items = {18 + k};
  r.state = {{"RAnim", "b"}};
  r.hitZones = {"RAnim.f"};
  r.slot = DropRule::Slot::Board;
  fw::BoardRule b;
  b.sockets = {"RAnim.i" + std::to_string(k)};
  b.prefix = "winkhit";
  b.count = 10;
  b.boardFlag = "winksolved1";
  b.board = {Reaction::Kind::PlayLabel, "RAnim", "b1"};
  b.socketReaction = Reaction::Kind::Show;
  r.boardRule = std::move(b);
  return r;
}

}  // namespace

std::vector<DropRule> dropRuleTable() {
  std::vector<DropRule> rules;
  // The door lock only hides the Hammer: it shows it again at the end of its animation.
  DropRule door = single("zoom6", {39}, "i39_Hit1", "HAnim");
  door.slot = DropRule::Slot::Keep;
  rules.push_back(door);
  rules.push_back(single("zoom7", {39}, "i39_Hit2", "HAnim"));
  rules.push_back(single("zoom8", {3}, "i3_Hit", "KAnim"));
  // The Stone scale: either Stone first, the other at "a", the Empty Bowl at "b".
  rules.push_back(single("zoom14", {13, 14}, "i13_Hit", "SAnim"));
  rules.push_back(single("zoom14", {13, 14}, "i14_Hit", "SAnim", "a", "a1"));
  rules.push_back(single("zoom14", {12}, "i12_Hit", "SAnim", "b", "b1"));
  rules.push_back(single("zoom15", {15}, "i15_Hit", "BAnim"));
  rules.push_back(single("zoom29", {40}, "i40_Hit", "LAnim"));
  rules.push_back(single("zoom40", {29}, "i29_Hit", "SAnim"));
  rules.push_back(single("zoom49", {36}, "i36_Hit", "MAnim"));
  rules.push_back(single("zoom50", {37}, "i37_Hit", "KAnim"));
  rules.push_back(single("iner1", {2}, "i2_Hit", "HAnim"));
  rules.push_back(single("zoom30", {16}, "i16_Hit", "BAnim"));
  rules.push_back(board("zoom47", {30, 31, 32, 33, 34, 35}, "pinkAnim", "", {1, 2, 3, 4, 5, 6}, "dinkhit", 6,
                        "dinksolved1", {Reaction::Kind::PlayFrom2, "pinkAnim", {}}));
  rules.push_back(board("zoom40", {5, 6, 8, 10}, "SAnim", "a", {1, 6, 7, 8}, "sinkhit", 8, "sinksolved1",
                        {Reaction::Kind::PlayLabel, "SAnim", "a1"}));
  rules.push_back(board("zoom40", {4, 7, 9, 11}, "SAnim", "a", {2, 3, 4, 5}, "sinkhit", 8, "sinksolved1",
                        {Reaction::Kind::PlayLabel, "SAnim", "a1"}));
  rules.push_back(single("iner2", {18}, "i18_Hit", "RAnim", "a", "a1"));
  for (int k = 1; k <= 10; ++k) rules.push_back(stick(k));
  return rules;
}

}  // namespace game71
