#pragma once
// SphereCollider: a sphere around `center`; its radius scales with the largest axis of its
// entity's scale.

#include "engine/physics/collider.h"

namespace zd {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local units

  void fields(FieldVisitor& v) override {
    Collider::fields(v);
    field(v, "radius", radius);
  }
  Shape shape() const override { return Shape::Sphere; }
  glm::vec3 extents() const override { return glm::vec3(radius); }
};

}  // namespace zd
