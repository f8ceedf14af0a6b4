#pragma once
// What game 38's content is made of, file by file; game38.cpp declares the module from these.
#include <string>
#include <vector>

#include "game38/game38.hpp"

namespace game38 {

std::vector<std::string> inventoryNames();                 // items.cpp
std::vector<mv::framework::ViewRow> viewTable();           // views.cpp
std::vector<mv::framework::NavRow> navTable();
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();      // rules.cpp
// Member rows: pick-ups and markers (pickups.cpp), locks, press and plate (locks.cpp), boards
// (boards.cpp), drop targets (targets.cpp), scenery and the ending (scenery.cpp).
std::vector<mv::framework::clips::ClipRow> pickupRows();
std::vector<mv::framework::clips::ClipRow> lockRows();
std::vector<mv::framework::clips::ClipRow> boardRows();
std::vector<mv::framework::clips::ClipRow> targetRows();
std::vector<mv::framework::clips::ClipRow> sceneryRows();

}  // namespace game38
