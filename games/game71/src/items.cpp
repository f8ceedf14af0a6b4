// strInventoryObject with each item's taken flag: index = item number; the name is what the
// hover field shows. Items of one name are different items (two Keys, eight Wheels, ...).
#include "content.hpp"

namespace game71 {

// The table is built once, and an entry's position is its item number minus one. Other code relies
// on that position and not on the stored number, so entries must stay in ascending order without
// gaps.
const std::vector<Item>& items() {
  static const std::vector<Item> table = [] {
    std::vector<Item> t{
        {1, "Hammer Head", "hammerpiece_taken1"}, {2, "Hammer Stick", "hammerpiece_taken2"},
        {3, "Key", "key_taken1"},                 {4, "Wheel", "circle_taken1"},
        {5, "Wheel", "circle_taken2"},            {6, "Wheel", "circle_taken3"},
        {7, "Wheel", "circle_taken4"},            {8, "Wheel", "circle_taken5"},
        {9, "Wheel", "circle_taken6"},            {10, "Wheel", "circle_taken7"},
        {11, "Wheel", "circle_taken8"},           {12, "Empty Bowl", "bowl_taken1"},
        {13, "Stone", "stone_taken1"},            {14, "Stone", "stone_taken2"},
        {15, "Bowl", "bowlthen_taken1"},          {16, "Broom", "broom_taken1"},
        {17, "Rope", "rope_taken1"},              {18, "Rope", "rope_taken2"},
    };
    // The Sticks become items 19 to 28: k = 3 gives item 21 with flag "katai_taken3". The stick
    // rules compute the same 18 + k, so the two must change together.
    for (int k = 1; k <= 10; ++k) t.push_back({18 + k, "Stick", "katai_taken" + std::to_string(k)});
    t.push_back({29, "Screwdriver", "chiesel_taken1"});
    for (int k = 1; k <= 6; ++k) t.push_back({29 + k, "Ivory", "kombu_taken" + std::to_string(k)});
    t.push_back({36, "Magnet", "magnet_taken1"});
    t.push_back({37, "Key", "magnetkey_taken1"});
    t.push_back({38, "Clue Paper", "scroll_taken1"});
    t.push_back({39, "Hammer", "hammer_taken1"});
    t.push_back({40, "Ladder", "ladder_taken1"});
    return t;
  }();
  return table;
}

std::vector<std::string> inventoryNames() {
  // The empty first name fills index 0, because item numbers start at 1. With it names[39] is
  // "Hammer"; without it every name would shift by one.
  std::vector<std::string> names{""};
  for (const Item& i : items()) names.push_back(i.name);
  return names;
}

}  // namespace game71
