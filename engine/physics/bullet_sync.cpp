// BulletScene: mirroring colliders and bodies into Bullet before a step, and dynamic bodies back
// into their entities after it.
#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/type_registry.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/rigidbody.h"

namespace zd {

namespace {

// Marks an object whose user pointer is a BodyState. attach sets index 0 where the pointer is a
// ColliderProxy, so the index tells which cast is right.
constexpr int kBodyObject = 1;
constexpr float kMinMass = 1e-3f;      // kg; a dynamic body never has no mass
constexpr float kPoseEpsilon = 1e-5f;  // below this, a pose counts as unchanged

// Folds each parent's local pose over the entity's own, from the nearest parent up to the root:
// scale, then rotate, then translate. With no rotation, a child at x = 1 under a parent at x = 3
// with scale 2 ends at 3 + 2 * 1 = 5.
WorldPose worldPoseOf(const Entity& e) {
  const Transform& t = e.transform();
  WorldPose w{t.localPosition, t.localRotation, t.localScale};
  for (const Entity* p = t.parent(); p; p = p->transform().parent()) {
    const Transform& pt = p->transform();
    w.position = pt.localPosition + pt.localRotation * (pt.localScale * w.position);
    w.rotation = pt.localRotation * w.rotation;
    w.scale *= pt.localScale;
  }
  return w;
}

// The shape's world pose: the entity's rotation, at `center` carried through its pose.
btTransform shapePose(const WorldPose& world, const glm::vec3& center) {
  const glm::vec3 position = world.position + world.rotation * (world.scale * center);
  return btTransform(toBt(glm::normalize(world.rotation)), toBt(position));
}

btTransform entityPose(const Entity& e) {
  const WorldPose w = worldPoseOf(e);
  return btTransform(toBt(glm::normalize(w.rotation)), toBt(w.position));
}

// Distance is compared squared, which saves a root. The quaternion dot product is taken by
// absolute value because q and -q are the same rotation.
bool samePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < kPoseEpsilon * kPoseEpsilon &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - kPoseEpsilon;
}

// A mirrored (negative) scale must not give negative half extents, hence the absolute value. A
// sphere stays round by taking the largest axis: radius 0.5 at scale (1, 3, 2) becomes 1.5.
glm::vec3 scaledExtents(const Collider& c, const WorldPose& world) {
  const glm::vec3 s = glm::abs(world.scale);
  if (c.shape() == Collider::Shape::Sphere) return glm::vec3(c.extents().x * std::max({s.x, s.y, s.z}));
  return c.extents() * s;
}

std::unique_ptr<btCollisionShape> makeShape(const ProxyShape& s) {
  if (s.kind == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(s.extents.x);
  auto box = std::make_unique<btBoxShape>(toBt(s.extents));
  // Bullet's box margin sits inside the box; keep it smaller than a thin box.
  const float thinnest = std::min({s.extents.x, s.extents.y, s.extents.z});
  box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
  return box;
}

bool hearsCollisions(const Entity& e) {
  for (const auto& comp : e.components())
    if (comp->type().hasHook(HookBit::CollisionEnter)) return true;
  return false;
}

}  // namespace

// Starts at the collider's own entity and climbs, passing over a Rigidbody whose state_ is null.
// The exact type match is what makes the static_cast valid. While rigidbodyType_ is null there is
// no owner.
BodyState* BulletScene::ownerOf(const Collider& c) const {
  if (!rigidbodyType_) return nullptr;
  for (const Entity* e = &c.entity(); e; e = e->parent())
    for (const auto& comp : e->components())
      if (&comp->type() == rigidbodyType_)
        if (BodyState* b = static_cast<Rigidbody&>(*comp).state_.get()) return b;
  return nullptr;
}

// The order matters. Settings come first, as they switch bodies between dynamic and kinematic and
// syncProxy reads that. Colliders follow and change the parts lists. Compounds wait for all of
// them, so many changed parts cost one rebuild, and poses and forces reach a body already in the
// world with its final mass.
void BulletScene::syncBeforeStep() {
  rigidbodyType_ = TypeRegistry::instance().of<Rigidbody>();
  for (auto& b : bodies_) syncSettings(*b);
  for (std::size_t i = 0; i < proxies_.size();) {
    ColliderProxy& p = *proxies_[i];
    if (p.collider->entity().isDestroying()) {
      remove(*p.collider);  // the last proxy moves to i
      continue;
    }
    syncProxy(p);
    ++i;
  }
  for (auto& b : bodies_)
    if (b->dynamic) {
      if (b->partsChanged) rebuildCompound(*b);
      syncPose(*b);
    }
}

void BulletScene::syncProxy(ColliderProxy& p) {
  const Collider& c = *p.collider;
  const WorldPose world = worldPoseOf(c.entity());
  // Not moved and nothing else changed: its Bullet object stands as it was built and placed.
  if (p.attached && p.syncedEra == era_ && world == p.lastWorld && c.center == p.lastCenter &&
      c.isTrigger == p.trigger && c.entity().layer == p.built.layer && c.extents() == p.extents &&
      (p.owner && p.owner->dynamic) == p.ownerDynamic)
    return;
  if (p.syncedEra != era_) {
    p.owner = ownerOf(c);
    p.syncedEra = era_;
  }
  BodyState* owner = p.owner;
  p.ownerDynamic = owner && owner->dynamic;
  p.extents = c.extents();
  if (c.isTrigger != p.trigger) {
    if (p.attached) {
      // A different kind of pair from now on: the old pairs end silently and may enter anew.
      tracker_.forget(p.id);
      p.id = nextId_++;
      detach(p);
    }
    p.trigger = c.isTrigger;
  }
  // A trigger on a dynamic body stays out of the compound and gets its own kinematic object, which
  // follows the entity.
  const bool inCompound = owner && owner->dynamic && !c.isTrigger;
  const ProxyShape want{owner, inCompound, c.entity().layer, c.shape(), scaledExtents(c, world),
                        !inCompound && !c.isTrigger && hearsCollisions(c.entity())};
  if (!p.attached || !want.sameAs(p.built)) {
    detach(p);
    attach(p, want, world);
  } else if (world != p.lastWorld || c.center != p.lastCenter) {
    placeProxy(p, world);
  }
}

// Expects p to be detached. A solid part of a dynamic body gets a shape and a body-relative pose
// but no collision object, and waits for rebuildCompound. Any other collider gets its own object,
// added to the world at once.
void BulletScene::attach(ColliderProxy& p, const ProxyShape& want, const WorldPose& world) {
  p.built = want;
  p.attached = true;
  p.lastWorld = world;
  p.lastCenter = p.collider->center;
  p.shape = makeShape(want);
  p.pose = shapePose(world, p.lastCenter);
  if (want.inCompound) {
    // With no rotation, a body at x = 5 and a shape at x = 7 give a local x of 2.
    p.pose = entityPose(want.body->rb->entity()).inverse() * p.pose;
    want.body->parts.push_back(&p);
    want.body->partsChanged = true;
    return;
  }
  p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  o.setWorldTransform(p.pose);
  o.setUserPointer(&p);
  o.setUserIndex(0);
  int flags = want.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Moving colliders stay awake; static ones sleep so their bounding boxes are left alone.
  o.forceActivationState(want.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // Layer 3 gives group 1 << 3 = 8. An invalid layer gets group 0 and mask 0, and the check keeps
  // the shift below 32.
  const int group = LayerMatrix::valid(want.layer) ? int(1u << want.layer) : 0;
  world_->addCollisionObject(&o, group, int(layers_.mask(want.layer)));
}

// Does nothing when already detached, so callers need not check. It goes by p.built, the state the
// collider was attached with, and that BodyState must still exist.
void BulletScene::detach(ColliderProxy& p) {
  if (!p.attached) return;
  if (p.built.inCompound) {
    BodyState& b = *p.built.body;
    std::erase(b.parts, &p);
    b.partsChanged = true;
    b.retired.push_back(std::move(p.shape));  // the compound still points at it until rebuilt
  } else if (p.object) {
    world_->removeCollisionObject(p.object.get());
    p.object.reset();
  }
  p.shape.reset();
  p.attached = false;
  p.built = {};
}

void BulletScene::placeProxy(ColliderProxy& p, const WorldPose& world) {
  p.lastWorld = world;
  p.lastCenter = p.collider->center;
  const btTransform pose = shapePose(world, p.lastCenter);
  if (!p.built.inCompound) {
    p.pose = pose;
    p.object->setWorldTransform(pose);
    if (!p.built.body) world_->updateSingleAabb(p.object.get());  // static: Bullet leaves it alone
    return;
  }
  BodyState& b = *p.built.body;
  const btTransform local = entityPose(b.rb->entity()).inverse() * pose;
  if (samePose(local, p.pose)) return;  // the part rides along with its body
  p.pose = local;
  if (b.partsChanged) return;  // the rebuild takes the new pose
  // The index in b.parts is also the child index in the compound: rebuildCompound adds children in
  // that order, and list changes since then set partsChanged, which returned above.
  const auto it = std::find(b.parts.begin(), b.parts.end(), &p);
  b.compound->updateChildTransform(static_cast<int>(it - b.parts.begin()), local, true);
}

// Going dynamic creates a body with a placeholder mass and an empty shape; setting partsChanged
// makes rebuildCompound put it into the world. Going kinematic frees the body before the shapes it
// points to.
void BulletScene::makeDynamic(BodyState& b, bool dynamic) {
  if (dynamic == b.dynamic) return;
  b.dynamic = dynamic;
  if (dynamic) {
    b.empty = std::make_unique<btEmptyShape>();
    b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, b.empty.get()));
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    const Entity& e = b.rb->entity();
    b.body->setWorldTransform(entityPose(e));
    b.writtenPosition = e.transform().position();
    b.writtenRotation = e.transform().rotation();
    b.mass = -1.0f;  // applied with the first compound
    b.partsChanged = true;
    return;
  }
  // Its solid colliders become colliders of a kinematic body at the next sync.
  for (ColliderProxy* p : b.parts) {
    p->shape.reset();
    p->attached = false;
    p->built = {};
  }
  b.parts.clear();
  if (b.body && b.body->isInWorld()) world_->removeRigidBody(b.body.get());
  b.body.reset();
  b.compound.reset();
  b.empty.reset();
  b.retired.clear();
}

// The body leaves the world while its shape changes and returns with new filter bits, which Bullet
// takes when a body is added. They are the union over the parts: layers 2 and 5 give group 4 | 32
// = 36.
void BulletScene::rebuildCompound(BodyState& b) {
  if (b.body->isInWorld()) world_->removeRigidBody(b.body.get());
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
  std::uint32_t group = 0, mask = 0;
  for (ColliderProxy* p : b.parts) {
    compound->addChildShape(p->pose, p->shape.get());
    if (LayerMatrix::valid(p->built.layer)) group |= 1u << p->built.layer;
    mask |= layers_.mask(p->built.layer);
  }
  b.body->setCollisionShape(b.parts.empty() ? static_cast<btCollisionShape*>(b.empty.get()) : compound.get());
  b.compound.swap(compound);  // the old compound goes now that the body no longer uses it
  b.retired.clear();
  b.partsChanged = false;
  applyMass(b);
  world_->addRigidBody(b.body.get(), int(group), int(mask));
}

// Remembers the raw mass but applies the clamped one: a mass of 0 gives the body 0.001, and
// syncSettings still sees no change at the next step. With no parts to measure, the inertia is
// simply the mass on each axis.
void BulletScene::applyMass(BodyState& b) {
  const Rigidbody& rb = *b.rb;
  b.mass = rb.mass;
  const float mass = std::max(rb.mass, kMinMass);
  btVector3 inertia(mass, mass, mass);
  if (!b.parts.empty()) b.compound->calculateLocalInertia(mass, inertia);
  b.body->setMassProps(mass, inertia);
  b.body->updateInertiaTensor();
}

void BulletScene::syncSettings(BodyState& b) {
  const Rigidbody& rb = *b.rb;
  makeDynamic(b, !rb.isKinematic);
  if (!b.dynamic) return;
  btRigidBody& body = *b.body;
  // With partsChanged set, rebuildCompound applies the mass later; a new body has no compound to
  // measure yet.
  if (rb.mass != b.mass && !b.partsChanged) applyMass(b);
  const glm::bvec3 frozen(rb.freezeRotationX, rb.freezeRotationY, rb.freezeRotationZ);
  if (frozen != b.frozen || b.partsChanged) {
    b.frozen = frozen;
    const btVector3 factor(frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f);
    body.setAngularFactor(factor);
    // The factor limits later changes, so spin already present on a frozen axis is removed here.
    // Freezing y gives the factor (1, 0, 1).
    body.setAngularVelocity(body.getAngularVelocity() * factor);
  }
  if (rb.useGravity != b.useGravity || b.partsChanged) {
    b.useGravity = rb.useGravity;
    // Without the flag, addRigidBody would give the body the world's gravity again on each
    // rebuild.
    body.setFlags(rb.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity ? world_->getGravity() : btVector3(0, 0, 0));
  }
}

// Compares the entity with the pose last recorded for it, so motion that came from Bullet does not
// count as a move. A jump keeps the body's velocity. Pending velocity and force are cleared once
// handed over, so each is applied once.
void BulletScene::syncPose(BodyState& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const Transform& t = rb.entity().transform();
  const btTransform now = entityPose(rb.entity());
  if (!samePose(now, btTransform(toBt(b.writtenRotation), toBt(b.writtenPosition)))) {
    // Code moved the entity since the last step: the body jumps there.
    body.setWorldTransform(now);
    body.setInterpolationWorldTransform(now);
    body.activate(true);
    b.writtenPosition = t.position();
    b.writtenRotation = t.rotation();
  }
  if (rb.hasPendingVelocity_) {
    body.setLinearVelocity(toBt(rb.pendingVelocity_));
    body.activate(true);
    rb.hasPendingVelocity_ = false;
  }
  if (rb.pendingForce_ != glm::vec3(0.0f)) {
    body.applyCentralForce(toBt(rb.pendingForce_));
    body.activate(true);
    rb.pendingForce_ = glm::vec3(0.0f);
  }
}

void BulletScene::writeBack() {
  for (auto& b : bodies_) {
    if (!b->dynamic || !b->body->isActive()) continue;
    const btTransform& pose = b->body->getWorldTransform();
    Transform& t = b->rb->entity().transform();
    t.setPosition(toGlm(pose.getOrigin()));
    t.setRotation(toGlm(pose.getRotation()));
    // Read back from the entity instead of copied from Bullet, so rounding inside the transform
    // does not look like a move to syncPose.
    b->writtenPosition = t.position();
    b->writtenRotation = t.rotation();
  }
}

}  // namespace zd
