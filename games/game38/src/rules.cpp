// The item-use rules, in table order: nine single targets, the footbridge's seven steps and the
// sockets of the four boards.
#include "content.hpp"

namespace game38 {

namespace fw = mv::framework;
using fw::DropRule;
using fw::Reaction;

namespace {

DropRule rule(std::string view, std::vector<int> items, std::string flag, std::vector<fw::ClipState> state,
              std::vector<std::string> zones, Reaction reaction, DropRule::Slot slot = DropRule::Slot::Consume) {
  DropRule r;
  r.view = std::move(view);
  r.items = std::move(items);
  r.flag = std::move(flag);
  r.state = std::move(state);
  r.hitZones = std::move(zones);
  r.slot = slot;
  r.reaction = std::move(reaction);
  return r;
}

Reaction from2(std::string path) { return {Reaction::Kind::PlayFrom2, std::move(path), {}}; }
Reaction fromLabel(std::string path, std::string label) {
  return {Reaction::Kind::PlayLabel, std::move(path), std::move(label)};
}

// One socket of a board: the item fits only this socket, which must be hit and still empty.
DropRule socket(std::string view, std::vector<int> items, int s, std::string waiting, std::string prefix, int count,
                std::string solved, Reaction board, Reaction::Kind fill) {
  const std::string path = "pinkAnim.i" + std::to_string(s);
  DropRule r = rule(std::move(view), std::move(items), {}, {{"pinkAnim", std::move(waiting)}}, {path}, {},
                    DropRule::Slot::Board);
  r.boardRule = fw::BoardRule{{path}, std::move(prefix), count, std::move(solved), std::move(board), fill};
  return r;
}

}  // namespace

std::vector<DropRule> dropRuleTable() {
  std::vector<DropRule> rules{
      rule("zoom18", {23}, "i23_Hit", {{"KAnim", ""}}, {"KAnim.f"}, from2("KAnim")),
      // The three-symbol socket takes 29, 31 and 30 in that order.
      rule("zoom28", {29}, "i29_Hit", {{"SAnim", ""}, {"SAnim.SA", ""}}, {"SAnim.SA.f"}, from2("SAnim.SA")),
      rule("zoom28", {31}, "i31_Hit", {{"SAnim", ""}, {"SAnim.SA", "a"}}, {"SAnim.SA.f"}, fromLabel("SAnim.SA", "a1")),
      rule("zoom28", {30}, "i30_Hit", {{"SAnim", ""}, {"SAnim.SA", "b"}}, {"SAnim.SA.f"}, fromLabel("SAnim.SA", "b1")),
      rule("zoom31", {33}, "i33_Hit", {{"NAnim", ""}}, {"NAnim.f"}, from2("NAnim")),
      rule("zoom32", {34}, "i34_Hit", {{"NAnim", ""}}, {"NAnim.f"}, from2("NAnim")),
      // The boat's four mooring knots: the first one hit counts.
      rule("zoom34", {41}, "i41_Hit", {{"KAnim", ""}}, {"KAnim.f1", "KAnim.f2", "KAnim.f3", "KAnim.f4"}, from2("KAnim")),
      // The knife only cuts the ornament's cord and comes back.
      rule("iner9", {41}, "i41_Hit1", {{"KAnim", ""}}, {"KAnim.f"}, from2("KAnim"), DropRule::Slot::Keep),
      rule("zoom14", {17}, "i17_Hit", {{"RAnim", ""}}, {"RAnim.f"}, from2("RAnim")),
  };
  // The footbridge: any wooden piece for each of the first five steps, then the hammer, then the
  // nails.
  const std::vector<int> pieces{18, 19, 20, 21, 22};
  rules.push_back(rule("zoom15", pieces, "i18_Hit", {{"WAnim", ""}}, {"WAnim.f"}, from2("WAnim")));
  rules.push_back(rule("zoom15", pieces, "i19_Hit", {{"WAnim", "a"}}, {"WAnim.f"}, fromLabel("WAnim", "a1")));
  rules.push_back(rule("zoom15", pieces, "i20_Hit", {{"WAnim", "b"}}, {"WAnim.f"}, fromLabel("WAnim", "b1")));
  rules.push_back(rule("zoom15", pieces, "i21_Hit", {{"WAnim", "c"}}, {"WAnim.f"}, fromLabel("WAnim", "c1")));
  rules.push_back(rule("zoom15", pieces, "i22_Hit", {{"WAnim", "d"}}, {"WAnim.f"}, fromLabel("WAnim", "e")));
  rules.push_back(rule("zoom15", {15}, "i15_Hit", {{"WAnim", "e"}}, {"WAnim.f"}, fromLabel("WAnim", "f")));
  rules.push_back(rule("zoom15", {35}, "i35_Hit", {{"WAnim", "f"}}, {"WAnim.f"}, fromLabel("WAnim", "f1")));

  const Reaction::Kind play = Reaction::Kind::PlayFrom2;
  // The symbol board: 7, 10, 11, 8, 9 into sockets 1 .. 5.
  const std::vector<int> symbols{7, 10, 11, 8, 9};
  for (int s = 1; s <= 5; ++s)
    rules.push_back(socket("zoom13", {symbols[static_cast<std::size_t>(s - 1)]}, s, "", "dinkhit", 5, "dinksolved1",
                           from2("pinkAnim"), play));
  // The key board: 43, 40, 24 into sockets 1 .. 3.
  const std::vector<int> keys{43, 40, 24};
  for (int s = 1; s <= 3; ++s)
    rules.push_back(socket("zoom29", {keys[static_cast<std::size_t>(s - 1)]}, s, "", "kinkhit", 3, "kinksolved1",
                           from2("pinkAnim"), play));
  // The clay box, once open: any clay into the first free socket it is dropped on.
  for (int s = 1; s <= 5; ++s)
    rules.push_back(socket("iner1", {1, 2, 3, 4, 5}, s, "a", "cinkhit", 5, "cinksolved1",
                           fromLabel("pinkAnim", "a1"), play));
  // The coin board: coins 36 .. 39 into sockets 1 .. 4, each shown when placed.
  for (int s = 1; s <= 4; ++s)
    rules.push_back(socket("iner7", {35 + s}, s, "", "binkhit", 4, "binksolved1", from2("pinkAnim"),
                           Reaction::Kind::Show));
  return rules;
}

}  // namespace game38
