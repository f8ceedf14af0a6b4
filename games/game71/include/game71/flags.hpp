/*
 * Holds the flag names once, as lists that call the macro X on each name, so that code needing
 * every flag is generated from them. Data_71 passes a macro that turns each name into a bool
 * field, false at the start. Other code reaches the flags by string, as the computer does with
 * "btn_on", and the compiler does not check those strings. A name changed here must therefore
 * change there too, and a game saved under the old key would no longer find its value.
 */
#pragma once
// Game 71's 104 flags, in their declared order: each is a field of Data_71 and the key it is saved
// under in the record. The 40 pick-up flags come first, in item order (item 1 .. 40).
#define GAME71_PICKUP_FLAGS(X)                                                                     \
  X(hammerpiece_taken1) X(hammerpiece_taken2) X(key_taken1) X(circle_taken1) X(circle_taken2)      \
  X(circle_taken3) X(circle_taken4) X(circle_taken5) X(circle_taken6) X(circle_taken7)             \
  X(circle_taken8) X(bowl_taken1) X(stone_taken1) X(stone_taken2) X(bowlthen_taken1)               \
  X(broom_taken1) X(rope_taken1) X(rope_taken2) X(katai_taken1) X(katai_taken2) X(katai_taken3)    \
  X(katai_taken4) X(katai_taken5) X(katai_taken6) X(katai_taken7) X(katai_taken8) X(katai_taken9)  \
  X(katai_taken10) X(chiesel_taken1) X(kombu_taken1) X(kombu_taken2) X(kombu_taken3)              \
  X(kombu_taken4) X(kombu_taken5) X(kombu_taken6) X(magnet_taken1) X(magnetkey_taken1)             \
  X(scroll_taken1) X(hammer_taken1) X(ladder_taken1)

// The headings inside the list have to be block comments: after a line comment, the backslash
// would join the next line to it and its flags would vanish.
#define GAME71_OTHER_FLAGS(X)                                                                      \
  /* item uses */                                                                                  \
  X(i39_Hit1) X(i39_Hit2) X(i3_Hit) X(i13_Hit) X(i14_Hit) X(i12_Hit) X(i15_Hit) X(i40_Hit)         \
  X(i29_Hit) X(i36_Hit) X(i37_Hit) X(i2_Hit) X(i16_Hit) X(i18_Hit)                                 \
  /* locks and clues */                                                                            \
  X(num1_Corrected) X(num5_Corrected) X(num6_Corrected) X(Clue_saw1) X(Clue_saw2) X(Clue_saw3)     \
  X(Clue_saw4) X(Clue_saw5) X(Clue_saw6)                                                           \
  /* the three boards */                                                                           \
  X(dinksolved1) X(dinkhit1) X(dinkhit2) X(dinkhit3) X(dinkhit4) X(dinkhit5) X(dinkhit6)           \
  X(sinksolved1) X(sinkhit1) X(sinkhit2) X(sinkhit3) X(sinkhit4) X(sinkhit5) X(sinkhit6)           \
  X(sinkhit7) X(sinkhit8)                                                                          \
  X(winksolved1) X(winkhit1) X(winkhit2) X(winkhit3) X(winkhit4) X(winkhit5) X(winkhit6)           \
  X(winkhit7) X(winkhit8) X(winkhit9) X(winkhit10)                                                 \
  /* reactions, the dish, the receiver and the computer */                                         \
  X(aLLClue_saw1) X(dish_turned) X(good_signalcame1) X(power_came1) X(btn_on) X(tuneboard_open)    \
  X(enter_pswd) X(mail_opend) X(pswrd_given) X(All_done) X(dish_click) X(rope_came)                \
  X(circle_rotate) X(bad_signalcame1)

// Pick-ups come first, so the flag of item n is at index n - 1: broom_taken1, item 16, is at 15.
// The lists hold 40 and 64 names, and kFlagCount, written by hand as 104, must follow when one is
// added.
#define GAME71_FLAGS(X) GAME71_PICKUP_FLAGS(X) GAME71_OTHER_FLAGS(X)
