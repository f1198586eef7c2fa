#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace zd {
namespace {

struct MeshCase {
  const char* name;
  MeshKind kind;
  glm::vec3 boundsMin;
  glm::vec3 boundsMax;
};

const MeshCase kMeshes[] = {
    {"box", MeshKind::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"sphere", MeshKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"cylinder", MeshKind::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"capsule", MeshKind::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"cone", MeshKind::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"plane", MeshKind::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
};

class MeshShapes : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshShapes, FillTheirBoundsWithValidTrianglesAndUnitNormals) {
  const MeshCase& c = GetParam();
  ASSERT_EQ(meshKindFromName(c.name), c.kind);
  const MeshData& m = proceduralMesh(c.kind);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(lo[axis], c.boundsMin[axis], 1e-4f) << c.name << " axis " << axis;
    EXPECT_NEAR(hi[axis], c.boundsMax[axis], 1e-4f) << c.name << " axis " << axis;
  }
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
}

// Culling keeps counter-clockwise faces (seen from outside) and shading needs outward normals:
// every real triangle's face normal agrees with its vertices' normals and points away from the
// shape's axis or centre.
TEST_P(MeshShapes, WindCounterClockwiseFromOutsideWithOutwardNormals) {
  const MeshCase& c = GetParam();
  const MeshData& m = proceduralMesh(c.kind);
  int triangles = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const MeshVertex& a = m.vertices[m.indices[t]];
    const MeshVertex& b = m.vertices[m.indices[t + 1]];
    const MeshVertex& d = m.vertices[m.indices[t + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
    if (glm::length(face) < 1e-7f) continue;  // the collapsed quads at a pole
    ++triangles;
    const glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
    const glm::vec3 averageNormal = a.normal + b.normal + d.normal;
    ASSERT_GT(glm::dot(face, averageNormal), 0.0f) << c.name << " triangle " << t / 3;
    if (c.kind != MeshKind::Plane) {
      ASSERT_GT(glm::dot(averageNormal, centre), 0.0f) << c.name << " triangle " << t / 3;
    }
  }
  EXPECT_GT(triangles, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MeshShapes, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshCounts, FollowTheTessellation) {
  // A box has 4 vertices and 2 triangles per face; the plane is one quad.
  EXPECT_EQ(proceduralMesh(MeshKind::Box).vertices.size(), 24u);
  EXPECT_EQ(proceduralMesh(MeshKind::Box).indices.size(), 36u);
  EXPECT_EQ(proceduralMesh(MeshKind::Plane).vertices.size(), 4u);
  EXPECT_EQ(proceduralMesh(MeshKind::Plane).indices.size(), 6u);
  // Lathed shapes: 13 vertices per ring (the seam repeats), 12 quads between rings; a sphere has
  // 9 rings pole to pole, a capsule two hemispheres of 5.
  EXPECT_EQ(proceduralMesh(MeshKind::Sphere).vertices.size(), 9u * 13u);
  EXPECT_EQ(proceduralMesh(MeshKind::Sphere).indices.size(), 8u * 12u * 6u);
  EXPECT_EQ(proceduralMesh(MeshKind::Capsule).vertices.size(), 10u * 13u);
  // Cylinder: side of 2 rings and two discs of a centre plus 13 rim vertices.
  EXPECT_EQ(proceduralMesh(MeshKind::Cylinder).vertices.size(), 2u * 13u + 2u * 14u);
  EXPECT_EQ(proceduralMesh(MeshKind::Cylinder).indices.size(), 12u * 6u + 2u * 12u * 3u);
}

// A shadow proxy must stay inside the drawn shape, or the shape shadows its own lit surface:
// every proxy vertex is a vertex of the full mesh, with far fewer triangles where the shape is
// round, and the mesh itself where there is nothing to leave out.
TEST_P(MeshShapes, ShadowProxiesAreCoarserAndUseOnlyTheFullMeshsVertices) {
  const MeshCase& c = GetParam();
  const MeshData& full = proceduralMesh(c.kind);
  const MeshData& proxy = proceduralMesh(c.kind, MeshDetail::ShadowProxy);
  if (c.kind == MeshKind::Box || c.kind == MeshKind::Plane) {
    EXPECT_EQ(&proxy, &full);
    return;
  }
  EXPECT_LE(proxy.indices.size() * 2, full.indices.size());
  for (const MeshVertex& v : proxy.vertices) {
    const bool onFull = std::any_of(full.vertices.begin(), full.vertices.end(), [&](const MeshVertex& f) {
      return glm::length(f.position - v.position) < 1e-5f;
    });
    ASSERT_TRUE(onFull) << c.name << " proxy vertex " << v.position.x << " " << v.position.y << " " << v.position.z;
  }
}

TEST(MeshCounts, AreBuiltOnceAndShared) {
  EXPECT_EQ(&proceduralMesh(MeshKind::Capsule), &proceduralMesh(MeshKind::Capsule));
  EXPECT_FALSE(meshKindFromName("Box"));
  EXPECT_FALSE(meshKindFromName(""));
  EXPECT_FALSE(meshKindFromName("torus"));
}

}  // namespace
}  // namespace zd
