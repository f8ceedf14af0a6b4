#pragma once
// What game 21's content is made of, file by file; game21.cpp declares the module from these.
#include <string>
#include <vector>

#include "game21/game21.hpp"

namespace game21 {

std::vector<std::string> inventoryNames();                 // items.cpp
std::vector<mv::framework::ViewRow> viewTable();           // views.cpp
std::vector<mv::framework::InnerViewRow> innerViewTable();
std::vector<mv::framework::UsedUpRow> usedUpTable();
std::vector<mv::framework::HintRow> hintTable();
std::vector<mv::framework::DropRule> dropRuleTable();      // rules.cpp
// Member rows: drop targets, the door and the state views (targets.cpp); the dial locks
// (locks.cpp); the button sequence and the holders (puzzles.cpp); the props (props.cpp).
std::vector<mv::framework::clips::ClipRow> targetRows();
std::vector<mv::framework::clips::ClipRow> lockRows();
std::vector<mv::framework::clips::ClipRow> puzzleRows();
std::vector<mv::framework::clips::ClipRow> propRows();

}  // namespace game21
