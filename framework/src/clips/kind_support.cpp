// Small helpers the clip kinds share.
#include "kind_support.hpp"

#include <charconv>

#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

int parseCount(const std::string& text) {
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  (void)p;
  return ec == std::errc() && v > 0 ? static_cast<int>(v) : 0;
}

int indexOf(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// A member whose hit zone is missing says so on entry.
void checkZone(SceneClip& c, const std::string& zone) {
  if (!zone.empty() && !c.findByPath(zone)) stage::trace("clips: " + c.symbolName() + " has no hit zone " + zone);
}

// The first entry rule whose condition holds moves the clip; true when one did.
bool entryRules(SceneClip& c, const std::vector<EntryRule>& rules) {
  for (const EntryRule& r : rules) {
    if (c.holds(r.when)) {
      c.go(r.go);
      return true;
    }
  }
  return false;
}

}  // namespace mv::framework::clips
