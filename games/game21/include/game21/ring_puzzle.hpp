#pragma once
// The ring puzzle of "iner2": two rings of two-frame cells (i1..i12 and i13..i20), each turned
// one cell per press of its button (n1, n2). The pairs i15/i19 and i1/i7 glow while both are
// marked; all four marked solves it.
#include <array>
#include <vector>

#include "mv/framework/clips/scene_clip.hpp"

namespace game21 {

class RingPuzzleMc : public mv::framework::clips::SceneClip {
 public:
  using SceneClip::SceneClip;

  // Start frames of ring 1 (i1..i12) and ring 2 (i13..i20).
  static const std::vector<std::vector<int>>& array();

  void rotateFun(mv::stage::Event& press);
  void checkfun();
  void getpos();
  mv::stage::Clip* cell(int k) const;  // i<k>
  bool solved() const { return solved_; }

 protected:
  void build() override;

 private:
  void turn(const std::vector<mv::stage::Clip*>& ring);
  std::vector<mv::stage::Clip*> ringCells(int ring) const;
  bool solved_ = false;
};

// The row of the ring puzzle, bound to its symbol.
mv::framework::clips::ClipRow ringRow();

}  // namespace game21
