/*
 * Schedules Flight by name after a randomly drawn delay; it then sets one animator value, if there
 * is an Animator.
 */
#include "game/monsters/dragon_flight.h"

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"

namespace zd {

void Feature飞龙::onCreate() {
  schedule("Flight", static_cast<float>(Random::range(kFirstSecond, kLastSecond + 1)));
}

void Feature飞龙::Flight() {
  if (auto* animator = entity().getComponent<Animator>()) animator->setFloat("飞行", kFlying);
}

}  // namespace zd
