#pragma once
// BattleEvents: what happens in a battle, raised where it happens and heard by whoever cares
// (the bounty, the zone objectives, the boxes, the battle report, feedback on screen). One per
// scene, created on first use: `BattleEvents::of(scene)`. It goes with its scene, so a scene
// change drops every listener and nothing of one battle reaches the next.
//
//   signal             raised by                                 when
//   monsterDied        怪物属性 (monsters/monster_vitals)         health runs out: exactly once per
//                                                                monster, never for a removal
//                                                                without a fight (no-spawn volume,
//                                                                self-removal, scene teardown)
//   hit                怪物属性                                   any damage to a monster or a box
//   bountyPaid         MoneyEmeny (economy/bounty)                a bounty goes into the coins
//   buildingHit        Obstacle (field/obstacle)                  damage to a building
//   buildingDestroyed  Obstacle                                  a building's health runs out
//   boxBroken          GameBox (battle/reward_box)                a box's health runs out
//   waveStarted        怪物难度 (monsters/spawn_director)         a timeline node sets the spawns
//   itemDropped        PlayerAttacks (field/player_attacks)      the drop button lets an item fall
//                                                                in its carrier
//   blast              the grenade, missile, self-exploding      a big blast goes off (not the
//                      bomb and land mine (props)                darts, fire or clouds)
//   bossWoke           B区tasks (battle/zone_b_boss_task)         the zone B boss enters the fight
//   battleEnded        Timebar (field/battle_clock)               the battle is decided: a victory
//                      BattleOutcome (battle/battle_outcome)     or a defeat, when the last
//                                                                building falls (in the endless
//                                                                mode also after playing on)
//   battleResumed      BattleOutcome                             the endless mode plays on past
//                                                                its victory ("继续坚守")
//
// Listen with a Subscription member: `deaths_ = BattleEvents::of(scene()).monsterDied.connect(...)`.
// The handle disconnects when the component goes. Entities in an event are valid during the call
// only; keep a Ref to hold one longer.

#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/core/signal.h"

namespace zd {

class Entity;

// What dealt a blow.
enum class HitKind {
  Direct,            // health set by other means (content, a test): no one to blame
  HostileWeapon,     // a hostile monster's weapon (`by` is the striking monster)
  PlayerSideWeapon,  // the weapon of a monster turned to the player's side
  Prop,              // a prop's blast, fire, spear, mine, dart (`by` is the prop's object)
  Poison,            // poison over time (`by` is null)
};

struct MonsterHit {
  Entity& target;  // the monster or box hit
  Entity* by;      // the object that dealt it; null when unknown
  HitKind kind;
  float amount;    // health taken
};

struct MonsterDeath {
  Entity& monster;  // the monster or box whose health ran out
  Entity* killer;   // the object that dealt the last blow, when it is still there
  HitKind kind;     // what the last blow was (the last one that left it at 0 or below)
};

// A bounty paid into the coins: at a paid kill (`kill`), or as a turned monster's time runs out.
struct BountyPaid {
  Entity& object;  // the monster or box
  int coins;       // its bounty, above 0
  bool kill;       // false for a monster that left the field alive
};

struct BuildingHit {
  Entity& building;
  Entity* by;    // the striking monster
  float amount;  // health taken
};

// A big blast going off.
struct Blast {
  Entity& prop;    // the prop's object, where the blast is
  float strength;  // 0 to 1: a grenade's about half, the largest blasts 1
};

enum class BattleResult { Victory, Defeat };

class BattleEvents : public SceneSystem {
 public:
  explicit BattleEvents(Scene&) {}
  static BattleEvents& of(Scene& scene) { return scene.system<BattleEvents>(); }

  Signal<const MonsterHit&> hit;
  Signal<const MonsterDeath&> monsterDied;
  Signal<const BountyPaid&> bountyPaid;
  Signal<const BuildingHit&> buildingHit;
  Signal<Entity& /*building*/> buildingDestroyed;
  Signal<Entity& /*box*/, Entity* /*breaker*/> boxBroken;
  Signal<int /*battle second the wave starts at*/> waveStarted;
  Signal<Entity& /*carrier*/> itemDropped;
  Signal<const Blast&> blast;
  Signal<Entity& /*boss*/> bossWoke;
  Signal<BattleResult> battleEnded;
  Signal<> battleResumed;
};

}  // namespace zd
