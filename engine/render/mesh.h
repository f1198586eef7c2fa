#pragma once
// Procedural meshes: the shapes content gives a MeshRenderer by name. Each mesh is built once,
// unit sized and centred on its entity's origin, and shared by every renderer of that kind.
//
// Sizes (before the entity's scale): box 1 x 1 x 1; sphere diameter 1; cylinder and capsule
// radius 0.5, height 2 along y; cone radius 0.5 at the base, height 1 from y -0.5 to the apex at 0.5; plane 10 x 10
// in xz facing +y. Triangles wind counter-clockwise seen from outside.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace zd {

enum class MeshKind { Box, Sphere, Cylinder, Capsule, Cone, Plane };
constexpr int kMeshKindCount = 6;

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;  // unit length
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// "box", "sphere", "cylinder", "capsule", "cone", "plane"; nothing for another name.
std::optional<MeshKind> meshKindFromName(std::string_view name);
// Full: what is drawn. ShadowProxy: what casts the shadow, about a third of the triangles; its
// vertices are a subset of the full mesh's, so it lies inside the drawn shape. A box's and a
// plane's proxy is their full mesh (the same object).
enum class MeshDetail { Full, ShadowProxy };
// The shared mesh of a kind, built on first use; valid for the life of the program.
const MeshData& proceduralMesh(MeshKind kind, MeshDetail detail = MeshDetail::Full);

}  // namespace zd
