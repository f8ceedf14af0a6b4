// strInventoryObject: index = item number; the name is what the hover field shows.
#include "content.hpp"

namespace game1 {

std::vector<std::string> inventoryNames() {
  return {"",          "Ladder", "Cup",  "Box",    "Rocket",     "Bottle",     "Match Box",
          "Box",       "Fish",   "Brush", "Oxygen Cylinder", "Anchor", "Shell", "Key",
          "Horn",      "Star",   "Shell", "Mirror", "Star",      "Clue Paper", "Clue Paper",
          "Key",       "Noodles Stick", "Beef", "Hammer"};
}

}  // namespace game1
