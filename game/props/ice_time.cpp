/*
 * Keeps a monster's slow and poison running after the prop that caused them is gone. Props fetch
 * the component through statusOf() and set its timers; onFrame() then advances the two effects
 * independently. A slow saves colour and speed at its start and puts them back at its end.
 */
#include "game/props/ice_time.h"

#include "engine/physics/collider.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void IceTime::fields(FieldVisitor& v) {
  field(v, "meshRenderer", meshRenderer);
  field(v, "icetime", icetime);
  field(v, "colory", colory);
  field(v, "speed", speed);
  field(v, "end", end);
  field(v, "timeDamageValue", timeDamageValue);
  field(v, "damageValue", damageValue);
  field(v, "poisngingtime", poisngingtime);
}

void IceTime::onCreate() { meshRenderer = entity().getComponentInChildren<SkinnedMeshRenderer>(); }

void IceTime::onFrame() {
  if (end) DecelerationAttribute();
  // The time left is reduced before the step, so the frame that brings it to zero or below still
  // gathers towards a hit.
  if (poisngingtime > 0.0f) {
    poisngingtime -= Time::delta();
    PoisoningAttribute();
  }
}

void IceTime::DecelerationAttribute() {
  icetime -= Time::delta();
  // At exactly 0 the slow still holds; it ends on the first frame below.
  if (icetime >= 0.0f) return;
  if (meshRenderer) meshRenderer->setColour(colory);
  auto* vitals = entity().getComponent<怪物属性>();
  auto* agent = entity().getComponent<NavAgent>();
  // isdeath() returning false is what counts as dead here. A monster without vitals counts as
  // alive and gets its speed back.
  const bool died = vitals && !vitals->isdeath();  // its death sequence has run
  if (agent && !died) agent->speed = speed;
  icetime = -1.0f;
  end = false;
}

void IceTime::PoisoningAttribute() {
  timeDamageValue += Time::delta();
  // Strictly more than the interval: with frames of 0.2 s the hit falls on the third, at 0.6 s,
  // and the surplus 0.1 s is dropped.
  if (timeDamageValue <= kPoisonInterval) return;
  if (auto* vitals = entity().getComponent<怪物属性>()) vitals->hurt(damageValue, nullptr, HitKind::Poison);
  timeDamageValue = 0.0f;
}

// Leaves icetime to the caller, who must set it as well: at -1 the countdown would end the slow on
// its next frame.
void IceTime::DecelerationAttributes(const glm::vec4& color, float s, bool slowEnd) {
  meshRenderer = entity().getComponentInChildren<SkinnedMeshRenderer>();
  if (meshRenderer) {
    colory = meshRenderer->colour();
    meshRenderer->setColour(color);
  }
  if (auto* agent = entity().getComponent<NavAgent>()) {
    speed = agent->speed;
    agent->speed = s;
  }
  end = slowEnd;
}

// Starts nothing by itself; the poison runs only while poisngingtime is above 0.
void IceTime::PoisoningAttribute(float damageValues) { damageValue = damageValues; }

float IceTime::agentSpeed() const {
  auto* agent = entity().getComponent<NavAgent>();
  return agent ? agent->speed : 0.0f;
}

IceTime& statusOf(Entity& monster) {
  IceTime* status = monster.getComponent<IceTime>();
  if (!status) status = &monster.addComponent<IceTime>();
  status->setEnabled(true);
  return *status;
}

}  // namespace zd
