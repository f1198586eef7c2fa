#pragma once
// MeshRenderer: draws one procedural mesh (see mesh.h) at its entity's world transform with its
// own material instance. It has no hooks: the renderer reads it each frame while it is active
// and enabled. A mesh name that names no shape is logged once and draws nothing.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace zd {

class MeshRenderer : public Component {
 public:
  std::string mesh = "box";  // box, sphere, cylinder, capsule, cone or plane
  Material material;
  bool castShadows = true;
  // Never moves (a building, a tree, a rock): its shadow is drawn once into the cached map of
  // still things, and drawn again only when a static caster does change.
  bool isStatic = false;

  void fields(FieldVisitor& v) override {
    field(v, "mesh", mesh);
    field(v, "material", material);
    field(v, "castShadows", castShadows);
    field(v, "isStatic", isStatic);
  }

  // The shape to draw, nothing for an unknown mesh name (logged the first time it is asked).
  std::optional<MeshKind> meshKind() const;

  // The material instance's surface, as game code uses it.
  void setFloat(std::string_view name, float value) { material.setFloat(name, value); }
  float getFloat(std::string_view name, float fallback = 0.0f) const { return material.getFloat(name, fallback); }
  const glm::vec4& colour() const { return material.color; }
  void setColour(const glm::vec4& c) { material.color = c; }

 private:
  mutable bool reportedBadMesh_ = false;
};

// SkinnedMeshRenderer: a mesh renderer for animated figures. Procedural figures are moved by
// their child transforms, so it draws exactly as a MeshRenderer does; it exists as its own type
// because content and game code look for it first.
class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace zd
