#pragma once
// The content check: a game's definition (settings, tables, state class) and its clip rows against
// its baked pack. Every game's tests call it; what it finds is named by symbol, label, flag or item.
#include <set>
#include <string>
#include <vector>

#include "mv/framework/clips/clip_row.hpp"
#include "mv/framework/controller.hpp"
#include "mv/stage/symbol_source.hpp"

namespace mv::framework {

struct ContentCheckOptions {
  // Flags that game code sets (a custom view action, a game's own clip class): the check cannot see
  // that code, so the game names them.
  std::set<std::string> flagsSetByCode;
};

// Every fault found, one line each ("Lock1Mc: no dial N4", "flag door_open is set by nothing");
// empty when the content hangs together. Checks: every view label, instance path, hit zone, opener,
// hint button (the framework's, with its game's HintCard<N> that draws no card of its own),
// reward child and dial exists, every effect's frame, label or cue is on its clip's timeline, the
// symbol's class (when it names a framework kind) agrees with its row's kind, every room and close-up
// has its ViewTable row, every flag named is a field of the state class, every
// item used is handed out and every item handed out is used, and each flag is set by something.
std::vector<std::string> checkContent(const GameDefinition& game, const std::vector<clips::ClipRow>& rows,
                                      const stage::SymbolSource& pack, const ContentCheckOptions& options = {});

}  // namespace mv::framework
