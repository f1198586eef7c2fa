#pragma once
// UiBinding: a call that content attaches to a button click or a slider/toggle change: a method
// registered by name on the component of type `component` on the entity `target`.
//
// The argument follows the kind of the registered method: none, or intValue, floatValue,
// stringValue, entityValue. With passValue on, the control's new value is passed instead (a
// slider's value; a toggle's state as 1 or 0), converted to the method's int or float argument.
// Content form: {"target": "/Canvas/Shop", "component": "BuyGoods", "method": "Confirm"}.
// The target is a Ref<Entity>, so a binding inside a copied template calls the copy.

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/method_arg.h"
#include "engine/core/ref.h"

namespace zd {

class Entity;
class Component;
class ContentCheck;

struct UiBinding {
  Ref<Entity> target;
  std::string component;  // type name of the component on target
  std::string method;     // registered method name
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
  Ref<Entity> entityValue;
  bool passValue = false;  // pass the control's new value instead of the fixed one

  void fields(FieldVisitor& v);

  // Calls the method; `value` is the control's new value (used with passValue). `source` names
  // the control in the log line written when the call cannot be made. False then.
  bool invoke(const Component& source, float value = 0.0f) const;
};

// Invokes every binding in order.
void invokeAll(const std::vector<UiBinding>& bindings, const Component& source, float value = 0.0f);

// The load-time check of a control's bindings, held in its field `field` (see content_check.h).
void checkAll(const std::vector<UiBinding>& bindings, ContentCheck& check, const char* field);

}  // namespace zd
