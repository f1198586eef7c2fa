#pragma once
// B区task: on each monster of zone B. When the monster is destroyed with a bounty still on it (a
// paid kill), it counts one towards waking the boss (enemyDeatkValue). Removals without a reward
// have set the bounty to 0 first and are not counted. Hook: onDestroy.

#include "engine/core/component.h"

namespace zd {

class B区task : public Component {
 public:
  void onDestroy() override;
};

}  // namespace zd
