#pragma once
// Helpers the clip-row files of game 71 share.
#include <string>
#include <vector>

#include "mv/framework/clips/clip_row.hpp"

namespace game71::rows {

using mv::framework::clips::ClipKind;
using mv::framework::clips::KindConfig;
namespace kind = mv::framework::clips::kind;
using mv::framework::clips::ClipRow;
using mv::framework::clips::FrameEffect;
using mv::framework::clips::RewardPickup;

inline ClipRow row(KindConfig config, std::string symbol, std::string view) {
  ClipRow r;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  r.config = std::move(config);
  return r;
}

// A drop target tested through its hit child `f`, played from frame 2 by its rule; shown again
// once its flag is set, it rests on its last frame.
inline ClipRow target(std::string symbol, std::string view, std::string flag, std::vector<FrameEffect> effects,
                      std::vector<RewardPickup> rewards = {}) {
  ClipRow r = row(kind::DropTarget{}, std::move(symbol), std::move(view));
  auto& c = r.as<kind::DropTarget>();
  c.flag = std::move(flag);
  c.hitZone = std::string("f");  // (assigning the literal trips a false -Wrestrict in GCC 12)
  r.effects = std::move(effects);
  r.rewards = std::move(rewards);
  return r;
}

}  // namespace game71::rows
