#pragma once
// Builds a single-tile Detour nav-mesh from boxes: walkable surfaces and solid obstacles.
// Obstacle volumes are cut out after the walkable area has been eroded by the agent radius, so
// the hollow inside and the roof of a building never become walkable islands.

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

class dtNavMesh;

namespace zd {

// Build parameters; a scene may override them under "navigation" in its config.
struct NavBuildSettings {
  float cellSize = 0.5f;        // metres across a voxel
  float cellHeight = 0.2f;      // metres
  float agentRadius = 0.5f;     // metres kept clear of walls and obstacles
  float agentHeight = 2.0f;     // metres of headroom needed
  float agentMaxClimb = 0.4f;   // metres of step an agent walks up
  float agentMaxSlope = 45.0f;  // degrees
  int maxAgents = 512;          // agents the crowd holds (1 to NavMesh::kMostAgents); content may raise it

  void fields(FieldVisitor& v) {
    field(v, "cellSize", cellSize);
    field(v, "cellHeight", cellHeight);
    field(v, "agentRadius", agentRadius);
    field(v, "agentHeight", agentHeight);
    field(v, "agentMaxClimb", agentMaxClimb);
    field(v, "agentMaxSlope", agentMaxSlope);
    field(v, "maxAgents", maxAgents);
  }
};

using NavBoxCorners = std::array<glm::vec3, 8>;  // indexed as NavShape::worldCorners

struct NavGeometry {
  std::vector<NavBoxCorners> surfaces;
  std::vector<NavBoxCorners> obstacles;
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// The finished mesh, or null with `error` saying which step failed. Every polygon gets the
// walk flag so that default query filters find it.
NavMeshPtr buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error);

constexpr unsigned short kNavWalkFlag = 1;

}  // namespace zd
