/*
 * Walks a list of clock seconds with one index, creating at most one box per frame and destroying
 * its own object after the last entry.
 */
#include "game/battle/box_spawner.h"

#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/battle/reward_box.h"
#include "game/field/battle_clock.h"

namespace zd {

void RandomBox::fields(FieldVisitor& v) {
  field(v, "boxtimes", boxtimes);
  field(v, "box", box, kRequired);
  boxRangeFields(v, *this);
  field(v, "values", values);
}

void RandomBox::onFrame() {
  if (values < 0 || values >= static_cast<int>(boxtimes.size())) return;
  // An exact match, so a box appears only if some frame sees the clock at precisely that second.
  if (Timebar::Currentduration != static_cast<float>(boxtimes[values])) return;
  // Advanced before creating, so later frames at the same clock second do not repeat this entry.
  ++values;
  const int x = Random::range(kFieldMin, kFieldEnd);
  const int z = Random::range(kFieldMin, kFieldEnd);
  if (box) {
    const float y = entity().transform().position().y;
    Entity& created = scene().instantiate(*box, glm::vec3(static_cast<float>(x), y, static_cast<float>(z)),
                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Before the box's first frame, so its health is drawn from this spawner's range.
    if (auto* reward = created.getComponent<GameBox>()) copyBoxRanges(*this, *reward);
  }
  if (values >= static_cast<int>(boxtimes.size())) scene().destroy(entity());
}

}  // namespace zd
