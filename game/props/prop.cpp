/*
 * Holds the steps that the props share, from the fuse to the removal of the carrier. arm()
 * schedules explosion(), whose usual body is detonate(), and that schedules GoodsDe(). Damage
 * passes through one filter, enemyBody(), so solid body and tag are checked in a single place.
 */
#include "game/props/prop.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/events/battle_events.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void Prop::GoodsDe() { scene().destroy(carrier() ? *carrier() : entity()); }

void Prop::arm(const Ref<Entity>& effect, float fuse) {
  hide(effect);
  schedule("explosion", fuse);
}

void FusedProp::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion, kRequired);
  field(v, "damageValue", damageValue);
}

void FusedProp::onFirstFrame() { arm(tselfexplosion, fuse_); }

void Prop::hide(Body body) {
  // Body::None yields null and hides nothing; Body::First hides just one renderer, even if the
  // prop has several.
  MeshRenderer* mesh = body == Body::Own     ? entity().getComponent<MeshRenderer>()
                       : body == Body::First ? entity().getComponentInChildren<MeshRenderer>()
                                             : nullptr;
  if (mesh) mesh->setEnabled(false);
}

void Prop::hide(const Ref<Entity>& effect) {
  if (effect) effect->setActive(false);
}

void Prop::show(const Ref<Entity>& effect) {
  if (!effect) return;
  effect->setActive(true);
  for (ParticleSystem* particles : effect->getComponentsInChildren<ParticleSystem>()) particles->play(false);
}

void Prop::playSound() {
  if (auto* sound = entity().getComponent<AudioSource>()) sound->play();
}

void Prop::announceBlast(float strength) { BattleEvents::of(scene()).blast.raise({entity(), strength}); }

void Prop::keepCarrierUpright() {
  // Without a carrier, or with one that has no rigid body, nothing is changed.
  Rigidbody* body = carrier() ? carrier()->getComponent<Rigidbody>() : nullptr;
  if (!body) return;
  body->freezeRotationX = true;
  body->freezeRotationZ = true;
}

Entity* enemyBody(const Collider& other) {
  Entity& e = other.entity();
  return !other.isTrigger && e.tag == "enemy" ? &e : nullptr;
}

怪物属性* enemyVitals(const Collider& other) {
  // Null also for a monster that the hallucination smoke has retagged "enemyPlayer".
  Entity* monster = enemyBody(other);
  return monster ? monster->getComponent<怪物属性>() : nullptr;
}

bool Prop::hurtEnemy(const Collider& other, float damage) {
  怪物属性* vitals = enemyVitals(other);
  if (!vitals) return false;
  vitals->hurt(damage, &entity(), HitKind::Prop);
  return true;
}

// With an interval of 0.25 and steps of 0.1 s, one monster is hit on its third report, at 0.3. Two
// monsters add 0.2 per step, so the hit comes in the second step and only the one reporting then
// is hurt.
void Prop::intervalDamage(float& accumulator, float interval, const Collider& other, float damage) {
  if (other.isTrigger) return;
  accumulator += Time::delta();
  // hurtEnemy() runs only past the interval. A solid collider that is no monster gets false, so
  // the gathered time stays for the next monster's report.
  if (accumulator > interval && hurtEnemy(other, damage)) accumulator = 0.0f;
}

}  // namespace zd
