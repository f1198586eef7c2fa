/*
 * Turns boxes into a Detour mesh: they become a triangle soup, Recast voxelises it, and the
 * walkable voxels are shrunk, split into regions, outlined and made into polygons that Detour
 * packs into one tile. buildNavMesh() runs the stages in a fixed order, since each reads what
 * earlier ones produced. They share one rcConfig, which holds the agent's sizes in cells, not
 * metres. A failing stage sets the error text and returns null, and the smart pointers free what
 * was made so far.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zd {

namespace {

// Faces of a box as quads wound counter-clockwise seen from outside (normals point out).
constexpr int kBoxQuads[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};

// Triangle input for Recast: three floats to a vertex, three vertex indices to a triangle and one
// area per triangle, so areas must grow in step with tris.
struct Soup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
};

// Adds 8 vertices and 12 triangles, so the second box has base 8 and starts at triangle 12. With
// solidOnly the triangles keep the null area: they block space but offer no footing.
void addBox(Soup& soup, const NavBoxCorners& c, bool solidOnly, float maxSlope) {
  const int base = static_cast<int>(soup.verts.size() / 3);
  for (const glm::vec3& p : c) soup.verts.insert(soup.verts.end(), {p.x, p.y, p.z});
  const std::size_t firstTri = soup.tris.size() / 3;
  for (const auto& q : kBoxQuads)
    soup.tris.insert(soup.tris.end(), {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
  const int count = static_cast<int>(soup.tris.size() / 3 - firstTri);
  // Null is the starting area because rcMarkWalkableTriangles only marks triangles whose upward
  // normal is within maxSlope; an upright box's sides and underside stay null, which relies on the
  // outward winding.
  soup.areas.resize(soup.areas.size() + count, RC_NULL_AREA);
  if (!solidOnly)
    rcMarkWalkableTriangles(nullptr, maxSlope, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                            soup.tris.data() + firstTri * 3, count, soup.areas.data() + firstTri);
}

struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The top of the widest surface (the ground), which the voxel grid is aligned to.
float groundTop(const std::vector<NavBoxCorners>& surfaces) {
  // Starting below zero lets even a box with no footprint area replace the initial top; on a tie
  // the first box stays.
  float best = -1.0f, top = 0.0f;
  for (const auto& c : surfaces) {
    glm::vec3 lo(FLT_MAX), hi(-FLT_MAX);
    for (const glm::vec3& p : c) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const float area = (hi.x - lo.x) * (hi.z - lo.z);
    if (area > best) {
      best = area;
      top = hi.y;
    }
  }
  return top;
}

rcConfig configFor(const NavBuildSettings& s, const Soup& soup, float alignTop) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the voxels allow no more than the
  // settings do: with 0.2 m cells a height of 1.9 becomes 10 cells and a climb of 0.5 becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region limits count cells: with 0.5 m cells, 64 cells are 16 square metres and 400 cells are
  // 100.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;  // headroom above the highest surface
  // Span tops are rounded up to whole cells: place the grid so that the ground's top lands just
  // above a cell boundary, and agents stand on the ground rather than up to a cell above it.
  const float below = std::ceil((alignTop - cfg.bmin[1]) / cfg.ch) + 1.0f;
  // With alignTop 0, a lowest point of -0.9 and 0.2 m cells, below is 5 + 1 = 6 and the grid's
  // floor becomes -1.198. The ground then lies 5.99 cells up and rounds to 6, a surface at 0.002.
  // The extra cell keeps the floor beneath the lowest vertex.
  cfg.bmin[1] = alignTop - below * cfg.ch + 0.01f * cfg.ch;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// Cuts an obstacle's footprint, from its lowest to its highest corner, out of the walkable area.
void cutObstacle(rcContext& ctx, const NavBoxCorners& c, const rcConfig& cfg, rcCompactHeightfield& chf) {
  // Footprint: the convex hull of the corners in the xz plane (a rotated box gives a quad,
  // a tilted one up to a hexagon); gift wrapping over 8 points.
  std::vector<glm::vec2> pts;
  float ymin = FLT_MAX, ymax = -FLT_MAX;
  for (const glm::vec3& p : c) {
    pts.emplace_back(p.x, p.z);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  // In these 2D points y holds world z. The chain needs this order, with z breaking ties in x.
  std::sort(pts.begin(), pts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<glm::vec2> hull;  // Andrew's monotone chain
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    // Turns that are not strictly left are popped, which also drops repeated points: an upright
    // box projects its 8 corners onto 4 places.
    for (const glm::vec2& p : pts) {
      while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    // Each pass ends on the point where the other begins, so dropping it avoids a duplicate.
    hull.pop_back();
    std::reverse(pts.begin(), pts.end());
  }
  if (hull.size() < 3) return;
  std::vector<float> verts;
  for (const glm::vec2& p : hull) verts.insert(verts.end(), {p.x, 0.0f, p.y});
  // Spans are tested by their floor, so reach a cell below the base and above the roof.
  rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(hull.size()), ymin - cfg.ch, ymax + cfg.ch, RC_NULL_AREA,
                       chf);
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshPtr buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) {
  if (geometry.surfaces.empty()) {
    error = "no walkable surface";
    return nullptr;
  }
  Soup soup;
  for (const auto& box : geometry.surfaces) addBox(soup, box, false, settings.agentMaxSlope);
  for (const auto& box : geometry.obstacles) addBox(soup, box, true, settings.agentMaxSlope);
  const rcConfig cfg = configFor(settings, soup, groundTop(geometry.surfaces));
  rcContext ctx(false);

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "heightfield allocation failed";
    return nullptr;
  }
  if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3), soup.tris.data(),
                            soup.areas.data(), static_cast<int>(soup.tris.size() / 3), *solid, cfg.walkableClimb)) {
    error = "rasterisation failed";
    return nullptr;
  }
  // This filter can make spans walkable when they sit within a climb above a walkable one; the
  // next two only take walkability away, so they run after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
    error = "compact heightfield failed";
    return nullptr;
  }
  solid.reset();
  // Must run before the regions, which are grown from the areas left here. The cut covers the bare
  // footprint; the margin comes from the erosion above.
  for (const auto& box : geometry.obstacles) cutObstacle(ctx, box, cfg, *chf);
  if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "region build failed";
    return nullptr;
  }
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!contours || !poly || !detail ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
      !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    error = "polygon mesh failed";
    return nullptr;
  }
  // Recast can succeed with no polygons, for example when the surfaces are narrower than twice the
  // agent radius.
  if (poly->npolys == 0) {
    error = "nothing walkable after erosion";
    return nullptr;
  }
  // Recast leaves the flags for the caller to fill, and Detour's filter skips polygons whose flags
  // are 0.
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_NULL_AREA ? 0 : kNavWalkFlag;

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "Detour mesh data failed";
    return nullptr;
  }
  NavMeshPtr mesh(dtAllocNavMesh());
  // DT_TILE_FREE_DATA hands the buffer to the mesh only once init succeeds, so the failure path
  // must free it here.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "Detour mesh init failed";
    return nullptr;
  }
  return mesh;
}

}  // namespace zd
