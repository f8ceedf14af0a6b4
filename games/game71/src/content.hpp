#pragma once
// What game 71's content is made of, file by file; game71.cpp declares the module from these.
#include <string>
#include <vector>

#include "game71/game71.hpp"

namespace game71 {

std::vector<std::string> inventoryNames();                 // items.cpp
std::vector<mv::framework::ViewRow> viewTable();           // views.cpp
std::vector<mv::framework::NavRow> navTable();
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();      // rules.cpp
// The scene clips' rows (pickups.cpp, doors.cpp, scenery.cpp, locks.cpp).
std::vector<mv::framework::clips::ClipRow> pickupRows();
std::vector<mv::framework::clips::ClipRow> doorRows();
std::vector<mv::framework::clips::ClipRow> sceneryRows();
std::vector<mv::framework::clips::ClipRow> lockRows();

}  // namespace game71
