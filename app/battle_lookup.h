#pragma once
// What the autoplay player and the report look for in a battle scene, found as a player finds
// it: the item bar that serves a placement component and the button that drops the current item.

namespace zd {

class Scene;
class Entity;
class Goods;

// The battle's item bar (one whose `attacks` is set), or null: the scene is not a battle.
Goods* battleBar(Scene& scene);
// The active button whose click calls PlayerAttacks.Attack, or null.
Entity* dropControl(Scene& scene);

}  // namespace zd
