#pragma once
// What the autoplay player and the report look for in a battle scene, found as a player finds
// it: the item bar that serves a placement component, the button that drops the current item and
// the one that plays on past the victory.

#include <vector>

#include "engine/core/ref.h"

namespace zd {

class Scene;
class Entity;
class Goods;
class Obstacle;
class PlayerAttacks;

// The battle's item bar (one whose `attacks` is set), or null: the scene is not a battle.
Goods* battleBar(Scene& scene);
// The active button whose click calls PlayerAttacks.Attack, or null.
Entity* dropControl(Scene& scene);
// The active button that plays on past the victory (the endless mode's 继续坚守), or null.
Entity* playOnControl(Scene& scene);

// What a player of the battle needs every frame, held between frames: the placement (the first
// active PlayerAttacks), the battle's item bar and the buildings. They are looked up again when
// the scene changes or a held one is gone or no longer qualifies (the placement inactive, the bar
// serving no placement), and every frame outside a battle. Buildings come with the scene's
// content: none is created during a battle.
class HeldBattle {
 public:
  void update(Scene& scene);
  PlayerAttacks* placement() const;
  Goods* bar() const;
  // The buildings standing in the scene now (active, not yet freed).
  std::vector<const Obstacle*> buildings() const;

 private:
  bool stillHolds() const;

  const Scene* scene_ = nullptr;
  Ref<PlayerAttacks> placement_;
  Ref<Goods> bar_;
  std::vector<Ref<Obstacle>> buildings_;
};

}  // namespace zd
