// The item-use rules, in table order: each consumes its item and starts its target.
#include "content.hpp"

namespace game21 {

namespace fw = mv::framework;
using fw::DropRule;
using fw::Reaction;

namespace {

DropRule rule(std::string view, int item, std::string flag, std::string target, std::string zone,
              Reaction::Kind reaction) {
  DropRule r;
  r.view = std::move(view);
  r.items = {item};
  r.flag = std::move(flag);
  r.state = {{target, ""}};
  r.hitZones = {target + "." + zone};
  r.slot = DropRule::Slot::Consume;
  r.reaction = {reaction, target, {}};
  return r;
}

}  // namespace

std::vector<DropRule> dropRuleTable() {
  using K = Reaction::Kind;
  return {
      rule("zoom2", 1, "lever_hitted", "lmc", "lhit", K::PlayFrom2),
      rule("iner4", 4, "chain_hitted", "cmc", "chit", K::PlayFrom2),
      rule("zoom11", 8, "key_hitted1", "dmc", "khit", K::PlayFrom2),
      rule("zoom15", 12, "knob_hitted", "dmc", "khit", K::PlayFrom2),
      // The ready hand sets the panel's first step at once, without an animation.
      rule("zoom17", 18, "hand_hitted", "cmc", "hhit", K::StopAt2),
      rule("zoom22", 15, "finalkey_hitted", "dmc", "khit", K::PlayFrom2),
  };
}

}  // namespace game21
