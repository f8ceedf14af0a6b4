#pragma once
// A scene-clip member as data: the header every member shares (the symbol it is bound to, its view,
// whether it is the acting copy, its rewards and frame effects) and its kind's own configuration
// (kind_configs.hpp). Games list their members as rows and register them by symbol:
//
//   ClipRow{.symbol = "Lock1Mc", .view = "iner2",
//           .config = kind::DialLock{.flag = "puzzlesolved1", .gate = {"clue1_seen"}, .targets = {4, 2, 5, 6}},
//           .rewards = {{"pt4", 4, "rocket_taken", {}, {}}},
//           .effects = {FrameEffect::lock("lock"), FrameEffect::unlock("unlock")}}
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "mv/framework/clips/clip_parts.hpp"
#include "mv/framework/clips/kind_configs.hpp"
#include "mv/stage/registry.hpp"

namespace mv::stage {
class Clip;
}

namespace mv::framework::clips {

struct ClipRow {
  std::string symbol{};  // library symbol the kind is bound to
  std::string view{};    // the view it stands on (documentation and the content check)
  KindConfig config{};   // the kind, with its own configuration
  // TwinMc: copies are separate rows sharing flags; a copy that is not acting skips the
  // once-per-game effects (hint, item removal and return, jumps, holder and board checks).
  bool acting = true;
  std::vector<RewardPickup> rewards{};
  std::vector<FrameEffect> effects{};

  ClipKind kind() const { return static_cast<ClipKind>(config.index()); }
  template <class K>
  K& as() {
    return std::get<K>(config);
  }
  template <class K>
  const K& as() const {
    return std::get<K>(config);
  }
};

// A new clip object of the row's kind (its symbol is bound by the registry); null for GameClip.
std::unique_ptr<stage::Clip> makeClip(std::shared_ptr<const ClipRow> row);
// Binds each row's symbol to its kind, with the row.
void registerClips(stage::Registry& registry, const std::vector<ClipRow>& rows,
                   stage::Registry::Scope scope = stage::Registry::kAppScope);

}  // namespace mv::framework::clips
