// strInventoryObject: index = item number; the name is what the hover field shows. Items 19-24
// are never handed out.
#include "content.hpp"

namespace game21 {

std::vector<std::string> inventoryNames() {
  return {"",       "Lever",  "Note Pad", "Cup",       "Chain",  "Cup",        "Cup",
          "Cup",    "Key",    "Clue Paper", "Puzzle",  "Puzzle", "Knob",       "Hand",
          "Clip",   "Key",    "Puzzle", "Jewel Box", "Hand",   "Camera",     "Hammer Head",
          "Stick",  "Noodles Stick", "Beef", "Hammer"};
}

}  // namespace game21
