#include "engine/physics/sphere_box_algorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// The nearest box point to a centre given in the box's space, the box's outward normal there
// and the signed distance from the box to the centre (negative inside).
struct BoxContact {
  btVector3 point, normal;
  btScalar distance;
};

BoxContact nearestOnBox(const btVector3& half, const btVector3& centre) {
  const btVector3 clamped(std::clamp(centre.x(), -half.x(), half.x()), std::clamp(centre.y(), -half.y(), half.y()),
                          std::clamp(centre.z(), -half.z(), half.z()));
  const btVector3 out = centre - clamped;
  const btScalar length2 = out.length2();
  if (length2 > SIMD_EPSILON * SIMD_EPSILON) {
    const btScalar length = std::sqrt(length2);
    return {clamped, out / length, length};
  }
  // Inside: leave through the nearest face.
  int axis = 0;
  btScalar depth = half[0] - std::abs(centre[0]);
  for (int i = 1; i < 3; ++i) {
    const btScalar d = half[i] - std::abs(centre[i]);
    if (d < depth) {
      depth = d;
      axis = i;
    }
  }
  const btScalar sign = centre[axis] < 0.0f ? -1.0f : 1.0f;
  btVector3 normal(0.0f, 0.0f, 0.0f), point = centre;
  normal[axis] = sign;
  point[axis] = sign * half[axis];
  return {point, normal, -depth};
}

}  // namespace

SphereBoxAlgorithm::SphereBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                       const btCollisionObjectWrapper* sphere, const btCollisionObjectWrapper* box,
                                       bool swapped)
    : btActivatingCollisionAlgorithm(ci, sphere, box),
      manifold_(m_dispatcher->getNewManifold(sphere->getCollisionObject(), box->getCollisionObject())),
      swapped_(swapped) {}

SphereBoxAlgorithm::~SphereBoxAlgorithm() { m_dispatcher->releaseManifold(manifold_); }

void SphereBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                          const btDispatcherInfo&, btManifoldResult* result) {
  const btCollisionObjectWrapper* sphereWrap = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
  const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& boxPose = boxWrap->getWorldTransform();
  const BoxContact c =
      nearestOnBox(box->getHalfExtentsWithMargin(), boxPose.invXform(sphereWrap->getWorldTransform().getOrigin()));
  result->setPersistentManifold(manifold_);
  // A sphere meets a box at one point, found exactly each step: the manifold holds that one
  // alone, with no points of earlier steps kept and carried along.
  manifold_->clearManifold();
  const btScalar distance = c.distance - sphere->getRadius();
  // Points are given on the box (the manifold's second body) with the box's outward normal.
  const btVector3 normal = boxPose.getBasis() * c.normal;
  const btVector3 onBox = boxPose * c.point;
  if (m_dispatcher->needsResponse(body0->getCollisionObject(), body1->getCollisionObject())) {
    if (distance < manifold_->getContactBreakingThreshold()) result->addContactPoint(normal, onBox, distance);
    return;
  }
  // Nothing is pushed (a trigger, or two bodies that do not move by contact): only a touch is
  // read, so a point apart is left out, and the solver's share of the point (friction,
  // restitution, the earlier points) is never worked out.
  if (!(distance <= 0.0f)) return;
  const btVector3 onSphere = onBox + normal * distance;
  btManifoldPoint point(sphereWrap->getCollisionObject()->getWorldTransform().invXform(onSphere),
                        boxWrap->getCollisionObject()->getWorldTransform().invXform(onBox), normal, distance);
  point.m_positionWorldOnA = onSphere;
  point.m_positionWorldOnB = onBox;
  point.m_partId0 = sphereWrap->m_partId;
  point.m_index0 = sphereWrap->m_index;
  point.m_partId1 = boxWrap->m_partId;
  point.m_index1 = boxWrap->m_index;
  manifold_->addManifoldPoint(point);
}

void SphereBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) { manifolds.push_back(manifold_); }

btCollisionAlgorithm* SphereBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxAlgorithm));
  return m_swapped ? new (memory) SphereBoxAlgorithm(ci, body1, body0, true)
                   : new (memory) SphereBoxAlgorithm(ci, body0, body1, false);
}

void registerSphereBox(btCollisionDispatcher& dispatcher, SphereBoxFuncs& funcs) {
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &funcs.sphereFirst);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &funcs.boxFirst);
}

}  // namespace zd
