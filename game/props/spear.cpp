#include "game/props/spear.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"

namespace zd {

void Prop长枪::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion);
  field(v, "damageValue", damageValue);
  field(v, "d", d);
}

void Prop长枪::onFirstFrame() {
  entity().transform().setLocalEulerAngles({0.0f, -90.0f, 90.0f});
  explosion();
}

// No fuse, no effect and no sound: the volume goes on and the flight time starts.
void Prop长枪::explosion() {
  switchVolume<BoxCollider>(true);
  schedule("GoodsDe", kLinger);
}

void Prop长枪::onFixedStep() {
  Transform& t = entity().transform();
  t.rotate({0.0f, kSpin, 0.0f});
  d += Time::delta();
  if (d > kJump) {
    t.translate({0.0f, 0.0f, -1.0f});
    d = 0.0f;
  }
}

void Prop长枪::onTriggerEnter(Collider& other) {
  if (hurtEnemy(other, damageValue)) GoodsDe();
}

}  // namespace zd
