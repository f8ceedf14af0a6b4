#pragma once
// Game 38's Boolean flags: each is a field of Data_38 and the key it is saved under in the record.
// The two others, platlabel (text) and pen_count (number saved as text), are declared in Data_38.
#define GAME38_FLAGS(X)                                                                          \
  /* taken flags of items 1 .. 43 */                                                             \
  X(clay_taken1) X(clay_taken2) X(clay_taken3) X(clay_taken4) X(clay_taken5) X(box_taken1)       \
  X(symbol_taken1) X(symbol_taken2) X(symbol_taken3) X(symbol_taken4) X(symbol_taken5)           \
  X(book_taken1) X(bowl_taken1) X(bowl_taken2) X(hammer_taken1) X(potr_taken1)                   \
  X(mcrowbar_taken1) X(crowbar_taken1) X(crowbar_taken2) X(crowbar_taken3) X(crowbar_taken4)     \
  X(crowbar_taken5) X(key_taken1) X(key_taken2) X(kuduvai_taken1) X(kuduvai_taken2)              \
  X(knifepouch_taken1) X(knifepouch_taken2) X(circle_taken1) X(circle_taken2) X(circle_taken3)   \
  X(chain_taken1) X(net_taken1) X(net_taken2) X(nails_taken1) X(coin_taken1) X(coin_taken2)      \
  X(coin_taken3) X(coin_taken4) X(key_taken4) X(knife_taken2) X(scroll_taken2) X(key_taken5)     \
  /* click-open clips */                                                                         \
  X(puzzle_solvd1) X(puzzle_solvd2) X(puzzle_solvd3) X(puzzle_solvd4) X(puzzle_solvd5)           \
  X(puzzle_solvd6) X(puzzle_solvd7) X(puzzle_solvd8) X(puzzle_solvd9)                            \
  /* dial locks (there is no lock 3) and their clues */                                          \
  X(num1_Corrected) X(num2_Corrected) X(num4_Corrected) X(num5_Corrected) X(num6_Corrected)      \
  X(num7_Corrected) X(num8_Corrected) X(num9_Corrected) X(num10_Corrected)                       \
  X(Clue_saw1) X(Clue_saw2) X(Clue_saw4) X(Clue_saw5) X(Clue_saw6) X(Clue_saw7) X(Clue_saw8)     \
  X(Clue_saw9) X(Clue_saw10)                                                                     \
  /* item-use rules */                                                                           \
  X(i15_Hit) X(i17_Hit) X(i18_Hit) X(i19_Hit) X(i20_Hit) X(i21_Hit) X(i22_Hit) X(i23_Hit)        \
  X(i29_Hit) X(i31_Hit) X(i30_Hit) X(i33_Hit) X(i34_Hit) X(i35_Hit) X(i41_Hit) X(i41_Hit1)       \
  /* slot boards */                                                                              \
  X(dinkhit1) X(dinkhit2) X(dinkhit3) X(dinkhit4) X(dinkhit5) X(dinksolved1)                     \
  X(kinkhit1) X(kinkhit2) X(kinkhit3) X(kinksolved1)                                             \
  X(cinkhit1) X(cinkhit2) X(cinkhit3) X(cinkhit4) X(cinkhit5) X(cinksolved1)                     \
  X(binkhit1) X(binkhit2) X(binkhit3) X(binkhit4) X(binksolved1)                                 \
  /* the press and the bear */                                                                   \
  X(pen_clk1) X(pen_clk2) X(pen_clk3) X(bear_out)
