#pragma once
// Game 21's 78 flags: each is a field of Data_21 and the key it is saved under in the record.
#define GAME21_FLAGS(X)                                                                          \
  /* pick-ups of items 1 .. 18 */                                                                \
  X(lever_taken) X(pad_taken) X(cup_taken1) X(chain_taken) X(cup_taken2) X(cup_taken3)          \
  X(cup_taken4) X(key_taken1) X(paper_taken) X(puzzle_taken1) X(obj_taken) X(knob_taken)        \
  X(hand_taken) X(clip_taken) X(finalkey_taken) X(puzzle_taken2) X(jewelbox_taken)              \
  X(readyhand_taken)                                                                             \
  /* item-use rules */                                                                           \
  X(lever_hitted) X(chain_hitted) X(key_hitted1) X(knob_hitted) X(hand_hitted)                  \
  X(finalkey_hitted)                                                                             \
  /* dial locks 1 .. 11 */                                                                       \
  X(puzzlesolved1) X(puzzlesolved2) X(puzzlesolved3) X(puzzlesolved4) X(puzzlesolved5)          \
  X(puzzlesolved6) X(puzzlesolved7) X(puzzlesolved8) X(puzzlesolved9) X(puzzlesolved10)         \
  X(puzzlesolved11)                                                                              \
  /* clues and progress */                                                                       \
  X(clue_seen1) X(clue1) X(clue2) X(clue3) X(clue_seen3) X(clue_seen5) X(clue_seen7)            \
  X(clue_seen10) X(clue_seen11)                                                                  \
  X(cupset_click) X(allcup_click) X(cup1_click) X(cup2_click) X(cup3_click) X(cup4_click)       \
  X(allclip_click) X(clip_click) X(clipa_click)                                                  \
  X(obj1_click) X(obj2_click) X(obj3_click) X(obj4_click)                                        \
  X(leaf1_click) X(leaf2_click) X(leaf3_click) X(leaf4_click) X(leaf5_click) X(leaf6_click)     \
  X(leaf7_click)                                                                                 \
  X(dr1_click) X(dr2_click) X(dr3_click)                                                         \
  X(lever_click) X(knob_click) X(cap_click)                                                      \
  X(mc1_click) X(mc2_click) X(mc3_click) X(mc4_click)                                            \
  X(clip_click1) X(hand_click) X(sticker1_click) X(sticker2_click)
