#pragma once
// EnemyAI: steers a monster's nav agent. Without a target it wanders to a random point of the
// field every 10 s; with one (israndompos) it walks to the target's current position every fixed
// step until the target is destroyed. Hooks: onCreate, onFixedStep; "RandomPos" is callable by
// name.

#include "engine/core/component.h"
#include "engine/nav/nav_agent.h"

namespace zd {

class EnemyAI : public Component {
 public:
  static constexpr float kWanderSeconds = 10.0f;
  static constexpr float kWanderHeight = 0.13f;
  static constexpr int kFieldMin = -99;  // random points have whole x and z in [-99, 98]
  static constexpr int kFieldEnd = 99;   // exclusive

  Ref<NavAgent> agent;      // the agent of this object
  Ref<Entity> israndompos;  // the target followed; a destroyed one counts as unset
  float times = kWanderSeconds;  // seconds since the last random pick

  void fields(FieldVisitor& v) override {
    field(v, "agent", agent);
    field(v, "israndompos", israndompos);
    field(v, "times", times);
  }
  void onCreate() override;
  void onFixedStep() override { RandomPos(); }

  // One navigation step: follow the target, or pick a random point once 10 s have passed.
  void RandomPos();
  // Makes `target` the one followed, when the agent stands on the nav-mesh; otherwise the call
  // is lost and the previous target (or wandering) stays.
  void Enemypos(Entity* target);

 private:
  NavAgent* ownAgent();
};

}  // namespace zd
