/*
 * Looks zones up by scene name, entry method or endless flag in a table read through the content
 * loader. Each lookup scans in table order, returns the first match and points into the table
 * itself.
 */
#include "game/zones/zone_definition.h"

#include <stdexcept>

#include "engine/core/content_loader.h"
#include "engine/core/scene.h"

namespace zd {

const ZoneDefinition* ZoneTable::find(std::string_view sceneName) const {
  for (const ZoneDefinition& z : zones)
    if (z.name == sceneName) return &z;
  return nullptr;
}

const ZoneDefinition* ZoneTable::endless() const {
  for (const ZoneDefinition& z : zones)
    if (z.endless) return &z;
  return nullptr;
}

const ZoneDefinition* ZoneTable::enteredBy(std::string_view method) const {
  // A zone without a control has an empty method, so asking for "" must not match it.
  for (const ZoneDefinition& z : zones)
    if (!z.switchMethod.empty() && z.switchMethod == method) return &z;
  return nullptr;
}

const ZoneTable& ZoneTable::of(ContentLoader& content) { return content.recordFile<ZoneTable>(kFile); }

const ZoneTable& ZoneTable::of(const Scene& scene) {
  if (!scene.content()) throw std::logic_error("scene \"" + scene.name() + "\" has no content to read its zones from");
  return of(*scene.content());
}

}  // namespace zd
