#pragma once
// Component: a behaviour attached to an entity. A component overrides only the hooks it needs;
// the engine detects which hooks a type overrides when the type is registered and calls only
// those. A disabled component (or one on an inactive entity) gets no frame, fixed-step, contact
// or pointer calls; it keeps its fields and its delayed calls still run.
//
// Hook order within a frame: pending onFirstFrame calls; fixed steps (onFixedStep, physics, contact
// events); onFrame; due delayed calls; navigation and animation; deferred destructions; scene load.

#include <new>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/method_arg.h"
#include "engine/core/object.h"

namespace zd {

class Entity;
class Scene;
class Collider;
class ContentCheck;
struct Contact;
struct PointerEvent;
struct TypeInfo;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;
  // Components live in the component pool (see component_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;
  // Types aligned beyond the pool's step come from the heap.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* memory, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(memory, align);
  }

  // Lifecycle hooks.
  virtual void onCreate() {}      // the entity entered the scene active, or first became active
  virtual void onFirstFrame() {}  // once, before the first frame in which it is active and enabled
  virtual void onFrame() {}
  virtual void onFixedStep() {}
  virtual void onDestroy() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onPause(bool /*paused*/) {}

  // Contact and pointer hooks.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Contact& /*contact*/) {}
  virtual void onPointerClick(const PointerEvent& /*event*/) {}

  // Reflected fields, in declaration order.
  virtual void fields(FieldVisitor& /*v*/) {}
  // Called by the content loader once the file that holds the component has loaded: names the
  // calls by name the content sets up and refuses content the component cannot work with.
  virtual void checkContent(ContentCheck& /*check*/) const {}

  Entity& entity() const { return *entity_; }
  Scene& scene() const;
  const TypeInfo& type() const { return *type_; }
  std::string_view typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an entity active in the hierarchy that is not being destroyed.
  bool isActiveAndEnabled() const;

  // Calls by name: a method registered for this component's type, with an optional argument.
  // A delay of 0 runs after the step that scheduled it, never inside it. Scheduling a method the
  // type never registered throws std::logic_error (only code schedules, by its own names).
  void schedule(std::string_view method, float delaySeconds, MethodArg arg = {});
  void scheduleRepeating(std::string_view method, float delaySeconds, float intervalSeconds);
  void cancelScheduled();                         // every pending call of this component
  void cancelScheduled(std::string_view method);  // the pending calls of one method
  bool isScheduled(std::string_view method) const;
  // Calls the registered method now; false when the type has no such method or the argument
  // does not fit it.
  bool call(std::string_view method, const MethodArg& arg = {});

 private:
  friend class Entity;
  friend class Scene;
  Entity* entity_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;     // onCreate ran
  bool started_ = false;     // onFirstFrame ran
  bool enableSent_ = false;  // onEnable sent and onDisable not yet
  bool dead_ = false;        // destroyed; about to be freed
  bool removed_ = false;     // taken off its entity; freed at the destruction phase
  // Started, enabled, on an active entity not being destroyed: whether the frame and fixed-step
  // hooks call it. Kept up to date wherever one of those flags changes, so the hook loops touch
  // only the component.
  bool runsHooks_ = false;
  void refreshRunsHooks();
};

}  // namespace zd
