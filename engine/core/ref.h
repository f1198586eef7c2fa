#pragma once
// Ref<T>: a weak reference to an entity or a component. It tests false once its target is
// destroyed. Every component field that points at a scene object is a Ref.

#include <memory>

#include "engine/core/object.h"

namespace zd {

class Entity;
class Component;

namespace detail {
// The first component on `entity` for which `matches` holds, or null (defined with Entity).
Component* findComponent(Entity* entity, bool (*matches)(Component*));
}  // namespace detail

// The type-erased face of a Ref, used by field reflection (content loading, template copying).
class RefBase {
 public:
  virtual ~RefBase() = default;
  Object* object() const { return cell_ ? cell_->target : nullptr; }
  void clear() { cell_.reset(); }
  // Points the reference at `entity`, or at the component of the referenced type on it.
  // Returns false when the entity lacks such a component.
  virtual bool assignFromEntity(Entity* entity) = 0;
  // Points the reference at `object` when it has the referenced type; false otherwise.
  virtual bool assignObject(Object* object) = 0;

 protected:
  std::shared_ptr<Object::Cell> cell_;
};

template <typename T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(T* target) { reset(target); }  // NOLINT: implicit, as a pointer would be
  Ref(const Ref& o) { cell_ = o.cell_; }
  Ref& operator=(const Ref& o) {
    cell_ = o.cell_;
    return *this;
  }
  Ref& operator=(T* target) {
    reset(target);
    return *this;
  }

  void reset(T* target = nullptr) {
    if (target) {
      cell_ = static_cast<const Object*>(target)->cell();
    } else {
      cell_.reset();
    }
  }
  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return object() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

  bool assignFromEntity(Entity* entity) override {
    if (!entity) {
      clear();
      return true;
    }
    Component* c = detail::findComponent(entity, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
    reset(dynamic_cast<T*>(c));
    return c != nullptr;
  }
  bool assignObject(Object* object) override {
    if (!object) {
      clear();
      return true;
    }
    if (auto* t = dynamic_cast<T*>(object)) {
      reset(t);
      return true;
    }
    return false;
  }
};

// Entity references are resolved where Entity is complete (entity.cpp).
template <>
bool Ref<Entity>::assignFromEntity(Entity* entity);
template <>
bool Ref<Entity>::assignObject(Object* object);

}  // namespace zd
