// Game 38's module entry: its embedded pack (the game's library with the framework's furniture).
#include "game38/game38.hpp"

MV_GAME_MODULE_ENTRY(game38::gameModule(), GAME38_GAME_PACK)
