#include "game/monsters/monster_navigation.h"

#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace zd {

void EnemyAI::onCreate() {
  agent = entity().getComponent<NavAgent>();
  schedule("RandomPos", 1.0f);
  times = kWanderSeconds;  // the first random point comes at the first fixed step
}

NavAgent* EnemyAI::ownAgent() {
  // The spawn director calls Enemypos before this object's onCreate has run.
  if (!agent) agent = entity().getComponent<NavAgent>();
  return agent.get();
}

void EnemyAI::RandomPos() {
  times += Time::delta();
  NavAgent* nav = ownAgent();
  if (israndompos) {
    // The timer keeps growing while a target is followed, so losing it after 10 s picks at once.
    if (nav) nav->setDestination(israndompos->transform().position());
    return;
  }
  if (times < kWanderSeconds) return;
  if (nav && nav->isOnNavMesh()) {
    const int x = Random::range(kFieldMin, kFieldEnd);
    const int z = Random::range(kFieldMin, kFieldEnd);
    nav->setDestination({static_cast<float>(x), kWanderHeight, static_cast<float>(z)});
  }
  times = 0.0f;
}

void EnemyAI::Enemypos(Entity* target) {
  NavAgent* nav = ownAgent();
  if (!target || !nav || !nav->isOnNavMesh()) return;
  israndompos = target;
  nav->setDestination(target->transform().position());
}

}  // namespace zd
