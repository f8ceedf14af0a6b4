// Game 21's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game21/game21.hpp"

MV_GAME_MODULE_ENTRY(game21::gameModule(), GAME21_GAME_PACK)
