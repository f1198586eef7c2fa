#pragma once
// Feature飞龙检测: a flying monster's second attack sensor, on a child object (up where the
// monster flies). Its enters and exits act for the monster's attack (Get怪物攻击) with its own
// navigation; it has no retry. Hooks: onCreate, onTriggerEnter, onTriggerExit.

#include "engine/core/component.h"

namespace zd {

class EnemyAI;
class 怪物攻击;

class Feature飞龙检测 : public Component {
 public:
  Ref<EnemyAI> enemyAI;     // found on this object or above at creation
  Ref<怪物攻击> Get怪物攻击;  // the attack it acts for, set in the template

  void fields(FieldVisitor& v) override {
    field(v, "enemyAI", enemyAI);
    field(v, "Get怪物攻击", Get怪物攻击, kRequired);
  }
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace zd
