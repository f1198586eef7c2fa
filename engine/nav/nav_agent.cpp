/*
 * Ties one entity to one slot of a Detour crowd. In a frame NavMesh calls sync, which places the
 * agent anew if its transform was moved or else passes on changed fields, then afterStep once per
 * crowd step, then show, which writes the blended pose. The position last written is kept in
 * state_, so that the next sync can tell the agent's own write from a move made elsewhere. An
 * index of -1 means the agent holds no slot, and it is tested before the slot is used.
 */
#include "engine/nav/nav_agent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/parent_space.h"

namespace zd {

namespace {

// How far from the mesh an agent's transform may be and still count as on it.
constexpr float kPlaceHalfExtents[3] = {0.5f, 1.0f, 0.5f};
// How far from the mesh a destination may lie; it is moved to the nearest mesh point.
constexpr float kDestinationHalfExtents[3] = {8.0f, 4.0f, 8.0f};
// The square of 0.001, so a shift of more than a millimetre counts as a warp.
constexpr float kMovedEpsilon2 = 1e-6f;  // squared metres: smaller changes are our own writes
constexpr float kTurnMinSpeed = 0.05f;   // metres per second below which the heading stays

glm::vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

void NavAgent::onEnable() { navMesh().addAgent(*this); }

NavMesh& NavAgent::navMesh() {
  if (!state_.mesh) state_.mesh = &scene().system<NavMesh>();
  return *state_.mesh;
}

void NavAgent::onDisable() {
  if (NavMesh* mesh = scene().findSystem<NavMesh>()) mesh->removeAgent(*this);
  // leaveCrowd keeps the destination, because a warp needs it afterwards, so disabling has to drop
  // it here.
  state_.hasDestination = false;
}

bool NavAgent::isOnNavMesh() {
  if (!isActiveAndEnabled() || !scene().running()) return false;
  NavMesh& mesh = navMesh();
  if (!mesh.ensureBuilt()) return false;
  // Syncing first means that a transform moved earlier in the same frame is judged at its new
  // place.
  sync(mesh, mesh.parentSpace());
  return state_.index >= 0;
}

bool NavAgent::setDestination(const glm::vec3& point) {
  if (!isOnNavMesh()) return false;
  // Success above guarantees a built mesh and a valid slot, which the query, the filter and the
  // crowd calls below depend on.
  NavMesh& mesh = *state_.mesh;
  // Compares with the point asked for, not the mesh point it was moved to, since those two may
  // differ. If the crowd has given up on the path, boundFor is false and the same point is planned
  // again.
  if (state_.hasDestination && point == state_.requested && boundFor(mesh)) return true;
  dtPolyRef ref = 0;
  float nearest[3];
  mesh.query().findNearestPoly(&point.x, kDestinationHalfExtents, &mesh.filter(), &ref, nearest);
  if (!ref || !mesh.crowd().requestMoveTarget(state_.index, ref, nearest)) return false;
  // Recorded only once the crowd has accepted the request, so a refused one leaves the earlier
  // destination in force.
  state_.hasDestination = true;
  state_.destination = vec(nearest);
  state_.requested = point;
  return true;
}

bool NavAgent::boundFor(NavMesh& mesh) const {
  const unsigned char target = mesh.crowd().getAgent(state_.index)->targetState;
  return target == DT_CROWDAGENT_TARGET_REQUESTING || target == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         target == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH || target == DT_CROWDAGENT_TARGET_VALID;
}

void NavAgent::resetPath() {
  if (state_.index >= 0) state_.mesh->crowd().resetMoveTarget(state_.index);
  state_.hasDestination = false;
}

glm::vec3 NavAgent::velocity() const {
  if (state_.index < 0) return glm::vec3(0.0f);
  return vec(state_.mesh->crowd().getAgent(state_.index)->vel);
}

float NavAgent::remainingDistance() const {
  if (state_.index < 0 || !state_.hasDestination) return 0.0f;
  const dtCrowdAgent* ag = state_.mesh->crowd().getAgent(state_.index);
  glm::vec3 from = vec(ag->npos);
  float total = 0.0f;
  // Adds up the legs from corner to corner. With corners 3 m and 7 m ahead on a straight line and
  // the end flag on the second, the result is 3 + 4 = 7.
  for (int i = 0; i < ag->ncorners; ++i) {
    const glm::vec3 corner = vec(&ag->cornerVerts[i * 3]);
    total += glm::distance(from, corner);
    from = corner;
    if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) return total;
  }
  // The corners seen so far do not reach the end: the rest counts as a straight line.
  return total + glm::distance(from, state_.destination);
}

void NavAgent::sync(NavMesh& mesh, ParentSpace& space) {
  const glm::vec3 position = space.position(entity().transform());
  const glm::vec3 moved = position - state_.written;
  // An agent not yet placed goes through place whatever its position; place applies the fields
  // too, so the other branch is needed only for an agent that stayed put.
  if (!state_.placed || glm::dot(moved, moved) > kMovedEpsilon2) {
    place(mesh, position);
  } else if (state_.index >= 0 && paramsChanged()) {
    applyParams(mesh);
  }
}

void NavAgent::place(NavMesh& mesh, const glm::vec3& position) {
  leaveCrowd(mesh);
  state_.placed = true;
  state_.mesh = &mesh;
  // Stored before the search, so an agent that finds no mesh or no free slot is not tried again
  // each frame, only after its transform moves.
  state_.written = position;
  dtPolyRef ref = 0;
  float nearest[3];
  mesh.query().findNearestPoly(&position.x, kPlaceHalfExtents, &mesh.filter(), &ref, nearest);
  if (!ref) {
    state_.hasDestination = false;  // off the mesh: destinations are dropped
    return;
  }
  dtCrowdAgentParams params{};
  // The slot is taken with zeroed parameters because applyParams needs the index to fill in the
  // real ones.
  state_.index = mesh.crowd().addAgent(nearest, &params);
  // Both ends of the blend start at the new place; otherwise show would glide the entity over from
  // the old one.
  state_.stepFrom = state_.stepTo = vec(nearest);
  state_.turning = false;
  if (state_.index < 0) {
    Log::write("{0}: navigation crowd is full ({1} agents)", entity().path(), mesh.capacity());
    state_.hasDestination = false;
    return;
  }
  applyParams(mesh);
  if (state_.hasDestination) {
    // A warp keeps the destination; the path is planned anew from the new place.
    mesh.query().findNearestPoly(&state_.destination.x, kDestinationHalfExtents, &mesh.filter(), &ref, nearest);
    state_.hasDestination = ref && mesh.crowd().requestMoveTarget(state_.index, ref, nearest);
  }
}

bool NavAgent::paramsChanged() const {
  return speed != state_.appliedSpeed || acceleration != state_.appliedAcceleration || radius != state_.appliedRadius ||
         height != state_.appliedHeight;
}

void NavAgent::applyParams(NavMesh& mesh) {
  const float topSpeed = std::max(0.0f, speed);
  dtCrowdAgentParams p{};
  p.radius = std::max(0.01f, radius);
  p.height = std::max(0.01f, height);
  p.maxAcceleration = std::max(0.0f, acceleration);
  p.maxSpeed = topSpeed;
  // Both ranges grow with the radius: 0.5 m gives a neighbour query range of 6 m and a path
  // optimization range of 15 m.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 0.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // Avoidance samples velocities up to the top speed: nothing to sample while stopped.
  if (topSpeed > 0.0f) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = 0;
  dtCrowd& crowd = mesh.crowd();
  crowd.updateAgentParameters(state_.index, &p);
  // A lower speed holds at once rather than after braking at the acceleration limit.
  dtCrowdAgent* ag = crowd.getEditableAgent(state_.index);
  // Scales the actual, the avoidance-adjusted and the desired velocity alike, keeping their
  // direction: 4 m/s under a top speed of 3 is multiplied by 0.75.
  for (float* v : {ag->vel, ag->nvel, ag->dvel}) {
    const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > topSpeed && len > 0.0f)
      for (int i = 0; i < 3; ++i) v[i] *= topSpeed / len;
  }
  // The raw fields are stored, not the clamped values. A speed of -2 runs as 0, and comparing it
  // with 0 would make paramsChanged true at every sync.
  state_.appliedSpeed = speed;
  state_.appliedAcceleration = acceleration;
  state_.appliedRadius = radius;
  state_.appliedHeight = height;
}

void NavAgent::afterStep(NavMesh& mesh) {
  if (state_.index < 0) return;
  const dtCrowdAgent* ag = mesh.crowd().getAgent(state_.index);
  state_.stepFrom = state_.stepTo;
  state_.stepTo = vec(ag->npos);
  const glm::vec2 flat(ag->vel[0], ag->vel[2]);
  if (glm::dot(flat, flat) > kTurnMinSpeed * kTurnMinSpeed) {
    // A turn continues from the last target heading, while the first one after standing starts
    // from the rotation the entity really has.
    state_.turnFrom = state_.turning ? state_.turnTo : entity().transform().rotation();
    // The angle about y that carries +z onto the velocity: walking along +x gives atan2(1, 0), a
    // quarter turn.
    state_.turnTo = glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f));
    state_.turning = true;
  } else if (state_.turning) {
    // It stopped: the turn under way ends here, and the heading is the game's again.
    entity().transform().setRotation(state_.turnTo);
    state_.turning = false;
  }
  if (state_.hasDestination && stoppingDistance > 0.0f && remainingDistance() <= stoppingDistance) {
    resetPath();
    dtCrowdAgent* edit = mesh.crowd().getEditableAgent(state_.index);
    // resetPath alone would let the agent coast while it brakes, so its velocities are cleared to
    // stop it here.
    for (float* v : {edit->vel, edit->nvel, edit->dvel}) v[0] = v[1] = v[2] = 0.0f;
  }
}

void NavAgent::show(float blend, ParentSpace& space) {
  if (state_.index < 0) return;
  Transform& t = entity().transform();
  const glm::vec3 position = glm::mix(state_.stepFrom, state_.stepTo, blend);
  space.setPosition(t, position);
  // Must match what was just written, or the next sync would take this move for a warp and place
  // the agent anew.
  state_.written = position;
  if (state_.turning) space.setRotation(t, glm::slerp(state_.turnFrom, state_.turnTo, blend));
}

void NavAgent::leaveCrowd(NavMesh& mesh) {
  if (state_.index >= 0) mesh.crowd().removeAgent(state_.index);
  state_.index = -1;
  // Makes the next sync place the agent again, even if its transform has not moved.
  state_.placed = false;
  state_.appliedSpeed = state_.appliedAcceleration = state_.appliedRadius = state_.appliedHeight = -1.0f;
}

}  // namespace zd
