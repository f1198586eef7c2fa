#include "engine/render/mesh.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace zd {

namespace {

// Segments around the y axis and rings pole to pole on a sphere. The shadow proxies take every
// other segment and ring of the full mesh, so their vertices are the full mesh's and the proxy
// lies inside it: a caster never shadows its own visible surface.
struct Tessellation {
  int segments, rings;
};
constexpr Tessellation kFull{12, 8};
constexpr Tessellation kProxy{6, 4};

void addQuad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

std::uint32_t addVertex(MeshData& m, glm::vec3 p, glm::vec3 n) {
  m.vertices.push_back({p, glm::normalize(n)});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

MeshData buildBox() {
  MeshData m;
  const std::array<glm::vec3, 6> normals{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                         glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face, chosen so u x v = n (counter-clockwise from outside).
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
    const glm::vec3 v = glm::cross(n, u);
    const glm::vec3 c = n * 0.5f;
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    addVertex(m, c - 0.5f * u - 0.5f * v, n);
    addVertex(m, c + 0.5f * u - 0.5f * v, n);
    addVertex(m, c + 0.5f * u + 0.5f * v, n);
    addVertex(m, c - 0.5f * u + 0.5f * v, n);
    addQuad(m, base, base + 1, base + 2, base + 3);
  }
  return m;
}

// A surface of revolution around y: `profile` lists (radius, height, normal radius, normal y)
// from bottom to top; rings of equal profile points share no vertices so creases stay sharp.
struct ProfilePoint {
  float radius, y, nr, ny;
};

void addLathe(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const ProfilePoint& p : profile)
    for (int s = 0; s <= segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
      addVertex(m, dir * p.radius + glm::vec3(0, p.y, 0), dir * p.nr + glm::vec3(0, p.ny, 0));
    }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (std::uint32_t s = 0; s + 1 < row; ++s) {
      const std::uint32_t a = base + r * row + s;
      addQuad(m, a, a + 1, a + row + 1, a + row);
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void addDisc(MeshData& m, float radius, float y, float facing, int segments) {
  const std::uint32_t centre = addVertex(m, {0, y, 0}, {0, facing, 0});
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    addVertex(m, {std::sin(a) * radius, y, std::cos(a) * radius}, {0, facing, 0});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    const std::uint32_t a = centre + 1 + s;
    if (facing > 0)
      m.indices.insert(m.indices.end(), {centre, a, a + 1});
    else
      m.indices.insert(m.indices.end(), {centre, a + 1, a});
  }
}

// Half a sphere ring profile: from the equator at `y` towards the pole in direction `side`.
void addHemisphereProfile(std::vector<ProfilePoint>& out, float radius, float y, float side, bool bottomUp,
                          int rings) {
  const int half = rings / 2;
  for (int i = 0; i <= half; ++i) {
    const int k = bottomUp ? half - i : i;  // 0 at the equator
    const float t = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(half);
    out.push_back({radius * std::cos(t), y + side * radius * std::sin(t), std::cos(t), side * std::sin(t)});
  }
}

MeshData buildSphere(Tessellation t) {
  MeshData m;
  std::vector<ProfilePoint> profile;
  addHemisphereProfile(profile, 0.5f, 0.0f, -1.0f, true, t.rings);
  profile.pop_back();  // the equator is shared
  addHemisphereProfile(profile, 0.5f, 0.0f, 1.0f, false, t.rings);
  addLathe(m, profile, t.segments);
  return m;
}

MeshData buildCapsule(Tessellation t) {
  MeshData m;
  std::vector<ProfilePoint> profile;
  addHemisphereProfile(profile, 0.5f, -0.5f, -1.0f, true, t.rings);
  addHemisphereProfile(profile, 0.5f, 0.5f, 1.0f, false, t.rings);
  addLathe(m, profile, t.segments);
  return m;
}

MeshData buildCylinder(Tessellation t) {
  MeshData m;
  addLathe(m, {{0.5f, -1.0f, 1, 0}, {0.5f, 1.0f, 1, 0}}, t.segments);
  addDisc(m, 0.5f, 1.0f, 1.0f, t.segments);
  addDisc(m, 0.5f, -1.0f, -1.0f, t.segments);
  return m;
}

MeshData buildCone(Tessellation t) {
  MeshData m;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
  addLathe(m, {{0.5f, -0.5f, n.x, n.y}, {0.0f, 0.5f, n.x, n.y}}, t.segments);
  addDisc(m, 0.5f, -0.5f, -1.0f, t.segments);
  return m;
}

MeshData buildPlane() {
  MeshData m;
  const glm::vec3 up(0, 1, 0);
  addVertex(m, {-5, 0, 5}, up);
  addVertex(m, {5, 0, 5}, up);
  addVertex(m, {5, 0, -5}, up);
  addVertex(m, {-5, 0, -5}, up);
  addQuad(m, 0, 1, 2, 3);
  return m;
}

MeshData build(MeshKind kind, Tessellation t) {
  switch (kind) {
    case MeshKind::Box: return buildBox();
    case MeshKind::Sphere: return buildSphere(t);
    case MeshKind::Cylinder: return buildCylinder(t);
    case MeshKind::Capsule: return buildCapsule(t);
    case MeshKind::Cone: return buildCone(t);
    case MeshKind::Plane: return buildPlane();
  }
  return buildBox();
}

}  // namespace

std::optional<MeshKind> meshKindFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, MeshKind>, kMeshKindCount> kNames{{
      {"box", MeshKind::Box},
      {"sphere", MeshKind::Sphere},
      {"cylinder", MeshKind::Cylinder},
      {"capsule", MeshKind::Capsule},
      {"cone", MeshKind::Cone},
      {"plane", MeshKind::Plane},
  }};
  for (const auto& [n, kind] : kNames)
    if (n == name) return kind;
  return std::nullopt;
}

const MeshData& proceduralMesh(MeshKind kind, MeshDetail detail) {
  static std::array<std::optional<MeshData>, 2 * kMeshKindCount> meshes;
  // A box and a plane have nothing to leave out: their proxy is the mesh itself.
  const bool proxy = detail == MeshDetail::ShadowProxy && kind != MeshKind::Box && kind != MeshKind::Plane;
  auto& slot = meshes[static_cast<std::size_t>(kind) + (proxy ? kMeshKindCount : 0)];
  if (!slot) slot = build(kind, proxy ? kProxy : kFull);
  return *slot;
}

}  // namespace zd
