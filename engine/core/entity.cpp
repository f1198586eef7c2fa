/*
 * Implements how entities own components, how references are pointed at them, and how the active
 * state flows down the tree. An entity is active in the hierarchy when its own flag is set and its
 * parent is active too; setActive and onParentChanged both lead to refreshActiveInHierarchy, which
 * updates the subtree and tells the scene. References accept a target only if their type's matcher
 * does.
 */
#include "engine/core/entity.h"

#include <cassert>
#include <stdexcept>

#include "engine/core/scene.h"

namespace zd {

bool detail::isEntity(const Object* object) { return dynamic_cast<const Entity*>(object) != nullptr; }
bool detail::isComponent(const Object* object) { return dynamic_cast<const Component*>(object) != nullptr; }

Component* detail::findComponent(Entity* entity, RefMatcher matches) {
  for (auto& c : entity->components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

// matcher_ points at a slot that is read on each use, so the type only has to be registered before
// the first assignment.
RefMatcher RefBase::matcher() const {
  if (!*matcher_) throw std::logic_error("a reference to a component type that is not registered");
  return *matcher_;
}

// Tries the entity itself, then its first matching component. Null clears the reference and counts
// as success; a failed match also empties it, whereas assignObject keeps the old target.
bool RefBase::assignFromEntity(Entity* entity) {
  if (!entity) {
    clear();
    return true;
  }
  const RefMatcher matches = matcher();
  if (matches(entity)) {
    cell_ = entity->cell();
    return true;
  }
  Component* c = detail::findComponent(entity, matches);
  if (c) {
    cell_ = c->cell();
  } else {
    cell_.reset();
  }
  return c != nullptr;
}

bool RefBase::assignObject(Object* object) {
  if (!object) {
    clear();
    return true;
  }
  if (!matcher()(object)) return false;
  cell_ = object->cell();
  return true;
}

Entity::Entity(Scene& scene, std::string entityName) : name(std::move(entityName)), scene_(&scene), transform_(*this) {}

Entity::~Entity() = default;

Component& Entity::addComponent(const TypeInfo& type) {
  auto owned = type.create();
  Component& c = *owned;
  // Owner and type are set before registerComponent so that the scene receives a complete
  // component.
  c.entity_ = this;
  c.type_ = &type;
  components_.push_back(std::move(owned));
  scene_->registerComponent(c);
  return c;
}

void Entity::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void Entity::refreshActiveInHierarchy() {
  const Entity* p = transform_.parent();
  const bool now = activeSelf_ && (!p || p->activeInHierarchy_);
  // Stops at an unchanged entity: switching off a child of an inactive parent changes only its own
  // flag.
  if (now == activeInHierarchy_) return;
  // Stored before the recursion, because the children read it from their parent.
  activeInHierarchy_ = now;
  refreshComponentsRunHooks();
  if (now) {
    // Parents before children, so a child's onCreate finds its parent created.
    if (scene_->running()) scene_->activateEntity(*this);
    for (Entity* c : transform_.children()) c->refreshActiveInHierarchy();
  } else {
    // The reverse of activation: children are deactivated before this entity's own components.
    for (Entity* c : transform_.children()) c->refreshActiveInHierarchy();
    for (auto& comp : components_) scene_->deactivateComponent(*comp);
  }
}

void Entity::refreshComponentsRunHooks() {
  for (auto& comp : components_) comp->refreshRunsHooks();
}

void Entity::onParentChanged() {
  scene_->onEntityReparented(*this);
  refreshActiveInHierarchy();
}

// "../Icon" steps to the parent, then to its first child named Icon. Empty parts and "." are
// skipped, an empty path gives this entity, and climbing above a root gives null.
Entity* Entity::find(std::string_view relativePath) const {
  const Entity* e = this;
  while (!relativePath.empty() && e) {
    const auto slash = relativePath.find('/');
    const std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      e = e->parent();
      continue;
    }
    const Entity* next = nullptr;
    for (Entity* c : e->transform_.children())
      if (c->name == part) {
        next = c;
        break;
      }
    e = next;
  }
  return const_cast<Entity*>(e);
}

std::string Entity::path() const {
  std::string out;
  // Prepends while climbing: "/Icon", "/Shop/Icon", "/Canvas/Shop/Icon".
  for (const Entity* e = this; e; e = e->parent()) out = "/" + e->name + out;
  return out;
}

}  // namespace zd
