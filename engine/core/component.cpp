/*
 * Connects a component to its scene, its registered type and the pool that holds its memory.
 * Enabling updates a cached flag and tells a running scene; delayed calls are queued in the scene
 * under this component, while call() looks the method up in the type and invokes it at once.
 */
#include "engine/core/component.h"

#include "engine/core/component_pool.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace zd {

void* Component::operator new(std::size_t size) { return ComponentPool::allocate(size); }
void Component::operator delete(void* memory, std::size_t size) noexcept { ComponentPool::release(memory, size); }

Scene& Component::scene() const { return entity_->scene(); }

std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name) : std::string_view(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || removed_) return;
  enabled_ = enabled;
  // Refreshed before the early return below, so the cached flag is right even when the scene is
  // not told.
  refreshRunsHooks();
  if (!entity_->activeInHierarchy() || !scene().running()) return;
  if (enabled) {
    scene().activateComponent(*this);
  } else {
    scene().deactivateComponent(*this);
  }
}

// An enabled component on an active entity still gets false here until started_ is set.
void Component::refreshRunsHooks() { runsHooks_ = started_ && isActiveAndEnabled(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && entity_->activeInHierarchy() && !entity_->isDestroying();
}

void Component::schedule(std::string_view method, float delaySeconds, MethodArg arg) {
  // The -1.0 stands where a repeating call passes its interval.
  scene().schedule(*this, method, delaySeconds, -1.0, std::move(arg));
}

void Component::scheduleRepeating(std::string_view method, float delaySeconds, float intervalSeconds) {
  scene().schedule(*this, method, delaySeconds, intervalSeconds, {});
}

// The empty name selects every pending call of this component.
void Component::cancelScheduled() { scene().cancel(*this, {}); }
void Component::cancelScheduled(std::string_view method) { scene().cancel(*this, method); }
bool Component::isScheduled(std::string_view method) const { return scene().isScheduled(*this, method); }

bool Component::call(std::string_view method, const MethodArg& arg) {
  const MethodInfo* m = type_ ? type_->method(method) : nullptr;
  if (!m) {
    Log::write("{0} has no method {1}", typeName(), method);
    return false;
  }
  // The kinds must match before invoke; a mismatch is logged and returns false, without running
  // the method.
  if (m->arg != argKindOf(arg)) {
    Log::write("{0}.{1} called with an argument of the wrong kind", typeName(), method);
    return false;
  }
  m->invoke(*this, arg);
  return true;
}

}  // namespace zd
