/*
 * Counts bounty payments for marked monsters through one scene-wide listener, so a payment counts
 * once however many monsters carry the mark.
 */
#include "game/battle/zone_b_kill.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/battle/zone_b_boss_task.h"
#include "game/events/battle_events.h"

namespace zd {

void B区task::onCreate() { scene().system<ZoneBKillCount>(); }

ZoneBKillCount::ZoneBKillCount(Scene& scene)
    : payments_(BattleEvents::of(scene).bountyPaid.connect([](const BountyPaid& paid) {
        if (paid.object.getComponent<B区task>()) ++B区tasks::enemyDeatkValue;
      })) {}

}  // namespace zd
