#pragma once
// What a player does on a game module's start screen, as every game's tests need it.
#include "mv/testing/driver.hpp"

namespace mv::testing {

// Play, then the instructions' button when they show: the game stands in its first view.
void newGame(Driver& d);
// Continue: the saved game comes back in the view it was left in.
void continueGame(Driver& d);

}  // namespace mv::testing
