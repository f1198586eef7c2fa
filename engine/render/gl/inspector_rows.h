#pragma once
// Inspector rows: a component's reflected fields as a tree of rows (name, kind, value as text),
// read through the one field visitor every component already has. The developer overlay draws
// them and edits the simple ones through `value`.
//
// A row's `value` points into the component: valid until the component is changed or destroyed,
// so rows are read and used within one frame.

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zd {

class Component;

enum class FieldKind { Bool, Int, Byte, Float, Text, Vec2, Vec3, Vec4, Ref, Record, List };

struct FieldRow {
  std::string name;  // the field's name; "[i]" for a list's element
  FieldKind kind = FieldKind::Record;
  std::string text;                // "true", "3", "0.5", "(1, 2, 3)", a target's path or "none"; a list's size
  FieldValue value;                // the member (leaf rows only)
  std::vector<FieldRow> children;  // a record's fields, a list's elements
};

std::vector<FieldRow> inspectorRows(Component& component);

// A referenced object as the inspector names it: an entity's path, a component as its entity's
// path and type ("/Canvas/Shop (Button)"), or "none" when the target is gone.
std::string describeRef(const RefBase& ref);

}  // namespace zd
