#pragma once
// RandomBox: the box spawner. When the battle clock stands at the next second of `boxtimes`, it
// creates a box at a random point of the field at its own height, with its own health and reward
// ranges, and moves on to the next entry; after the last one it removes its object. The times
// are taken in order: one already passed is never reached, and an empty list creates no box.
// Hook: onFrame.

#include <vector>

#include "engine/core/component.h"

namespace zd {

class RandomBox : public Component {
 public:
  static constexpr int kFieldMin = -99;  // random x and z from -99 to 98
  static constexpr int kFieldEnd = 99;

  std::vector<int> boxtimes;         // battle-clock seconds at which a box is created, rising
  Ref<Entity> box;                   // the box template (with a GameBox)
  float Hpmin = 0.0f, Hpmax = 0.0f;  // copied into every box
  int cmin = 0, cmax = 0;
  int lmin = 0, lmax = 0;
  int values = 0;  // index of the next entry of boxtimes

  void fields(FieldVisitor& v) override;
  void onFrame() override;
};

}  // namespace zd
