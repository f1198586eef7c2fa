#pragma once
// Hp晶石: a healing crystal. A hostile monster below half of its starting health (its health
// bar's maximum) that touches it gains `Hp` and uses the crystal up; one at half or more passes
// through, and so does another crystal. A crystal carrying monster vitals can be broken by the
// player's items like a box: when its health runs out it stops healing, its label goes, its
// meshes give way to its shards' particles and the vitals remove it. Whenever a crystal leaves
// the field during play (used up, broken, removed) the field's crystal count falls; crystals
// still there when the scene is replaced stay counted. Hooks: onCreate, onTriggerEnter, onDestroy.

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zd {

class Hp晶石 : public Component {
 public:
  float Hp = 30.0f;   // health a crystal gives
  Ref<Entity> marks;  // its label over it, hidden once it breaks

  void fields(FieldVisitor& v) override {
    field(v, "Hp", Hp);
    field(v, "marks", marks);
  }
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onDestroy() override;

 private:
  void shatter();

  Subscription deaths_;
};

}  // namespace zd
