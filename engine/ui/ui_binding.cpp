/*
 * Turns a call that content describes by names into a real one. invoke() looks up the component on
 * the target by type name, then the method by its registered name, picks an argument of the kind
 * it takes and makes the call; a failed lookup is logged and returns false. invokeAll() runs a
 * list of bindings, and checkAll() passes such a list to a content check instead of calling it.
 */
#include "engine/ui/ui_binding.h"

#include <cmath>

#include "engine/core/content_check.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace zd {

namespace {

std::string nameOf(const Component& source) { return source.entity().path() + " " + std::string(source.typeName()); }

}  // namespace

void UiBinding::fields(FieldVisitor& v) {
  field(v, "target", target);
  field(v, "component", component);
  field(v, "method", method);
  field(v, "intValue", intValue);
  field(v, "floatValue", floatValue);
  field(v, "stringValue", stringValue);
  field(v, "entityValue", entityValue);
  field(v, "passValue", passValue);
}

bool UiBinding::invoke(const Component& source, float value) const {
  if (!target) {
    Log::write("{0}: binding {1}.{2} has no target", nameOf(source), component, method);
    return false;
  }
  Component* receiver = nullptr;
  // The first component with a matching type name is used, so a second one of that type on the
  // target is not reached.
  for (const auto& c : target->components())
    if (c->typeName() == component) {
      receiver = c.get();
      break;
    }
  if (!receiver) {
    Log::write("{0}: binding target {1} has no component {2}", nameOf(source), target->path(), component);
    return false;
  }
  const MethodInfo* info = receiver->type().method(method);
  if (!info) {
    Log::write("{0}: {1} has no method {2}", nameOf(source), component, method);
    return false;
  }
  // The control's value is a number and cannot stand in for a string or an entity. A method
  // without an argument passes this test and simply ignores the value.
  if (passValue && (info->arg == ArgKind::String || info->arg == ArgKind::Entity)) {
    Log::write("{0}: {1}.{2} cannot take the control's value", nameOf(source), component, method);
    return false;
  }
  MethodArg arg;
  switch (info->arg) {
    case ArgKind::None:
      break;
    case ArgKind::Int:
      // lround rounds halves away from zero: a value of 2.5 is passed as 3.
      arg = passValue ? static_cast<int>(std::lround(value)) : intValue;
      break;
    case ArgKind::Float:
      arg = passValue ? value : floatValue;
      break;
    case ArgKind::String:
      arg = stringValue;
      break;
    case ArgKind::Entity:
      arg = entityValue;
      break;
  }
  return receiver->call(method, arg);
}

void invokeAll(const std::vector<UiBinding>& bindings, const Component& source, float value) {
  // A call may change the list (a copied control, a reloaded field): iterate over a copy.
  const std::vector<UiBinding> calls = bindings;
  // The result is dropped, so a binding that cannot be called does not stop those after it.
  for (const UiBinding& b : calls) b.invoke(source, value);
}

void checkAll(const std::vector<UiBinding>& bindings, ContentCheck& check, const char* field) {
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const UiBinding& b = bindings[i];
    // Gives a place such as onValueChanged[1] for the second binding.
    const std::string where = std::string(field) + "[" + std::to_string(i) + "]";
    if (b.component.empty()) check.fail(where, "binding ." + b.method + " names no component");
    check.call(where, b.target.get(), b.component, b.method, b.passValue);
  }
}

}  // namespace zd
