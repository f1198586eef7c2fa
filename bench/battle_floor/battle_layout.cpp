/*
 * Turns the shared constants into one battle: which layers may touch, how many monsters fit and
 * where everything static stands. The pair test and the engine's scene config read the same ignore
 * list. Layout draws come from one fixed-seed generator, so an added draw shifts the later ones.
 */
#include "bench/battle_floor/battle_layout.h"

#include <algorithm>
#include <random>

#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_world.h"

namespace bench {

const char* layerName(int layer) {
  switch (layer) {
    case kMonster: return "Monster";
    case kSensor: return "MonsterSensor";
    case kWeapon: return "Weapon";
    case kProp: return "Prop";
    case kGround: return "Ground";
    default: return "Default";
  }
}

std::vector<LayerPair> ignoredPairs() {
  return {{kSensor, kSensor}, {kSensor, kWeapon}, {kWeapon, kWeapon}, {kGround, kMonster},
          {kGround, kSensor}, {kGround, kWeapon}, {kSensor, kProp},   {kWeapon, kProp}};
}

bool layersTouch(int a, int b) {
  // Pairs are listed one way round, so both orders are compared.
  for (const LayerPair& p : ignoredPairs())
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return false;
  return true;
}

int mostMonsters() {
  constexpr int kPartsPerMonster = 4, kStatics = 1 + kBuildings + kProps;
  return std::min(zd::NavMesh::kMostAgents, (static_cast<int>(zd::PhysicsWorld::kMostObjects) - kStatics) / kPartsPerMonster);
}

Layout makeLayout(int monsters) {
  std::mt19937 rng(2024);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  Layout layout;
  layout.monsters = monsters;
  layout.ground = {{0.0f, -0.1f, 0.0f}, {2 * kHalfField, 0.2f, 2 * kHalfField}};
  for (int i = 0; i < kBuildings; ++i) {
    // A building reaches at most 8 + 7 = 15 from its cell centre in x and z, so with cells 40 by
    // 50 apart none overlap; i = 7 gives the cell (0, -25).
    const float cellX = -80.0f + 40.0f * static_cast<float>(i % 5);
    const float cellZ = -75.0f + 50.0f * static_cast<float>(i / 5);
    const glm::vec3 size(uniform(6.0f, 14.0f), uniform(4.0f, 10.0f), uniform(6.0f, 14.0f));
    layout.buildings.push_back({{cellX + uniform(-8.0f, 8.0f), size.y * 0.5f, cellZ + uniform(-8.0f, 8.0f)}, size});
  }
  for (int i = 0; i < kProps; ++i) {
    // Between the building rows, where monsters pass.
    const float z = -50.0f + 50.0f * static_cast<float>(i % 3);
    // Each prop stays within 6 of a line midway between building rows, which keeps it clear of the
    // buildings.
    layout.props.push_back({{uniform(-95.0f, 95.0f), 0.5f, z + uniform(-5.0f, 5.0f)}, {2.0f, 1.0f, 2.0f}});
  }
  return layout;
}

}  // namespace bench
