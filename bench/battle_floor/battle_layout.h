#pragma once
// The battle both runs of the benchmark play: the field, its buildings and prop triggers, the
// monsters' parts, their wandering and following rules, and the figures a run reports.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace bench {

constexpr float kHalfField = 100.0f;  // the ground spans ±100 in x and z, top at y 0
constexpr int kBuildings = 20;
constexpr int kProps = 30;
constexpr int kDefaultMonsters = 100;
// The most monsters a battle holds: a monster is one body and three colliders in physics, beside
// the ground, buildings and props, and one agent of the crowd.
int mostMonsters();
constexpr int kFollowerShare = 5;  // the last fifth of the monsters follow one of the first ones each
constexpr float kStep = 0.02f;  // seconds: one fixed step per frame
constexpr int kStepsPerSecond = 50;
constexpr float kWanderSeconds = 10.0f;

// Monster parts, in the monster's local space.
constexpr float kSpeed = 3.5f;
constexpr float kRadius = 0.5f;
constexpr float kFollowStop = 1.5f;             // metres a follower keeps from its leader
const glm::vec3 kBodySize{1.0f, 2.0f, 1.0f};    // solid box, centre 1 above the feet
constexpr float kSensorRadius = 3.0f;           // trigger sphere around the body's centre
const glm::vec3 kWeaponSize{0.3f, 0.3f, 1.2f};  // trigger box held in front
const glm::vec3 kWeaponCenter{0.4f, 1.0f, 0.8f};

// Collision layers. Buildings stay on the default layer; the ground has a layer of its own.
enum Layer : int { kDefault = 0, kMonster = 8, kSensor = 9, kWeapon = 10, kProp = 11, kGround = 6 };
constexpr int kLayers[] = {kDefault, kMonster, kSensor, kWeapon, kProp, kGround};
const char* layerName(int layer);  // the name the engine's physics config gives it

// Which layer pairs never touch: the battle matrix of docs/architecture.md. Sensors and weapons
// ignore each other and props, and the ground ignores every monster collider.
struct LayerPair {
  int a, b;
};
std::vector<LayerPair> ignoredPairs();
bool layersTouch(int a, int b);

struct Box {
  glm::vec3 center;
  glm::vec3 size;
};

struct Layout {
  int monsters = kDefaultMonsters;
  int followers() const { return monsters / kFollowerShare; }
  int crowdCapacity() const { return monsters > 512 ? monsters : 512; }  // both runs' crowds, as the engine's default
  Box ground;
  std::vector<Box> buildings;
  std::vector<Box> props;  // static trigger boxes on the ground
};
// The same field every run: buildings on a jittered 5 × 4 grid, props between them.
Layout makeLayout(int monsters);

// What one battle counted.
struct BattleCounts {
  double navBuildMs = 0.0;
  std::int64_t triggerEnters = 0, triggerStays = 0, triggerExits = 0, collisionEnters = 0;
  std::int64_t destinations = 0;  // destination requests
};

// One of the two runs, set up and ready for its first step.
class Battle {
 public:
  virtual ~Battle() = default;
  // One fixed step of the whole battle (one frame on the engine side).
  virtual void step() = 0;
  // The monsters' feet, in a fixed order.
  virtual std::vector<glm::vec3> positions() const = 0;
  const BattleCounts& counts() const { return counts_; }

 protected:
  BattleCounts counts_;
};

}  // namespace bench
