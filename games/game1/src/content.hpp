#pragma once
// What game 1's content is made of, file by file; game1.cpp declares the module from these.
#include <string>
#include <vector>

#include "game1/game1.hpp"

namespace game1 {

std::vector<std::string> inventoryNames();                 // items.cpp
std::vector<mv::framework::ViewRow> viewTable();           // views.cpp
std::vector<mv::framework::NavRow> navTable();
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();      // rules.cpp
std::vector<mv::framework::clips::ClipRow> sceneryRows();  // scenery.cpp
std::vector<mv::framework::clips::ClipRow> lockRows();     // locks.cpp (the locks and the board)

}  // namespace game1
