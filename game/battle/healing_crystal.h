#pragma once
// Hp晶石: a healing crystal. A hostile monster below half of its starting health (its health
// bar's maximum) that touches it gains `Hp` and uses the crystal up; one at half or more passes
// through. Hook: onTriggerEnter.

#include "engine/core/component.h"

namespace zd {

class Hp晶石 : public Component {
 public:
  float Hp = 30.0f;  // health a crystal gives

  void fields(FieldVisitor& v) override { field(v, "Hp", Hp); }
  void onTriggerEnter(Collider& other) override;
};

}  // namespace zd
