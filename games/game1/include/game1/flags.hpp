#pragma once
// Game 1's flags: each is a field of Data_1 and the key it is saved under in the record.
#define GAME1_FLAGS(X)                                                                          \
  /* pick-ups of items 1 .. 21 */                                                               \
  X(ladder_taken) X(cup_taken) X(box_taken) X(rocket_taken) X(bottle_taken) X(matchbox_taken)   \
  X(box2_taken) X(driedfish_taken) X(brush_taken) X(oxygen_taken) X(anchor_taken)               \
  X(shell1_taken) X(key_taken) X(horn_taken) X(star1_taken) X(shell2_taken)                     \
  X(mirrorfish_taken) X(star2_taken) X(piece1_taken) X(piece2_taken) X(finalkey_taken)          \
  /* item-use rules */                                                                          \
  X(ladder_hitted) X(bottle_hitted) X(rocket_hitted) X(matchbox_hitted) X(cylinder_hitted)      \
  X(brush_hitted) X(food_hitted) X(key_hitted) X(horn_hitted) X(mirrorfish_hitted)              \
  X(a1_hitted) X(a2_hitted) X(a3_hitted) X(a4_hitted) X(finalkey_hitted)                        \
  /* click-open props, the match, the animations */                                             \
  X(cave_open) X(shelf_open) X(door_click1) X(fish_click1) X(matchbox_click)                    \
  X(blasted) X(tower_fallen) X(anim_over) X(anim_over1) X(shellstar_hitted)                     \
  /* locks */                                                                                   \
  X(puzzlesolved1) X(puzzlesolved2) X(puzzlesolved3) X(puzzlesolved4) X(puzzlesolved5)          \
  X(puzzlesolved6) X(puzzlesolved7)                                                             \
  /* clues */                                                                                   \
  X(clue1_seen) X(clue2_seen) X(clue3_seen) X(clue4_seen) X(clue5_seen) X(clue6_seen)           \
  X(clue7_seen) X(clue8_seen)
