#include "engine/core/entity.h"

#include <cassert>

#include "engine/core/scene.h"

namespace zd {

Component* detail::findComponent(Entity* entity, bool (*matches)(Component*)) {
  for (auto& c : entity->components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

template <>
bool Ref<Entity>::assignFromEntity(Entity* entity) {
  reset(entity);
  return true;
}

template <>
bool Ref<Entity>::assignObject(Object* object) {
  if (!object) {
    clear();
    return true;
  }
  auto* e = dynamic_cast<Entity*>(object);
  if (e) reset(e);
  return e != nullptr;
}

Entity::Entity(Scene& scene, std::string entityName) : name(std::move(entityName)), scene_(&scene), transform_(*this) {}

Entity::~Entity() = default;

Component& Entity::addComponent(const TypeInfo& type) {
  auto owned = type.create();
  Component& c = *owned;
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
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Parents before children, so a child's onCreate finds its parent created.
    if (scene_->running()) scene_->activateEntity(*this);
    for (Entity* c : transform_.children()) c->refreshActiveInHierarchy();
  } else {
    for (Entity* c : transform_.children()) c->refreshActiveInHierarchy();
    for (auto& comp : components_) scene_->deactivateComponent(*comp);
  }
}

void Entity::onParentChanged() {
  scene_->onEntityReparented(*this);
  refreshActiveInHierarchy();
}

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
  for (const Entity* e = this; e; e = e->parent()) out = "/" + e->name + out;
  return out;
}

}  // namespace zd
