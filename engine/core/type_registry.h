#pragma once
// The component types the content loader, template copying and calls by name know about.
// Each subsystem registers its types once at start-up (see engine_types.cpp and the game's own
// registration). Registering a type again returns the same entry.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/method_arg.h"

namespace zd {

// Which hooks a type overrides; the scene calls only those.
enum class HookBit : std::uint32_t {
  Frame = 1u << 0,
  FixedStep = 1u << 1,
  FirstFrame = 1u << 2,
  PointerClick = 1u << 3,
  CollisionEnter = 1u << 4,  // physics generates solid pairs only where someone hears them
  Trigger = 1u << 5,         // onTriggerEnter, onTriggerStay or onTriggerExit
};

struct MethodInfo {
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> invoke;
};

struct TypeInfo {
  std::string name;
  int executionOrder = 0;  // lower runs first within each phase; equal orders run by type
  int index = 0;            // registration order; groups a type's hook calls within an order
  std::uint32_t hooks = 0;  // HookBit values

  bool hasHook(HookBit hook) const { return (hooks & static_cast<std::uint32_t>(hook)) != 0; }
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::map<std::string, MethodInfo, std::less<>> methods;
  // Whether a component of this type is a T, by T's cast slot (see componentCast): learnt from
  // the first dynamic_cast, so that looking for a type a component is not costs no further cast.
  enum class Cast : std::uint8_t { Unknown, Is, IsNot };
  mutable std::vector<Cast> casts;

  const MethodInfo* method(std::string_view methodName) const {
    auto it = methods.find(methodName);
    return it == methods.end() ? nullptr : &it->second;
  }
};

namespace detail {
inline int nextCastSlot() {
  static int next = 0;
  return next++;
}
template <typename T>
int castSlot() {
  static const int slot = nextCastSlot();
  return slot;
}
}  // namespace detail

// dynamic_cast<T*>(c), answered without a cast once c's type is known not to be a T. A component's
// type entry is that of its most derived class (the registry creates and clones every component).
template <typename T>
T* componentCast(Component* c) {
  std::vector<TypeInfo::Cast>& casts = c->type().casts;
  const auto slot = static_cast<std::size_t>(detail::castSlot<T>());
  if (slot < casts.size() && casts[slot] == TypeInfo::Cast::IsNot) return nullptr;
  T* t = dynamic_cast<T*>(c);
  if (slot >= casts.size()) casts.resize(slot + 1, TypeInfo::Cast::Unknown);
  casts[slot] = t ? TypeInfo::Cast::Is : TypeInfo::Cast::IsNot;
  return t;
}

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}
  TypeInfo& info() { return info_; }
  TypeBuilder& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }
  TypeBuilder& method(const std::string& name, void (T::*fn)()) {
    info_.methods[name] = {ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }
  TypeBuilder& method(const std::string& name, void (T::*fn)(int)) {
    info_.methods[name] = {ArgKind::Int, [fn](Component& c, const MethodArg& a) {
                             (static_cast<T&>(c).*fn)(std::get<int>(a));
                           }};
    return *this;
  }
  TypeBuilder& method(const std::string& name, void (T::*fn)(float)) {
    info_.methods[name] = {ArgKind::Float, [fn](Component& c, const MethodArg& a) {
                             (static_cast<T&>(c).*fn)(std::get<float>(a));
                           }};
    return *this;
  }
  TypeBuilder& method(const std::string& name, void (T::*fn)(const std::string&)) {
    info_.methods[name] = {ArgKind::String, [fn](Component& c, const MethodArg& a) {
                             (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                           }};
    return *this;
  }
  TypeBuilder& method(const std::string& name, void (T::*fn)(Entity*)) {
    info_.methods[name] = {ArgKind::Entity, [fn](Component& c, const MethodArg& a) {
                             (static_cast<T&>(c).*fn)(std::get<Ref<Entity>>(a).get());
                           }};
    return *this;
  }

 private:
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  template <typename T>
  TypeBuilder<T> component(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    refTarget<T>();
    auto [it, inserted] = byType_.try_emplace(std::type_index(typeid(T)));
    if (inserted) {
      it->second = std::make_unique<TypeInfo>();
      TypeInfo& info = *it->second;
      info.name = name;
      info.index = static_cast<int>(byType_.size());
      info.hooks = hooksOf<T>();
      info.create = [] { return std::make_unique<T>(); };
      info.clone = [](const Component& src) { return std::make_unique<T>(static_cast<const T&>(src)); };
      byName_[name] = &info;
    }
    return TypeBuilder<T>(*it->second);
  }

  // Lets references to T (a base of registered types that is not registered itself) be set
  // from content and kept by template copying; component<T>() does it for T.
  template <typename T>
  void refTarget() {
    refMatcher<T> = &detail::isA<T>;
  }

  const TypeInfo* find(std::string_view name) const;
  template <typename T>
  const TypeInfo* of() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : it->second.get();
  }

 private:
  template <typename T>
  static std::uint32_t hooksOf() {
    std::uint32_t h = 0;
    auto add = [&h](HookBit hook) { h |= static_cast<std::uint32_t>(hook); };
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) add(HookBit::Frame);
    if constexpr (!std::is_same_v<decltype(&T::onFixedStep), void (Component::*)()>) add(HookBit::FixedStep);
    if constexpr (!std::is_same_v<decltype(&T::onFirstFrame), void (Component::*)()>) add(HookBit::FirstFrame);
    if constexpr (!std::is_same_v<decltype(&T::onPointerClick), void (Component::*)(const PointerEvent&)>)
      add(HookBit::PointerClick);
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(const Contact&)>)
      add(HookBit::CollisionEnter);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>)
      add(HookBit::Trigger);
    return h;
  }

  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::map<std::string, TypeInfo*, std::less<>> byName_;
};

}  // namespace zd
