// Game 71's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game71/game71.hpp"

MV_GAME_MODULE_ENTRY(game71::gameModule(), GAME71_GAME_PACK)
