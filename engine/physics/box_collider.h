#pragma once
// BoxCollider: an oriented box around `center`, scaled with its entity.

#include "engine/physics/collider.h"

namespace zd {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};  // full edge lengths, local units

  void fields(FieldVisitor& v) override {
    Collider::fields(v);
    field(v, "size", size);
  }
  Shape shape() const override { return Shape::Box; }
  glm::vec3 extents() const override { return size * 0.5f; }
};

}  // namespace zd
