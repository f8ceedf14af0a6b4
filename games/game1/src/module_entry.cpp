// Game 1's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game1/game1.hpp"

MV_GAME_MODULE_ENTRY(game1::gameModule(), GAME1_GAME_PACK)
