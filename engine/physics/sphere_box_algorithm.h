#pragma once
// SphereBoxAlgorithm: the contact of a sphere and a box in closed form (engine internal). Bullet's
// own sphere–box algorithm is compiled out of the library, so without this every sensor sphere
// near a monster or a building goes through GJK and EPA, several times the cost. The contact is
// the box point nearest the sphere's centre; a centre inside the box is pushed out through the
// nearest face. Register both orders with registerSphereBox().

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btPersistentManifold;

namespace zd {

class SphereBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  SphereBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* sphere,
                     const btCollisionObjectWrapper* box, bool swapped);
  ~SphereBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;  // no continuous collision
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  // Creates the algorithm for (sphere, box) pairs, or (box, sphere) pairs when swapped.
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool boxFirst) { m_swapped = boxFirst; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  btPersistentManifold* manifold_;  // sphere first, box second
  bool swapped_;
};

// Both orders of the pair; the functions must outlive the dispatcher's algorithms.
struct SphereBoxFuncs {
  SphereBoxAlgorithm::CreateFunc sphereFirst{false};
  SphereBoxAlgorithm::CreateFunc boxFirst{true};
};
void registerSphereBox(btCollisionDispatcher& dispatcher, SphereBoxFuncs& funcs);

}  // namespace zd
