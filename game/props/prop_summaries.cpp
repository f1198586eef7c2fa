// What each prop does, in the one line the shop shows under it, from the prop's own values.

#include <algorithm>
#include <cmath>

#include "engine/core/number_text.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/props/blood_stone.h"
#include "game/props/dart.h"
#include "game/props/fire_prop.h"
#include "game/props/hallucination_smoke.h"
#include "game/props/ice_bomb.h"
#include "game/props/ice_grenade.h"
#include "game/props/land_mine.h"
#include "game/props/poison_gas_barrel.h"
#include "game/props/self_explosion.h"
#include "game/props/spear.h"

namespace zd {

namespace {

// Metres to one decimal: the templates' sizes are scaled local units (9.0909 × 0.55 reads 5).
std::string metres(float value) { return floatText(std::round(value * 10.0f) / 10.0f); }
// The share of its speed a slowed monster loses, in per cent.
std::string slowPercent(float speedKept) { return floatText(std::round((1.0f - speedKept) * 100.0f)); }

}  // namespace

// The sphere is looked for first, so a prop with both colliders is described by its sphere.
std::string Prop::area() const {
  const glm::vec3 scale = entity().transform().lossyScale();
  // The largest axis scales the radius: radius 2 at scale (1, 1.5, 1) reads 3.
  if (const auto* sphere = entity().getComponent<SphereCollider>())
    return "半径 " + metres(sphere->radius * std::max({scale.x, scale.y, scale.z})) + " 米";
  // Only the ground edges count, each with its own scale: size 4 at scale 1.5 reads 6. The height
  // is left out.
  if (const auto* box = entity().getComponent<BoxCollider>())
    return metres(box->size.x * scale.x) + "×" + metres(box->size.z * scale.z) + " 米";
  return "";
}

// Serves the fused props that bring no line of their own, such as the grenade, the firecrackers
// and the missile.
std::string FusedProp::summary() const { return "伤害 " + floatText(damageValue) + "，" + area(); }

// interval_ comes from the constructor, so one line fits both members: 0.25 s for the incendiary
// bomb, 0.5 s for the oil barrel.
std::string FireProp::summary() const {
  return "每 " + floatText(interval_) + " 秒 " + floatText(damageValue) + " 伤害，烧 " + floatText(kLinger) + " 秒";
}

// kSlowdown is the share kept, so 0.1 reads as 90%. damageValue is read at the call: after
// timedamageValue() has run on a live prop it is 0.
std::string Prop冰手榴弹::summary() const {
  return "伤害 " + floatText(damageValue) + "，减速 " + slowPercent(kSlowdown) + "% " + floatText(kSlow) + " 秒";
}

// Covers the cloud only; the blow on leaving and the 8 s of poison are not mentioned.
std::string Prop毒气木桶::summary() const {
  return "毒雾每 " + floatText(kInterval) + " 秒 " + floatText(damageValue) + " 伤害，" + floatText(kLinger) + " 秒";
}

std::string Selfexplosion::summary() const { return "伤害 " + floatText(hurt) + "，" + area(); }

// No area is given, because only the monster that sets the mine off is hurt.
std::string 地雷::summary() const { return "踩中的怪物受 " + floatText(hurt) + " 伤害"; }

// Half the speed is kept, so this reads 50% for 8 s.
std::string Ice_Selfexplosion::summary() const {
  return "伤害 " + floatText(sh) + "，减速 " + slowPercent(kSlowdown) + "% " + floatText(kSlow) + " 秒";
}

// The "≤" matches the inclusive health test in onTriggerEnter(); both use kWeakened, so changing
// the constant keeps them in step.
std::string Prop致幻烟雾弹::summary() const {
  return "策反一个怪物 " + floatText(kTurned) + " 秒，≤" + floatText(kWeakened) + " 血";
}

std::string Prop血石::summary() const { return "困住碰到它的所有怪物"; }

std::string Prop长枪::summary() const { return "直飞，刺中第一个怪物 " + floatText(damageValue) + " 伤害"; }

std::string Prop飞镖::summary() const { return "命中第一个怪物 " + floatText(damageValue) + " 伤害"; }

}  // namespace zd
