/*
 * Start or resume a game by tapping buttons in gameMc, then advance the driver past each tap.
 */
#include "mv/testing/game_steps.hpp"

namespace mv::testing {

void newGame(Driver& d) {
  d.tap("gameMc.playbtn");
  d.advance(250);
  // The "inst" label needs an extra tap to leave it.
  if (d.currentLabel("gameMc") == "inst") {
    d.tap("gameMc.backbtn");
    d.advance(250);
  }
  d.advance(20);
}

void continueGame(Driver& d) {
  d.tap("gameMc.continuebtn");
  d.advance(270);
}

}  // namespace mv::testing
