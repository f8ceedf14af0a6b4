#pragma once
// What every file of clip rows starts from: a member of a kind bound to a symbol in a view.
#include <string>

#include "mv/framework/clips/clip_row.hpp"

namespace game38 {

inline mv::framework::clips::ClipRow member(mv::framework::clips::KindConfig config, std::string symbol, std::string view) {
  mv::framework::clips::ClipRow r;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  r.config = std::move(config);
  return r;
}

}  // namespace game38
