#pragma once
// FireProp: a prop that bursts into a burning box: the violent incendiary bomb and the oil
// barrel. After its fuse its box volume burns for 10 s; hostile monsters standing in the fire
// lose `damageValue` each time the prop's own interval accumulator passes the interval. Hooks:
// onFirstFrame, onTriggerStay; "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class FireProp : public FusedProp {
 public:
  std::string summary() const override;
  static constexpr float kLinger = 10.0f;  // seconds of fire

  float timeDamageValue = 0.0f;  // seconds gathered by every stay report since the last hit

  void fields(FieldVisitor& v) override;
  void onTriggerStay(Collider& other) override;
  void explosion();

 protected:
  FireProp(float fuse, float interval) : FusedProp(fuse), interval_(interval) {}

 private:
  float interval_;  // seconds between hits
};

// Prop剧烈燃烧弹: the violent incendiary bomb; a 1 s fuse, a hit every 0.25 s.
class Prop剧烈燃烧弹 final : public FireProp {
 public:
  Prop剧烈燃烧弹() : FireProp(1.0f, 0.25f) {}
};

// Prop油桶: the oil barrel; a 3 s fuse, a hit every 0.5 s.
class Prop油桶 final : public FireProp {
 public:
  Prop油桶() : FireProp(3.0f, 0.5f) {}
};

}  // namespace zd
