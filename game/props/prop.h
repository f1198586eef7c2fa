#pragma once
// Prop: what every dropped prop shares. A prop lives on an object that the item placement made a
// child of a carrier (the dropped container with its rigid body); it goes fused -> exploded ->
// removed, and removing it means destroying the carrier. The members call these steps in the
// order of their own rows: hide the body, switch on the blast volume, show the effect, play the
// sound.
//
// "explosion" and "GoodsDe" are called by name after their delays; GoodsDe is the same for
// every member, so it lives here.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "game/item_bar/item_summary.h"

namespace zd {

class 怪物属性;
class Rigidbody;
class Collider;

// Each member says what it does in one line for the shop (ItemSummary), from its own values;
// the lines are in prop_summaries.cpp.
class Prop : public Component, public ItemSummary {
 public:
  // Called by name when the linger time runs out: destroys the carrier, and with it the prop
  // (the prop's own object when it was dropped without one).
  void GoodsDe();

 protected:
  enum class Body { Own, First, None };

  // At the drop: hides the effect and lights the fuse ("explosion" after `fuse` seconds).
  void arm(const Ref<Entity>& effect, float fuse);
  // The explosion in its usual order: the body hidden, the volume switched on, the effect shown,
  // the sound played; then the linger time until GoodsDe.
  template <typename Volume>
  void detonate(Body body, const Ref<Entity>& effect, float linger) {
    hide(body);
    switchVolume<Volume>(true);
    show(effect);
    playSound();
    schedule("GoodsDe", linger);
  }

  // The body: the mesh renderer of this object, or the first one on it or below it.
  void hide(Body body);
  // The blast volume: the first collider of that type on this object.
  template <typename ColliderType>
  void switchVolume(bool on) {
    if (auto* volume = entity().getComponent<ColliderType>()) volume->setEnabled(on);
  }
  // The effect object: hidden until the explosion; shown, it plays its particles.
  static void hide(const Ref<Entity>& effect);
  static void show(const Ref<Entity>& effect);
  // The explosion sound: the audio source on this object.
  void playSound();
  // Tells the battle a big blast went off here (the screen shakes), of `strength` 0 to 1.
  void announceBlast(float strength);
  // The carrier's rigid body, stopped from tipping over (no rotation about x and z).
  void keepCarrierUpright();
  Entity* carrier() const { return entity().parent(); }
  // The blast volume's size in world metres: "半径 3.5 米" for a sphere, "6×6 米" for a box (its
  // ground edges); empty without a volume.
  std::string area() const;

  // Deals `damage` to a hostile monster, as this prop's blow; false (and nothing changes) when
  // `other` is not one's body.
  bool hurtEnemy(const Collider& other, float damage);
  // Interval damage of a burning or gassed area, for a stay report of `other`: every report of a
  // solid collider adds the step's delta to the prop's `accumulator`; the first hostile
  // monster's report that finds it past `interval` (strictly) takes `damage` and empties it.
  void intervalDamage(float& accumulator, float interval, const Collider& other, float damage);
};

// FusedProp: a prop with an effect object and a damage per hit that explodes after a fuse, as
// most members do. At the drop it hides the effect and lights the fuse.
class FusedProp : public Prop {
 public:
  Ref<Entity> tselfexplosion;  // the effect; hidden until the explosion
  float damageValue = 0.0f;    // per hit

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  std::string summary() const override;

 protected:
  explicit FusedProp(float fuse) : fuse_(fuse) {}

 private:
  float fuse_;  // seconds
};

// The hostile monster whose body `other` is: a solid collider on an object tagged "enemy", or
// null. A prop touches a monster through its body; the trigger volumes a monster carries (its
// attack sensor, its weapon, a target detector) reach past it and are not the monster.
Entity* enemyBody(const Collider& other);
// That monster's vitals, or null.
怪物属性* enemyVitals(const Collider& other);
}  // namespace zd
