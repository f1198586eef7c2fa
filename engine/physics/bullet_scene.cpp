#include "engine/physics/bullet_scene.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace zd {

namespace {

constexpr int kColliderObject = 0;  // user pointer: a ColliderProxy
constexpr int kBodyObject = 1;      // user pointer: a BodyState

// Sweep and prune suits many small moving boxes better than the tree broadphase (measured: about
// a third less per step with 100 walking monsters). Its handles are allocated up front; things
// outside the bounds still collide, only less efficiently.
constexpr std::size_t kMaxObjects = PhysicsWorld::kMostObjects;
constexpr float kWorldExtent = 1000.0f;  // m from the origin on each axis

const BodyState* ownerBody(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<const BodyState*>(o->getUserPointer());
  return static_cast<const ColliderProxy*>(o->getUserPointer())->built.body;
}

// A solid collider with its own object (static, or part of a kinematic body) that no component
// of its entity hears collisions on.
bool silentSolid(const btCollisionObject* o) {
  if (o->getUserIndex() != kColliderObject) return false;  // a dynamic body
  const auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
  return !p->trigger && !p->built.heard;
}

// Layer bits first; then no pair inside one body, no pair of two static colliders, and no pair
// of two silent solids: neither can push the other and no event would be heard.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (ownerBody(o0) == ownerBody(o1)) return false;  // also two static colliders (both null)
    return !(silentSolid(o0) && silentSolid(o1));
  }
};

}  // namespace

BulletScene::BulletScene(const LayerMatrix& layers)
    : layers_(layers),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btAxisSweep3>(btVector3(-kWorldExtent, -kWorldExtent, -kWorldExtent),
                                                 btVector3(kWorldExtent, kWorldExtent, kWorldExtent),
                                                 static_cast<unsigned short>(kMaxObjects), nullptr, true)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  registerSphereBox(*dispatcher_, sphereBox_);
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Only active objects get new bounding boxes each step; static ones are updated when moved.
  world_->setForceUpdateAllAabbs(false);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

BulletScene::~BulletScene() {
  for (auto& p : proxies_) {
    detach(*p);
    p->collider->proxy_.set(nullptr);
  }
  for (auto& b : bodies_) {
    makeDynamic(*b, false);
    b->rb->state_.set(nullptr);
  }
}

void BulletScene::step(float dt, std::uint64_t structure) {
  if (structure != structure_) {
    structure_ = structure;
    ++era_;
  }
  syncBeforeStep();
  world_->stepSimulation(dt, 0);  // no sub-steps: exactly one step of dt
  writeBack();
  gatherTouches();
  tracker_.update(touches_);
}

bool BulletScene::hasRoom() {
  if (proxies_.size() + bodies_.size() < kMaxObjects) return true;
  if (!full_) Log::write("physics: more than {0} colliders and bodies; the rest take no part", kMaxObjects);
  full_ = true;
  return false;
}

void BulletScene::add(Collider& c) {
  if (c.proxy_.get() || !hasRoom()) return;
  auto p = std::make_unique<ColliderProxy>();
  p->collider = &c;
  p->id = nextId_++;
  p->index = proxies_.size();
  p->trigger = c.isTrigger;
  c.proxy_.set(p.get());
  proxies_.push_back(std::move(p));
}

void BulletScene::remove(Collider& c) {
  ColliderProxy* p = c.proxy_.get();
  if (!p) return;
  tracker_.forget(p->id);
  detach(*p);
  c.proxy_.set(nullptr);
  removeProxyAt(p->index);
}

void BulletScene::removeProxyAt(std::size_t index) {
  if (index + 1 != proxies_.size()) {
    std::swap(proxies_[index], proxies_.back());
    proxies_[index]->index = index;
  }
  proxies_.pop_back();
}

void BulletScene::add(Rigidbody& rb) {
  if (rb.state_.get() || !hasRoom()) return;
  auto b = std::make_unique<BodyState>();
  b->rb = &rb;
  rb.state_.set(b.get());
  bodies_.push_back(std::move(b));
  ++era_;
}

void BulletScene::remove(Rigidbody& rb) {
  BodyState* b = rb.state_.get();
  if (!b) return;
  // Its colliders find their new owner (or none) at the next step.
  for (auto& p : proxies_)
    if (p->attached && p->built.body == b) detach(*p);
  makeDynamic(*b, false);
  rb.state_.set(nullptr);
  ++era_;
  std::erase_if(bodies_, [b](const std::unique_ptr<BodyState>& s) { return s.get() == b; });
}

ColliderProxy* BulletScene::proxyOf(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(o->getUserPointer());
  const auto* b = static_cast<const BodyState*>(o->getUserPointer());
  if (childIndex < 0 || childIndex >= static_cast<int>(b->parts.size())) return nullptr;
  return b->parts[static_cast<std::size_t>(childIndex)];
}

void BulletScene::gatherTouches() {
  touches_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    // Manifolds outlive the overlap by a margin: only a point at distance <= 0 is a touch.
    int best = -1;
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const float d = m->getContactPoint(k).getDistance();
      if (d <= 0.0f && (best < 0 || d < m->getContactPoint(best).getDistance())) best = k;
    }
    if (best < 0) continue;
    const btManifoldPoint& pt = m->getContactPoint(best);
    ColliderProxy* a = proxyOf(m->getBody0(), pt.m_index0);
    ColliderProxy* b = proxyOf(m->getBody1(), pt.m_index1);
    if (!a || !b || a == b || a->built.body == b->built.body) continue;
    if (!layers_.touches(a->built.layer, b->built.layer)) continue;  // parts of one compound may differ
    if (a->collider->entity().isDestroying() || b->collider->entity().isDestroying()) continue;
    glm::vec3 normal = toGlm(pt.m_normalWorldOnB);  // points from body1 towards body0
    const glm::vec3 point = (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f;
    if (a->id > b->id) {
      std::swap(a, b);
      normal = -normal;
    }
    touches_.push_back({a->id, b->id, a->collider, b->collider, point, normal, pt.getDistance()});
  }
}

}  // namespace zd
