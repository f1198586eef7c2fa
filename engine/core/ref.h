#pragma once
// Ref<T>: a weak reference to an entity or a component. It tests false once its target is
// destroyed. Every component field that points at a scene object is a Ref.
//
// A Ref has no virtual functions and needs T complete only where it is dereferenced or set
// from a T*: a header may hold a Ref to a type it only declares. The type test that content
// loading and template copying apply (is this object a T?) is stored once per type, where T is
// complete: TypeRegistry::component<T>() stores it for every registered component type.

#include <memory>

#include "engine/core/object.h"

namespace zd {

class Entity;
class Component;

// Tells whether an object is of a reference's target type.
using RefMatcher = bool (*)(const Object*);

namespace detail {
template <typename T>
bool isA(const Object* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}
// Defined with Entity.
bool isEntity(const Object* object);
bool isComponent(const Object* object);
// The first component on `entity` for which `matches` holds, or null.
Component* findComponent(Entity* entity, RefMatcher matches);
}  // namespace detail

// The type test of Ref<T>; null until T is registered.
template <typename T>
inline RefMatcher refMatcher = nullptr;
template <>
inline RefMatcher refMatcher<Entity> = &detail::isEntity;
template <>
inline RefMatcher refMatcher<Component> = &detail::isComponent;

// The type-erased face of a Ref, used by field reflection (content loading, template copying).
class RefBase {
 public:
  Object* object() const { return cell_ ? cell_->target : nullptr; }
  void clear() { cell_.reset(); }
  // Points the reference at `entity`, or at the component of the referenced type on it.
  // Returns false when the entity lacks such a component.
  bool assignFromEntity(Entity* entity);
  // Points the reference at `object` when it has the referenced type; false otherwise.
  bool assignObject(Object* object);

 protected:
  explicit RefBase(const RefMatcher* matcher) : matcher_(matcher) {}
  RefBase(const RefBase&) = default;
  RefBase& operator=(const RefBase&) = default;
  ~RefBase() = default;

  std::shared_ptr<Object::Cell> cell_;

 private:
  // The target type's test; a type never registered is a programming error (throws).
  RefMatcher matcher() const;

  const RefMatcher* matcher_;
};

template <typename T>
class Ref final : public RefBase {
 public:
  Ref() : RefBase(&refMatcher<T>) {}
  Ref(T* target) : Ref() { reset(target); }  // NOLINT: implicit, as a pointer would be
  Ref(const Ref&) = default;
  Ref& operator=(const Ref&) = default;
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
  bool operator==(const Ref& o) const { return object() == o.object(); }
  bool operator==(const T* o) const { return get() == o; }
};

}  // namespace zd
