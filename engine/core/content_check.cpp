/*
 * Walks a loaded entity tree and lets each component verify its own content, turning the first
 * fault into a thrown ContentError. checkTree records the component it is visiting, that
 * component's checkContent can come back through call or fail, and fail uses the record to say
 * where the fault lies. Faults are not collected, so one ends the walk.
 */
#include "engine/core/content_check.h"

#include "engine/core/component.h"
#include "engine/core/content_loader.h"
#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace zd {

ContentCheck::ContentCheck(ContentLoader& content, const Scene& scene, std::string file)
    : content_(content), scene_(scene), file_(std::move(file)) {}

void ContentCheck::checkTree(Entity& root) {
  for (const auto& c : root.components()) {
    component_ = c.get();
    c->checkContent(*this);
  }
  // Reset so that a failure raised outside a component's check names just the file.
  component_ = nullptr;
  for (Entity* child : root.transform().children()) checkTree(*child);
}

void ContentCheck::call(std::string_view field, const Entity* target, std::string_view component, std::string_view method,
                        bool passesValue) const {
  const std::string call = (component.empty() ? std::string() : std::string(component) + ".") + std::string(method);
  if (method.empty()) fail(field, "a call by name without a method");
  if (!target) fail(field, "call " + call + " has no target");
  const MethodInfo* found = nullptr;
  for (const auto& c : target->components()) {
    if (!component.empty() && c->typeName() != component) continue;
    if (const MethodInfo* m = c->type().method(method)) found = m;
    // With a component named, the first one of that type decides: it has the method or the call
    // fails here.
    if (!component.empty()) {
      if (!found) fail(field, "call " + call + ": " + std::string(component) + " has no method \"" + std::string(method) + "\"");
      break;
    }
  }
  if (!found) {
    if (component.empty())
      fail(field, "call " + call + ": no component of " + target->path() + " has a method \"" + std::string(method) + "\"");
    // A named component without the method has already failed in the loop, so here the target
    // lacks the component itself.
    fail(field, "call " + call + ": " + target->path() + " has no component " + std::string(component));
  }
  if (passesValue && (found->arg == ArgKind::String || found->arg == ArgKind::Entity))
    fail(field, "call " + call + " cannot take the control's value");
}

// Builds a prefix such as "shop.json: /Canvas/Buy: Button.onClick" from whichever parts are known.
void ContentCheck::fail(std::string_view field, const std::string& what) const {
  std::string where = file_;
  if (component_) {
    where += ": " + component_->entity().path() + ": " + std::string(component_->typeName());
    if (!field.empty()) where += "." + std::string(field);
  }
  throw ContentError(where + ": " + what);
}

}  // namespace zd
