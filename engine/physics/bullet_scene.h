#pragma once
// BulletScene: the Bullet side of a PhysicsWorld (engine internal; only engine/physics includes
// this header). It mirrors every enabled collider and rigidbody as Bullet objects:
//   - a dynamic Rigidbody is a btRigidBody whose compound shape holds its solid colliders;
//   - every other collider (triggers anywhere, solids of kinematic bodies, static colliders) is a
//     btCollisionObject of its own that follows its entity's transform.
// Each object carries an explicit group (its layer's bit) and mask (the layers it touches), and a
// broadphase filter drops pairs of one body, pairs without a body, and solid pairs that neither
// move anything nor reach a listener, before any narrowphase.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/sphere_box_algorithm.h"

namespace zd {

class Rigidbody;
struct TypeInfo;
struct BodyState;

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// An entity's world pose composed from the stored local position, rotation and scale of it and
// its ancestors (no matrices). Scale composes per axis, as the lossy world scale does.
struct WorldPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool operator==(const WorldPose&) const = default;
};

// What a collider looked like when its Bullet shape was built; a difference rebuilds it.
struct ProxyShape {
  BodyState* body = nullptr;
  bool inCompound = false;
  int layer = 0;
  Collider::Shape kind = Collider::Shape::Box;
  glm::vec3 extents{0.0f};  // scaled half extents or radius
  bool heard = false;       // an own solid object whose entity has a component hearing collisions
  // Extents compare with a tolerance: a turning parent's scale wobbles in the last bits.
  bool sameAs(const ProxyShape& o) const {
    const glm::vec3 d = glm::abs(extents - o.extents);
    return body == o.body && inCompound == o.inCompound && layer == o.layer && kind == o.kind && heard == o.heard &&
           d.x <= 1e-5f * (1.0f + extents.x) && d.y <= 1e-5f * (1.0f + extents.y) && d.z <= 1e-5f * (1.0f + extents.z);
  }
};

// One enabled collider as Bullet sees it.
struct ColliderProxy {
  Collider* collider;
  std::uint32_t id;   // pair identity; renewed when the collider turns trigger or solid
  std::size_t index;  // in BulletScene::proxies_
  bool attached = false;
  bool trigger = false;
  ProxyShape built;
  WorldPose lastWorld;  // the entity's pose at the last sync; an equal one skips the placement
  glm::vec3 lastCenter{0.0f};
  // What the last sync read beside the pose, so that a collider that neither moved nor changed
  // skips the rest: the era it ran in (its owner and listeners hold while the era does), its
  // owner and whether that was dynamic, and the collider's unscaled extents.
  std::uint64_t syncedEra = 0;
  BodyState* owner = nullptr;
  bool ownerDynamic = false;
  glm::vec3 extents{0.0f};
  btTransform pose;  // world pose of the shape (own object) or pose in the body (compound part)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // null for a compound part
};

// One enabled Rigidbody.
struct BodyState {
  Rigidbody* rb;
  bool dynamic = false;
  // Settings applied to the btRigidBody.
  float mass = -1.0f;
  bool useGravity = true;
  glm::bvec3 frozen{false};
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;                     // the shape of a dynamic body without solid colliders
  std::unique_ptr<btRigidBody> body;                       // dynamic only
  std::vector<ColliderProxy*> parts;                       // compound children, by child index
  bool partsChanged = false;                               // the compound is rebuilt before the next step
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes of removed parts, kept until then
  glm::vec3 writtenPosition{0.0f};                         // entity pose last written by the step
  glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class BulletScene {
 public:
  explicit BulletScene(const LayerMatrix& layers);
  ~BulletScene();

  // One step; `structure` is the scene's structureChanges() count, which keeps each collider's
  // body and listeners as found until it moves.
  void step(float dt, std::uint64_t structure);
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& rb);
  void remove(Rigidbody& rb);

  const LayerMatrix& layers() const { return layers_; }
  glm::vec3 gravity() const { return toGlm(world_->getGravity()); }
  void setGravity(const glm::vec3& g) { world_->setGravity(toBt(g)); }
  std::size_t colliderCount() const { return proxies_.size(); }
  std::size_t pairCount() const { return tracker_.pairCount(); }

 private:
  // Sync (bullet_sync.cpp).
  void syncBeforeStep();
  void syncSettings(BodyState& b);
  void syncPose(BodyState& b);
  void applyMass(BodyState& b);
  void syncProxy(ColliderProxy& p);
  void attach(ColliderProxy& p, const ProxyShape& want, const WorldPose& world);
  void detach(ColliderProxy& p);
  void placeProxy(ColliderProxy& p, const WorldPose& world);
  void rebuildCompound(BodyState& b);
  void makeDynamic(BodyState& b, bool dynamic);
  void writeBack();
  BodyState* ownerOf(const Collider& c) const;
  void removeProxyAt(std::size_t index);
  bool hasRoom();  // logs once when the broadphase is full
  // Contacts (bullet_scene.cpp).
  void gatherTouches();
  ColliderProxy* proxyOf(const btCollisionObject* o, int childIndex) const;

  LayerMatrix layers_;
  SphereBoxFuncs sphereBox_;  // outlives the dispatcher
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<ColliderProxy>> proxies_;
  std::vector<std::unique_ptr<BodyState>> bodies_;
  const TypeInfo* rigidbodyType_ = nullptr;
  // Moves on when the scene's structure or the set of bodies changes; 0 is never current.
  std::uint64_t era_ = 1;
  std::uint64_t structure_ = 0;
  std::uint32_t nextId_ = 1;
  bool full_ = false;
  ContactTracker tracker_;
  std::vector<ContactTracker::Touch> touches_;
};

}  // namespace zd
