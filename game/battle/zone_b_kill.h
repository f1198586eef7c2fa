#pragma once
// B区task: on each monster of zone B. When the monster's bounty is paid (a paid kill, or a turned
// monster leaving alive), it counts one towards waking the boss (enemyDeatkValue); a removal
// without pay counts nothing. The scene's ZoneBKillCount hears the payments for every such
// monster. Hook: onCreate.

#include "engine/core/component.h"
#include "engine/core/scene_system.h"
#include "engine/core/signal.h"

namespace zd {

class B区task : public Component {
 public:
  void onCreate() override;
};

// Counts the paid bounties of monsters that carry B区task; the first such monster makes it.
class ZoneBKillCount : public SceneSystem {
 public:
  explicit ZoneBKillCount(Scene& scene);

 private:
  Subscription payments_;
};

}  // namespace zd
