#pragma once
// Entity: a named, tagged scene object with a Transform and a list of components. The scene owns
// entities; create them through Scene and destroy them through Scene::destroy.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace zd {

class Scene;

class Entity final : public Object {
 public:
  Entity(Scene& scene, std::string name);
  ~Entity() override;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Active state. activeSelf is the entity's own flag; the entity runs when it and every
  // ancestor are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // Marked for destruction (its components get no further calls or contact events).
  bool isDestroying() const { return destroying_; }

  // Components. addComponent runs onCreate at once when the entity is active in a running scene.
  template <typename T>
  T& addComponent() {
    const TypeInfo* info = TypeRegistry::instance().of<T>();
    if (!info) info = &TypeRegistry::instance().component<T>(typeid(T).name()).info();
    return static_cast<T&>(addComponent(*info));
  }
  Component& addComponent(const TypeInfo& type);
  template <typename T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // This entity first, then its descendants depth first; inactive ones only when asked.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Entity* c : transform_.children())
      if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // This entity first, then its ancestors.
  template <typename T>
  T* getComponentInParent() const {
    for (const Entity* e = this; e; e = e->transform_.parent())
      if (auto* t = e->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Looks a descendant up by a relative path of names ("Canvas/Shop", ".." for the parent).
  Entity* find(std::string_view relativePath) const;
  Entity* parent() const { return transform_.parent(); }
  // "/Root/Child" within its scene.
  std::string path() const;

 private:
  friend class Scene;
  friend class Transform;
  template <typename T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    for (Entity* c : transform_.children()) c->collectInChildren(out, includeInactive);
  }
  // Recomputes the hierarchy flag here and below, sending onEnable/onDisable as it changes.
  void refreshActiveInHierarchy();
  void refreshComponentsRunHooks();
  void onParentChanged();

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool doomed_ = false;  // taken by the destruction running now
};

}  // namespace zd
