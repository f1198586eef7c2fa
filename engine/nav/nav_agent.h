#pragma once
// NavAgent: moves its entity over the scene's nav-mesh through DetourCrowd. Uses onEnable and
// onDisable to join and leave the scene's NavMesh.
//
// The crowd advances at NavMesh's fixed rate; each frame, after the delayed calls, the agent
// writes into the entity's transform its position between the last two steps (and, while it
// walks, a heading along its velocity, turned the same way). Moving the transform by hand warps
// the agent there at once. An agent whose transform is not on the mesh is off it: it reports so,
// ignores destinations and stays where it is until it is moved onto the mesh.
// The fields may be changed at any time; they take effect before the next movement.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace zd {

class NavMesh;
class ParentSpace;

class NavAgent final : public Component {
 public:
  float speed = 3.5f;             // metres per second; 0 stops the agent where it stands
  float acceleration = 8.0f;      // metres per second squared
  float stoppingDistance = 0.0f;  // metres short of the destination where it stops
  float radius = 0.5f;            // metres
  float height = 2.0f;            // metres

  void fields(FieldVisitor& v) override {
    field(v, "speed", speed);
    field(v, "acceleration", acceleration);
    field(v, "stoppingDistance", stoppingDistance);
    field(v, "radius", radius);
    field(v, "height", height);
  }
  void onEnable() override;
  void onDisable() override;

  // Sends the agent to the mesh point nearest `point`. False, and nothing changes, when the agent
  // is off the mesh or no mesh point lies near `point`. Asking again for the point it is already
  // bound for (a target followed every step that has not moved) keeps the path it has or is
  // still completing: planning anew at each request would throw that path away every step.
  bool setDestination(const glm::vec3& point);
  // Stops following the destination.
  void resetPath();
  bool isOnNavMesh();
  // The mesh point it walks to, while it has one.
  bool hasDestination() const { return state_.hasDestination; }
  glm::vec3 destination() const { return state_.destination; }
  glm::vec3 velocity() const;  // metres per second; zero off the mesh
  // Metres left along the path; 0 without a destination.
  float remainingDistance() const;

  // NavMesh's side: pick up warps and field changes, then write the moved position back.
  void sync(NavMesh& mesh, ParentSpace& space);
  void afterStep(NavMesh& mesh);
  // Writes the pose `blend` of the way (0 to 1) from the step before the last to the last.
  void show(float blend, ParentSpace& space);
  void leaveCrowd(NavMesh& mesh);

 private:
  // Run-time link to the crowd; a copy of the agent (a template instance) starts unlinked.
  struct State {
    State() = default;
    State(const State&) {}
    State& operator=(const State&) { return *this = State(); }
    State& operator=(State&&) = default;

    NavMesh* mesh = nullptr;  // the scene's, once looked up; set whenever `index` is
    int index = -1;           // crowd slot, -1 off the mesh
    bool placed = false;  // `written` holds the transform position last seen
    glm::vec3 written{0.0f};
    bool hasDestination = false;
    glm::vec3 destination{0.0f};
    glm::vec3 requested{0.0f};  // the point destination was set from
    glm::vec3 stepFrom{0.0f}, stepTo{0.0f};  // crowd positions at the step before the last and the last
    bool turning = false;                    // it walked at the last step: show() turns it
    glm::quat turnFrom{1.0f, 0.0f, 0.0f, 0.0f}, turnTo{1.0f, 0.0f, 0.0f, 0.0f};
    float appliedSpeed = -1.0f, appliedAcceleration = -1.0f, appliedRadius = -1.0f, appliedHeight = -1.0f;
  };
  NavMesh& navMesh();
  void place(NavMesh& mesh, const glm::vec3& position);
  void applyParams(NavMesh& mesh);
  bool paramsChanged() const;
  // The crowd is planning or following a path to the destination (not failed, not stopped).
  bool boundFor(NavMesh& mesh) const;

  State state_;
};

}  // namespace zd
