#pragma once
// Small helpers the clip kinds share.
#include <string>
#include <vector>

#include "mv/framework/clips/scene_clip.hpp"

namespace mv::framework::clips {

// A positive whole count in a text ("3", "3.0"); 0 otherwise.
int parseCount(const std::string& text);
// The index of `name` in `names`; -1 when absent.
int indexOf(const std::vector<std::string>& names, const std::string& name);
// A member whose hit zone is missing says so on entry.
void checkZone(SceneClip& c, const std::string& zone);
// The first entry rule whose condition holds moves the clip; true when one did.
bool entryRules(SceneClip& c, const std::vector<EntryRule>& rules);

}  // namespace mv::framework::clips
