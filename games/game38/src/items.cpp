// strInventoryObject: index = item number; the name is what the hover field shows, the same in
// every language.
#include "content.hpp"

namespace game38 {

std::vector<std::string> inventoryNames() {
  return {"",
          "Clay", "Clay", "Clay", "Clay", "Clay",                                   // 1-5
          "Box", "Symbol", "Symbol", "Symbol", "Symbol", "Symbol",                  // 6-11
          "Book", "Box", "Box", "Hammer", "Bag", "Rod",                             // 12-17
          "Wooden piece", "Wooden piece", "Wooden piece", "Wooden piece", "Wooden piece",  // 18-22
          "Key", "Key", "Box", "Box", "Knife", "Ornament",                          // 23-28
          "Symbol", "Symbol", "Symbol", "Chain", "Net", "Net with Fish", "Nails",   // 29-35
          "Symbol", "Symbol", "Symbol", "Symbol", "Key", "Knife", "Clue Paper", "Key"};  // 36-43
}

}  // namespace game38
