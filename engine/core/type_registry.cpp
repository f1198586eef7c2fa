/*
 * Holds the one process-wide registry and its lookup by name, which gives null for unknown names.
 */
#include "engine/core/type_registry.h"

namespace zd {

TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace zd
