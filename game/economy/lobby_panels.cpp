/*
 * Switches two separate groups of objects: one method only hides its group, the other only shows
 * its own. Empty references in either group are skipped.
 */
#include "game/economy/lobby_panels.h"

namespace zd {

namespace {

void setAllActive(const std::vector<Ref<Entity>>& objects, bool active) {
  for (const Ref<Entity>& object : objects)
    if (object) object->setActive(active);
}

}  // namespace

void Switch大厅::fields(FieldVisitor& v) {
  field(v, "Switch大厅s", Switch大厅s);
  field(v, "Switchk开", Switchk开);
}

void Switch大厅::OnSwitch大厅s关() { setAllActive(Switch大厅s, false); }

void Switch大厅::OnSwitch大厅s开() { setAllActive(Switchk开, true); }

}  // namespace zd
