/*
 * Runs a breakable box from its health roll to its dissolve. Two scene-wide signals drive it: a
 * death hides the marks and announces the break, and a bounty payment rolls the extra reward,
 * books it and spawns the label. The dissolve is separate, started by a call to Death and carried
 * on by a repeating call.
 */
#include "game/battle/reward_box.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/core/scene.h"
#include "game/battle/box_reward_label.h"
#include "game/events/battle_events.h"
#include "game/monsters/monster_vitals.h"
#include "game/save_store/ledger.h"

namespace zd {

void GameBox::fields(FieldVisitor& v) {
  boxRangeFields(v, *this);
  field(v, "meshRenderer", meshRenderer);
  field(v, "value", value);
  field(v, "rewardLabel", rewardLabel);
  field(v, "marks", marks);
}

void GameBox::onCreate() {
  BattleEvents& events = BattleEvents::of(scene());
  deaths_ = events.monsterDied.connect([this, &events](const MonsterDeath& death) {
    // The signal carries the scene's monster deaths, so the box compares addresses to pick out its
    // own.
    if (&death.monster != &entity()) return;
    if (marks) marks->setActive(false);
    events.boxBroken.raise(entity(), death.killer);
  });
  // The extra reward hangs on the payment, not on the death: a box that breaks without a paid
  // bounty gives none.
  payments_ = events.bountyPaid.connect([this](const BountyPaid& paid) {
    if (&paid.object != &entity()) return;
    // With cmin 5 and cmax 10 the roll gives 5 to 9.
    const int coins = Random::range(cmin, cmax);
    const int sapphires = Random::range(lmin, lmax);
    // Books the extras alone; the bounty's coins are added only to the figure on the label.
    Ledger::earn(LedgerReason::Box, Money{coins, sapphires});
    showReward(paid.coins + coins, sapphires);  // the bounty and the extra coins together
  });
}

void GameBox::showReward(int coins, int sapphires) {
  if (!rewardLabel) return;
  // The quaternion is given w first, so this is the identity: the label does not take the box's
  // rotation.
  Entity& shown = scene().instantiate(*rewardLabel, entity().transform().position(), glm::quat(1, 0, 0, 0));
  if (auto* label = shown.getComponent<BoxRewardLabel>(); label && label->label)
    label->label->text = BoxRewardLabel::textFor(coins, sapphires);
}

void GameBox::onFirstFrame() {
  if (auto* vitals = entity().getComponent<怪物属性>()) {
    vitals->hp = Random::range(Hpmin, Hpmax);
    if (vitals->hpUI) {  // the bar is full at the health rolled
      vitals->hpUI->maxValue = vitals->hp;
      vitals->hpUI->setValue(vitals->hp);
    }
  }
  // Replaces whatever the field held with the first renderer found here or below, which DeathAni
  // then dissolves.
  meshRenderer = entity().getComponentInChildren<MeshRenderer>();
}

void GameBox::onCollisionEnter(const Contact& contact) {
  const Entity& other = contact.otherEntity();
  if (other.tag != "Player") return;
  // The offset itself, not normalised: a closer push is a softer one.
  if (auto* body = entity().getComponent<Rigidbody>())
    body->addForce(entity().transform().position() - other.transform().position());
}

void GameBox::Death() {
  // The particles are looked for on the first child of the first child; if either level is
  // missing, the box dissolves without them.
  Entity* first = entity().transform().child(0);
  Entity* effect = first ? first->transform().child(0) : nullptr;
  if (auto* particles = effect ? effect->getComponent<ParticleSystem>() : nullptr) particles->Play();
  // A second call to Death must not add another series of steps, which would double the dissolve's
  // speed.
  if (!isScheduled("DeathAni")) scheduleRepeating("DeathAni", 0.0f, kDissolveInterval);
}

void GameBox::DeathAni() {
  // Twenty steps a second raise the cut-off by about 0.2 a second. The steps do not end
  // themselves; they run as long as the box exists.
  value += kDissolveStep;
  if (meshRenderer) meshRenderer->setFloat("_Cutoff", value);
  Log::write("a");
}

}  // namespace zd
