// The item-use rules, in table order. Every rule consumes its item.
#include "content.hpp"

namespace game1 {

namespace fw = mv::framework;
using fw::DropRule;
using fw::Reaction;

namespace {

DropRule rule(std::string view, int item, std::string flag, std::vector<fw::ClipState> state,
              std::string zone, Reaction reaction, fw::Condition also = {}) {
  DropRule r;
  r.view = std::move(view);
  r.items = {item};
  r.flag = std::move(flag);
  r.state = std::move(state);
  r.hitZones = {std::move(zone)};
  r.alsoRequires = std::move(also);
  r.slot = DropRule::Slot::Consume;
  r.reaction = std::move(reaction);
  return r;
}

Reaction from2(std::string path) { return {Reaction::Kind::PlayFrom2, std::move(path), {}}; }

}  // namespace

std::vector<DropRule> dropRuleTable() {
  return {
      rule("zoom30", 1, "ladder_hitted", {}, "lhit", {Reaction::Kind::Show, "ladder", {}}),
      // The contraption takes the bottle, the rocket and the match box only in that order.
      rule("zoom5", 5, "bottle_hitted", {{"bmc", ""}}, "bmc.bhit", from2("bmc")),
      rule("zoom5", 4, "rocket_hitted", {{"bmc", "a1"}}, "bmc.rhit", {Reaction::Kind::PlayOn, "bmc", {}}),
      rule("zoom5", 6, "matchbox_hitted", {{"bmc", "a2"}}, "bmc.mhit", {Reaction::Kind::PlayOn, "bmc", {}}),
      rule("main2", 10, "cylinder_hitted", {}, "cylinder_hit", from2("cmc")),
      rule("iner4", 9, "brush_hitted", {{"amc", ""}}, "amc.bhit", from2("amc")),
      rule("zoom20", 8, "food_hitted", {{"fmc", ""}}, "fmc.fhit", from2("fmc")),
      rule("zoom21", 13, "key_hitted", {{"dmc", ""}}, "dmc.khit", from2("dmc")),
      rule("zoom23", 14, "horn_hitted", {{"gmc", ""}}, "gmc.hhit", from2("gmc")),
      rule("zoom32", 17, "mirrorfish_hitted", {{"mmc", ""}}, "mmc.fhit", from2("mmc")),
      // Each star and shell goes to its own socket wherever on the board it is dropped.
      rule("zoom37", 15, "a1_hitted", {{"smc", ""}}, "smc.shit", from2("smc.a1"), {"anim_over"}),
      rule("zoom37", 18, "a2_hitted", {{"smc", ""}}, "smc.shit", from2("smc.a2"), {"anim_over"}),
      rule("zoom37", 12, "a3_hitted", {{"smc", ""}}, "smc.shit", from2("smc.a3"), {"anim_over"}),
      rule("zoom37", 16, "a4_hitted", {{"smc", ""}}, "smc.shit", from2("smc.a4"), {"anim_over"}),
      rule("zoom38", 21, "finalkey_hitted", {{"fdoor", ""}}, "fdoor.fhit",
           {Reaction::Kind::LockThenPlay, "fdoor", {}}),
  };
}

}  // namespace game1
