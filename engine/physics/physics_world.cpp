/*
 * Ties a Scene to its BulletScene: the layer matrix is read from the scene's config once, at
 * construction, and the other calls pass straight through to bullet_.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/scene.h"
#include "engine/physics/bullet_scene.h"

namespace zd {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene), bullet_(std::make_unique<BulletScene>(LayerMatrix::fromConfig(scene.config("physics")))) {}

// Destroying the unique_ptr needs the complete BulletScene type, which is included here.
PhysicsWorld::~PhysicsWorld() = default;

// The scene's structure change count is read anew and passed along with each step.
void PhysicsWorld::fixedStep(float dt) { bullet_->step(dt, scene_.structureChanges()); }

const LayerMatrix& PhysicsWorld::layers() const { return bullet_->layers(); }
glm::vec3 PhysicsWorld::gravity() const { return bullet_->gravity(); }
void PhysicsWorld::setGravity(const glm::vec3& g) { bullet_->setGravity(g); }
std::size_t PhysicsWorld::colliderCount() const { return bullet_->colliderCount(); }
std::size_t PhysicsWorld::touchingPairCount() const { return bullet_->pairCount(); }

void PhysicsWorld::add(Collider& c) { bullet_->add(c); }
void PhysicsWorld::remove(Collider& c) { bullet_->remove(c); }
void PhysicsWorld::add(Rigidbody& rb) { bullet_->add(rb); }
void PhysicsWorld::remove(Rigidbody& rb) { bullet_->remove(rb); }

}  // namespace zd
